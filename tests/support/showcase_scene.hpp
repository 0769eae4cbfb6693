#pragma once

namespace grim {

class Scene;

// A small scene for the rendering tests: the front end at work (a sprite that the joystick
// and arrow keys move, world text, a particle fountain, a button that bursts it). It
// is built only by the tests.
class ShowcaseScene {
public:
    static constexpr const char* kName = "Demo";
    static void Register();
    static void Build(Scene& scene);
};

}  // namespace grim
