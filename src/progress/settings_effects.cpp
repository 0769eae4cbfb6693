/*
 * Pushes the current settings into the audio mix, key bindings and canvas scale. Apply sets all of
 * them from one GameSettings and runs on a settings change, a focus change or a new window size.
 */
#include "progress/settings_effects.hpp"

#include "platform/audio/audio.hpp"
#include "platform/core/application.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input_map.hpp"
#include "progress/game_settings.hpp"

namespace grim {

namespace {
struct WindowSize {
    int width = 1280, height = 720;
};
WindowSize& Window() {
    static WindowSize w;
    return w;
}
}  // namespace

void SettingsEffects::Apply(const GameSettings& s) {
    const bool away = !Application::focused() && s.muteOnFocusLoss;
    // Volumes are percentages, so 70 becomes 0.7.
    Audio::SetMix(static_cast<float>(s.musicVolume) / 100.0f,
                  static_cast<float>(s.effectsVolume) / 100.0f, away);
    InputMap::Set(s.bindings);
    Canvas::uiScale =
        static_cast<float>(s.EffectiveUiScale(Window().width, Window().height)) / 100.0f;
}

void SettingsEffects::Install() {
    GameSettings::OnChanged(&SettingsEffects::Apply);
    // The focus argument is ignored because Apply asks Application itself.
    Application::OnFocusChanged(nullptr, [](bool) { Apply(GameSettings::current()); });
    Apply(GameSettings::current());
}

void SettingsEffects::SetWindowSize(int width, int height) {
    // An unchanged size needs no new scale.
    if (width == Window().width && height == Window().height) return;
    Window() = {width, height};
    Apply(GameSettings::current());
}

}  // namespace grim
