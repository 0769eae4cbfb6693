#include "progress/game_settings.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio.hpp"
#include "platform/core/application.hpp"
#include "platform/ui/canvas.hpp"
#include "progress/settings_effects.hpp"
#include "progress_fixture.hpp"

namespace grim {
namespace {

using test::ProgressTest;

class SettingsFile : public ProgressTest {
protected:
    std::filesystem::path File() const { return dataDir() / "settings.json"; }
    void WriteText(const std::string& text) const {
        WriteFile(File(), std::vector<uint8_t>(text.begin(), text.end()));
    }
    static GameSettings Changed() {
        GameSettings s;
        s.musicVolume = 30;
        s.effectsVolume = 0;
        s.display = GameSettings::Display::Borderless;
        s.vsync = false;
        s.uiScale = 110;
        s.shake = 0;
        s.pauseOnFocusLoss = false;
        s.muteOnFocusLoss = false;
        s.fireMode = GameSettings::FireMode::Toggle;
        s.touchSize = 140;
        s.touchOpacity = 50;
        InputMap::Bind(s.bindings, Action::Fire, 0, Key::F);
        InputMap::Bind(s.bindings, Action::Jump, 1, Key::PadB);
        s.leaderboardUrl = "https://boards.example.org:8443/grimstake";
        return s;
    }
};

TEST_F(SettingsFile, EveryFieldSurvivesARestartAndTheSaveIsLeftAlone) {
    GameSettings::Change([](GameSettings& s) { s = Changed(); });
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));  // never inside data.dat
    GameSettings::Set({});
    GameSettings::Load();
    EXPECT_EQ(GameSettings::current(), Changed());
    EXPECT_EQ(GameSettings::current().bindings[static_cast<size_t>(Action::Fire)].keys[0], Key::F);
}

TEST_F(SettingsFile, NoFileGivesTheDefaultsAndWritesNothing) {
    GameSettings::Set(Changed());
    GameSettings::Load();
    EXPECT_EQ(GameSettings::current(), GameSettings{});
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(FilesStartingWith("settings.json.damaged").empty());
}

TEST_F(SettingsFile, ADamagedFileGivesTheDefaultsAndIsKeptAside) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut short", R"({"musicVolume": 30, "effec)"},
        {"not JSON", "music=30\n"},
        {"not an object", "[30, 0]"},
        {"empty", ""},
        {"too large", std::string(GameSettings::kMaxFileBytes + 10, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& f : FilesStartingWith("settings.json")) std::filesystem::remove(f);
        WriteText(c.text);
        GameSettings::Set(Changed());
        GameSettings::Load();
        EXPECT_EQ(GameSettings::current(), GameSettings{});
        EXPECT_FALSE(std::filesystem::exists(File()));
        const auto aside = FilesStartingWith("settings.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(FileBytes(aside[0]).size(), c.text.size());  // kept as it was
        // The next change writes a good file again.
        GameSettings::Change([](GameSettings& s) { s.shake = 50; });
        GameSettings::Set({});
        GameSettings::Load();
        EXPECT_EQ(GameSettings::current().shake, 50);
    }
}

TEST_F(SettingsFile, BadValuesFallBackOneByOne) {
    WriteText(R"({"musicVolume": 250, "effectsVolume": "loud", "display": "tiny", "vsync": 1,
                  "uiScale": 10, "shake": -5, "fireMode": "toggle", "touchSize": 1e300,
                  "touchOpacity": 0, "unknown": true})");
    GameSettings::Load();
    const GameSettings& s = GameSettings::current();
    EXPECT_EQ(s.musicVolume, 100);
    EXPECT_EQ(s.effectsVolume, GameSettings{}.effectsVolume);
    EXPECT_EQ(s.display, GameSettings::Display::Window);
    EXPECT_TRUE(s.vsync);  // a number is not a switch
    EXPECT_EQ(s.uiScale, GameSettings::kMinUiScale);
    EXPECT_EQ(s.shake, 0);
    EXPECT_EQ(s.fireMode, GameSettings::FireMode::Toggle);
    EXPECT_EQ(s.touchSize, GameSettings{}.touchSize);
    EXPECT_EQ(s.touchOpacity, GameSettings::kMinTouchOpacity);
    EXPECT_TRUE(FilesStartingWith("settings.json.damaged").empty());
}

TEST_F(SettingsFile, AnUnusableLeaderboardAddressMeansNoServer) {
    const struct {
        const char* value;  // JSON
        const char* read;
    } cases[] = {
        {R"("http://127.0.0.1:8080/")", "http://127.0.0.1:8080"},
        {R"("HTTPS://Boards.Example.org")", "https://boards.example.org"},
        {R"("")", ""},
        {R"("ftp://boards.example.org")", ""},
        {R"("http://")", ""},
        {R"("boards.example.org")", ""},
        {R"("http://user:secret@boards.example.org")", ""},
        {R"("http://host/\r\nX-Injected: 1")", ""},
        {"8080", ""},
        {"null", ""},
        {R"(["http://host"])", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WriteText(std::string(R"({"shake": 40, "leaderboardUrl": )") + c.value + "}");
        GameSettings::Load();
        EXPECT_EQ(GameSettings::current().leaderboardUrl, c.read);
        EXPECT_EQ(GameSettings::current().shake, 40);  // the other fields are kept
        EXPECT_TRUE(FilesStartingWith("settings.json.damaged").empty());
    }
    // Set from the code, an unusable address reads as none too.
    GameSettings::Change([](GameSettings& s) { s.leaderboardUrl = "gopher://host"; });
    EXPECT_EQ(GameSettings::current().leaderboardUrl, "");
}

TEST_F(SettingsFile, UiScaleFollowsTheWindowUntilChosen) {
    EXPECT_EQ(GameSettings::DefaultUiScale(1920, 1080), 100);
    EXPECT_EQ(GameSettings::DefaultUiScale(1280, 720), 100);
    EXPECT_EQ(GameSettings::DefaultUiScale(1000, 600), 110);
    EXPECT_EQ(GameSettings::DefaultUiScale(640, 360), GameSettings::kMaxUiScale);
    GameSettings s;
    EXPECT_EQ(s.EffectiveUiScale(640, 360), GameSettings::kMaxUiScale);
    s.uiScale = 90;
    EXPECT_EQ(s.EffectiveUiScale(640, 360), 90);
}

TEST_F(SettingsFile, ChangesReachTheMixTheUiScaleAndTheFocusMute) {
    Application::Reset();
    SettingsEffects::Install();
    SettingsEffects::SetWindowSize(1280, 720);
    GameSettings::Change([](GameSettings& s) {
        s.musicVolume = 40;
        s.effectsVolume = 70;
        s.uiScale = 120;
    });
    EXPECT_FLOAT_EQ(Audio::Gain(true), 0.4f);
    EXPECT_FLOAT_EQ(Audio::Gain(false), 0.7f);
    EXPECT_FLOAT_EQ(Canvas::uiScale, 1.2f);
    Application::NotifyFocus(false);
    EXPECT_EQ(Audio::Gain(true), 0);
    EXPECT_EQ(Audio::Gain(false), 0);
    Application::NotifyFocus(true);
    EXPECT_FLOAT_EQ(Audio::Gain(false), 0.7f);
    GameSettings::Change([](GameSettings& s) { s.muteOnFocusLoss = false; });
    Application::NotifyFocus(false);
    EXPECT_FLOAT_EQ(Audio::Gain(false), 0.7f);
    Application::NotifyFocus(true);
    Application::Reset();
}

}  // namespace
}  // namespace grim
