#pragma once

namespace grim {

class GameSettings;

// What the settings change in the engine beyond the window (the app applies display and
// vsync): the music and effects volumes, the mute while the window is away, the UI scale.
// Installed once per run; every settings change re-applies it.
class SettingsEffects {
public:
    static void Install();
    // The window's size in pixels, for the UI scale that follows it.
    static void SetWindowSize(int width, int height);
    static void Apply(const GameSettings& s);
};

}  // namespace grim
