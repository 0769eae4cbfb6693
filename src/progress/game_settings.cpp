/*
 * Keeps the run's single settings copy and moves it between memory, JSON text and the settings
 * file. Load parses the file into a fresh object and replaces the live copy with it; Change edits
 * the live copy, clamps it and saves it. Load, Change and Set all finish in Notify, which hands
 * the live copy to the registered listeners. Parsing goes field by field over the defaults, and
 * Clamp then brings the result into range. The live copy and the listener list are function-local
 * statics with no lock around them.
 */
#include "progress/game_settings.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "platform/system/web_address.hpp"
#include "progress/save_system.hpp"

namespace grim {

namespace {
using nlohmann::json;

// One table serves both directions, so a display mode added here is written and read under the
// same name.
struct Names {
    GameSettings::Display display;
    const char* name;
};
constexpr Names kDisplays[] = {{GameSettings::Display::Window, "window"},
                               {GameSettings::Display::Fullscreen, "fullscreen"},
                               {GameSettings::Display::Borderless, "borderless"}};

// Built on first use, so a listener can register even while other static objects are still being
// set up.
std::vector<std::function<void(const GameSettings&)>>& Listeners() {
    static std::vector<std::function<void(const GameSettings&)>> all;
    return all;
}

// Reads one field when it is there with the right type; anything else keeps the default.
template <typename T>
void Field(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->template get<bool>();
    } else {
        if (it->is_number()) {
            // Going through double accepts fractions and cuts them for int fields: 80.7 becomes
            // 80. A volume of 500 is stored here and later clamped to 100, while 1e9 is skipped
            // and the default stays.
            const double v = it->template get<double>();
            // Far outside any range: left to the default rather than cast.
            if (v > -1e6 && v < 1e6) out = static_cast<T>(v);
        }
    }
}
}  // namespace

void GameSettings::Clamp() {
    musicVolume = std::clamp(musicVolume, 0, 100);
    effectsVolume = std::clamp(effectsVolume, 0, 100);
    // 0 means "follow the window" and must skip the clamp, which would turn it into 80.
    if (uiScale != 0) uiScale = std::clamp(uiScale, kMinUiScale, kMaxUiScale);
    shake = std::clamp(shake, 0, 100);
    touchSize = std::clamp(touchSize, kMinTouchSize, kMaxTouchSize);
    touchOpacity = std::clamp(touchOpacity, kMinTouchOpacity, 100);
    if (!leaderboardUrl.empty()) {
        // The stored text is replaced by the parsed address's own form, so what is kept can differ
        // from what was typed.
        const auto address = WebAddress::Parse(leaderboardUrl);
        leaderboardUrl = address ? address->Text() : std::string();
    }
}

int GameSettings::DefaultUiScale(int windowWidth, int windowHeight) {
    // How much of the 1280 x 720 canvas the window shows at its real size.
    const double fit = std::min(windowWidth / 1280.0, windowHeight / 720.0);
    // The tighter side decides. 1280 x 720 fits at 1.0 and gives 100; 1024 x 576 fits at 0.8 and
    // gives 110; 800 x 600 fits at 0.625 by width and gives 120. A size of zero or less gives 100
    // instead of falling through to the largest scale.
    if (windowWidth <= 0 || windowHeight <= 0 || fit >= 0.9) return 100;
    if (fit >= 0.7) return 110;
    return kMaxUiScale;
}

int GameSettings::EffectiveUiScale(int windowWidth, int windowHeight) const {
    return uiScale != 0 ? uiScale : DefaultUiScale(windowWidth, windowHeight);
}

std::string GameSettings::ToJson() const {
    json j;
    j["musicVolume"] = musicVolume;
    j["effectsVolume"] = effectsVolume;
    for (const Names& n : kDisplays)
        if (n.display == display) j["display"] = n.name;
    j["vsync"] = vsync;
    j["uiScale"] = uiScale;
    j["shake"] = shake;
    j["pauseOnFocusLoss"] = pauseOnFocusLoss;
    j["muteOnFocusLoss"] = muteOnFocusLoss;
    j["fireMode"] = fireMode == FireMode::Toggle ? "toggle" : "hold";
    j["touchSize"] = touchSize;
    j["touchOpacity"] = touchOpacity;
    j["bindings"] = InputMap::ToNames(bindings);
    j["leaderboardUrl"] = leaderboardUrl;
    return j.dump(2) + "\n";
}

