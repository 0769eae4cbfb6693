#pragma once

namespace grim {

class Scene;

// A small scene that shows the engine's front end working (a sprite that the joystick
// and arrow keys move, world text, a particle fountain, a button that bursts it). It
// stands in until the game's own scenes exist.
class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    static void Register();
    static void Build(Scene& scene);
};

}  // namespace grim
