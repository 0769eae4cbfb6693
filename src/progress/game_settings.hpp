#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/ui/input_map.hpp"

namespace grim {

// The player's preferences, kept in "settings.json" in the data folder beside the save
// (never inside data.dat, whose layout is fixed). One live copy for the run: Load() at
// start, Change() for every edit (it saves and tells the listeners, which apply display,
// sound and the rest). A missing file gives the defaults; a damaged one is moved aside as
// a damaged save is, and the defaults are used. Values out of range are brought into range
// field by field, so one bad value does not cost the others.
class GameSettings {
public:
    static constexpr const char* kFileName = "settings.json";
    // A settings file is a few hundred bytes; anything much larger is not one.
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    enum class Display { Window, Fullscreen, Borderless };
    enum class FireMode { Hold, Toggle };

    int musicVolume = 80;    // percent
    int effectsVolume = 100; // percent
    Display display = Display::Window;
    bool vsync = true;
    int uiScale = 0;         // percent; 0 follows the window size (DefaultUiScale)
    int shake = 100;         // percent of the camera shake; 0 turns it off
    bool pauseOnFocusLoss = true;
    bool muteOnFocusLoss = true;
    FireMode fireMode = FireMode::Hold;
    int touchSize = 100;     // percent of the on-screen controls' size
    int touchOpacity = 100;  // percent
    // The keys and pad buttons of each action; written as names per action.
    InputMap::Table bindings = InputMap::Defaults();
    // The leaderboard server's http:// or https:// address; empty: the boards stay on this
    // machine. Anything that is not such an address reads as empty.
    std::string leaderboardUrl;

    static constexpr int kMinUiScale = 80, kMaxUiScale = 120;
    static constexpr int kMinTouchSize = 60, kMaxTouchSize = 150;
    static constexpr int kMinTouchOpacity = 20;

    bool operator==(const GameSettings&) const = default;

    // Every field within its range (uiScale 0 stays 0, an unusable address becomes empty).
    void Clamp();
    // The UI scale in effect for a window of the given pixel size.
    int EffectiveUiScale(int windowWidth, int windowHeight) const;
    // A small window makes the 1280 x 720 canvas small; the widgets grow to stay readable.
    static int DefaultUiScale(int windowWidth, int windowHeight);

    std::string ToJson() const;
    // False when the text is not a settings object (then `out` is untouched); fields
    // missing from it keep their defaults.
    static bool FromJson(const std::string& text, GameSettings& out, std::string& error);

    static std::filesystem::path Path();  // the data folder's settings.json
    // Reads the file into the live copy (the defaults when it is missing or damaged) and
    // tells the listeners.
    static void Load();
    // Writes the live copy; false (with one log line) when the file could not be written.
    static bool Save();

    static const GameSettings& current() { return Live(); }
    // Edits the live copy, saves it and tells the listeners.
    static void Change(const std::function<void(GameSettings&)>& edit);
    // Replaces the live copy without saving (tests, the first load).
    static void Set(const GameSettings& s);
    // Called after every change with the new values; listeners live for the run.
    static void OnChanged(std::function<void(const GameSettings&)> fn);
    static void ResetListeners();

private:
    static GameSettings& Live();
    static void Notify();
};

}  // namespace grim