bool GameSettings::FromJson(const std::string& text, GameSettings& out, std::string& error) {
    // The last argument turns exceptions off; bad text comes back as a discarded value, tested
    // next.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return error = "not JSON", false;
    if (!j.is_object()) return error = "not a settings object", false;
    GameSettings s;
    Field(j, "musicVolume", s.musicVolume);
    Field(j, "effectsVolume", s.effectsVolume);
    if (auto it = j.find("display"); it != j.end() && it->is_string())
        for (const Names& n : kDisplays)
            if (*it == n.name) s.display = n.display;
    Field(j, "vsync", s.vsync);
    Field(j, "uiScale", s.uiScale);
    Field(j, "shake", s.shake);
    Field(j, "pauseOnFocusLoss", s.pauseOnFocusLoss);
    Field(j, "muteOnFocusLoss", s.muteOnFocusLoss);
    // Any string other than "toggle" reads as hold; a value that is not a string keeps the
    // default.
    if (auto it = j.find("fireMode"); it != j.end() && it->is_string())
        s.fireMode = *it == "toggle" ? FireMode::Toggle : FireMode::Hold;
    Field(j, "touchSize", s.touchSize);
    Field(j, "touchOpacity", s.touchOpacity);
    if (auto it = j.find("bindings"); it != j.end() && it->is_object()) {
        std::map<std::string, std::vector<std::string>> names;
        for (const auto& [action, keys] : it->items()) {
            if (!keys.is_array()) continue;
            // Creates the entry before any key is read, so an action with an empty list reaches
            // FromNames as present but empty, not as absent.
            auto& list = names[action];
            for (const auto& k : keys)
                if (k.is_string()) list.push_back(k.get<std::string>());
        }
        s.bindings = InputMap::FromNames(names);
    }
    if (auto it = j.find("leaderboardUrl"); it != j.end() && it->is_string())
        s.leaderboardUrl = it->get<std::string>();
    // Clamping comes before the copy, so `out` receives only values in range.
    s.Clamp();
    out = s;
    return true;
}

std::filesystem::path GameSettings::Path() { return DataFolder::Path() / kFileName; }

GameSettings& GameSettings::Live() {
    static GameSettings live;
    return live;
}

void GameSettings::Load() {
    const std::filesystem::path path = Path();
    std::vector<uint8_t> bytes;
    std::string error;
    bool missing = false;
    GameSettings s;
    if (!SaveSystem::ReadFile(path, bytes, error, &missing)) {
        // A missing file is normal on a first run and is not moved; other read failures are. In
        // every failing branch `s` still holds the defaults, because FromJson writes to it only on
        // success.
        if (!missing) SaveSystem::MoveAside(path, error);
    } else if (bytes.size() >= kMaxFileBytes) {
        SaveSystem::MoveAside(path, "too large for a settings file");
    } else if (!FromJson(std::string(bytes.begin(), bytes.end()), s, error)) {
        SaveSystem::MoveAside(path, error);
    }
    // Runs after failures as well, so the listeners get a full set of values to apply whatever the
    // file held.
    Live() = s;
    Notify();
}

bool GameSettings::Save() {
    const std::string text = Live().ToJson();
    std::string error;
    if (!SaveSystem::WriteFileAtomic(Path(), std::vector<uint8_t>(text.begin(), text.end()), error)) {
        Log::Write("Settings not saved: " + error);
        return false;
    }
    return true;
}

void GameSettings::Change(const std::function<void(GameSettings&)>& edit) {
    edit(Live());
    Live().Clamp();
    // The result is not used: when the write fails, the edit still holds for this run and the
    // listeners still hear of it.
    Save();
    Notify();
}

void GameSettings::Set(const GameSettings& s) {
    Live() = s;
    Live().Clamp();
    Notify();
}

void GameSettings::OnChanged(std::function<void(const GameSettings&)> fn) {
    Listeners().push_back(std::move(fn));
}

void GameSettings::ResetListeners() { Listeners().clear(); }

void GameSettings::Notify() {
    // A copy: a listener may add another.
    const auto all = Listeners();
    // Live() is read again for each listener, so if one changes the settings, those after it get
    // the newer values. A listener added during this round is first called on the next one.
    for (const auto& fn : all) fn(Live());
}

}  // namespace grim
