// The settings windows played as a player does: by touch, by keyboard and by pad alone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "menu/key_bindings_screen.hpp"
#include "menu/settings_screen.hpp"
#include "platform/core/application.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input_map.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/game_settings.hpp"
#include "progress/settings_effects.hpp"
#include "screen/ui_fixture.hpp"

namespace grim::test {
namespace {

class SettingsWindow : public UiFixture {
protected:
    // Goes the player's way in: from the menu to the small settings window, and from its button to
    // the full one. The closing assertion makes sure the rows exist before a test begins tapping
    // them.
    void OpenAll(int level = 2) {
        Menu(level);
        TapOn("Canvas/Open");
        TapOn("Settings/Window/AllSettingsButton");
        ASSERT_NE(Named("AllSettings/Window/Title"), nullptr);
    }
    // A missing widget or one without text comes back as a readable placeholder, so a failed
    // comparison prints the path instead of crashing. Named skips inactive objects, so a hidden
    // widget reads as missing too.
    std::string Text(const std::string& path) {
        GameObject* o = Named(path);
        if (!o) return "<missing " + path + ">";
        auto* t = o->GetComponent<UiText>();
        return t ? t->text : "<no text>";
    }
    // Opens the file anew on each call, so a test sees what was written to disk and not what is
    // held in memory. If the file cannot be opened, the result is an empty string.
    std::string FileText() {
        std::ifstream in(dataDir() / "settings.json");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void Tap(Key k) { PressKey(k); }
};

TEST_F(SettingsWindow, EachRowStepsItsValueAndTheFileKeepsIt) {
    OpenAll();
    EXPECT_EQ(Text("AllSettings/Window/Row0/Value"), "80%");
    // One tap is one step of ten: 80 becomes 90, in the settings and in the row's label alike.
    TapOn("AllSettings/Window/Row0/More");
    EXPECT_EQ(GameSettings::current().musicVolume, 90);
    EXPECT_EQ(Text("AllSettings/Window/Row0/Value"), "90%");
    for (int i = 0; i < 5; ++i) TapOn("AllSettings/Window/Row6/Less");  // screen shake to off
    EXPECT_EQ(GameSettings::current().shake, 0);
    // Zero has a word of its own here, where the music row shows a percentage.
    EXPECT_EQ(Text("AllSettings/Window/Row6/Value"), "Off");
    TapOn("AllSettings/Window/Row2/Less");  // the display wraps round
    EXPECT_EQ(GameSettings::current().display, GameSettings::Display::Borderless);
    TapOn("AllSettings/Window/Row9/More");
    EXPECT_EQ(GameSettings::current().fireMode, GameSettings::FireMode::Toggle);
    TapOn("AllSettings/Window/Row4/More");
    EXPECT_EQ(GameSettings::current().uiScale, GameSettings::kMinUiScale);

    // Nothing here asks for a save, so the taps alone must have written the file. It is parsed
    // into a separate object, and one comparison then covers the changes made in all five rows.
    GameSettings fromFile;
    std::string error;
    ASSERT_TRUE(GameSettings::FromJson(FileText(), fromFile, error)) << error;
    EXPECT_EQ(fromFile, GameSettings::current());

    TapOn("AllSettings/Window/Reset");
    // The expected state is a default-constructed GameSettings, so changed defaults need no edit
    // on this line.
    EXPECT_EQ(GameSettings::current(), GameSettings{});
    TapOn("AllSettings/Window/Close");
    EXPECT_NE(Named("Settings/Window/AllSettingsButton"), nullptr);  // the small window is back
    EXPECT_EQ(Named("AllSettings/Window"), nullptr);
}

TEST_F(SettingsWindow, TheLanguageRowSwitchesTheWholeMenu) {
    OpenAll();
    EXPECT_EQ(Text("AllSettings/Window/Title"), "Settings");
    // The open window must change language in place, without being reopened. The small window is
    // checked after Close, because it has to follow as well.
    TapOn("AllSettings/Window/Row5/More");
    EXPECT_EQ(DataController::instance->idiom, 1);
    EXPECT_EQ(Text("AllSettings/Window/Title"), "Ajustes");
    EXPECT_EQ(Text("AllSettings/Window/Row0/Label"), "Musica");
    // Texts are compared byte for byte: the labels are spelt without accents, while the language's
    // own name keeps its ñ.
    EXPECT_EQ(Text("AllSettings/Window/Row5/Value"), "Español");
    TapOn("AllSettings/Window/Close");
    EXPECT_EQ(Text("Settings/Window/CreditsButton/Text"), "Creditos");
}

TEST_F(SettingsWindow, KeysAreBoundByPressingThemAndSharedKeysAreNamed) {
    OpenAll();
    Application::Reset();
    // The checks below read InputMap as well as GameSettings, so steps that expect a new binding
    // to take effect belong between this call and the closing Application::Reset.
    SettingsEffects::Install();
    TapOn("AllSettings/Window/KeysButton");
    auto* screen = Named("KeyBindings")->GetComponent<KeyBindingsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text("KeyBindings/Window/Row3/Slot0/Text"), "Space");

    TapOn("KeyBindings/Window/Row3/Slot0");  // fire, first key
    // A tap on a slot makes the screen wait for a key, and the slot shows dots until one arrives.
    EXPECT_TRUE(screen->listening());
    EXPECT_EQ(Text("KeyBindings/Window/Row3/Slot0/Text"), "...");
    Tap(Key::W);  // jump's key: allowed, with a warning
    EXPECT_FALSE(screen->listening());
    EXPECT_EQ(GameSettings::current().bindings[static_cast<size_t>(Action::Fire)].keys[0], Key::W);
    EXPECT_EQ(InputMap::Of(Action::Fire).keys[0], Key::W);  // in effect at once
    // The action that already had the key is named first, the one just bound to it second.
    EXPECT_EQ(Text("KeyBindings/Window/Status"), "Jump shares a key with Fire");

    // Escape leaves a slot as it was; a pad button goes to a pad slot.
    TapOn("KeyBindings/Window/Row3/Slot0");
    // While a slot is listening, Escape ends the listening and leaves the window open; the next
    // tap still finds Row4 in it.
    Tap(Key::Escape);
    EXPECT_FALSE(screen->listening());
    EXPECT_EQ(InputMap::Of(Action::Fire).keys[0], Key::W);
    TapOn("KeyBindings/Window/Row4/Slot3");
    Tap(Key::PadB);
    // A row's slots hold the two keys first and the pad buttons after them, so Slot3 is pad index
    // 3 - 2 = 1.
    EXPECT_EQ(InputMap::Of(Action::Melee).pad[1], Key::PadB);
    EXPECT_EQ(Text("KeyBindings/Window/Row4/Slot3/Text"), "B");

    TapOn("KeyBindings/Window/Reset");
    EXPECT_EQ(InputMap::Current(), InputMap::Defaults());
    EXPECT_EQ(Text("KeyBindings/Window/Status"), "");
    EXPECT_EQ(GameSettings::current().bindings, InputMap::Defaults());
    Application::Reset();
}

// The pad alone: into the settings, a value changed, and out again.
TEST_F(SettingsWindow, APadAloneReachesAndChangesEverything) {
    Menu(2);
    // A button is reached by the direction buttons alone: each press heads for it.
    auto reach = [&](const std::string& path) {
        // The goal is looked up once and its centre is taken as fixed while the highlight moves.
        GameObject* goal = Named(path);
        if (!goal) return false;
        Vec2 to;
        UiEvents::CentreOf(goal, to);
        // The limit turns a button that cannot be reached into a plain false instead of an endless
        // loop.
        for (int i = 0; i < 30; ++i) {
            UiButton* t = UiKeyboard::Target();
            if (t && t->gameObject == goal) return true;
            // With nothing highlighted yet, the direction is worked out from this fixed point.
            Vec2 at{640, 360};
            if (t) UiEvents::CentreOf(t->gameObject, at);
            const float dx = to.x - at.x, dy = to.y - at.y;  // canvas pixels, y down
            // The longer distance decides the axis: with dx 60 and dy 140 the press is Down. Equal
            // distances count as vertical.
            if (std::fabs(dx) > std::fabs(dy)) Tap(dx > 0 ? Key::PadRight : Key::PadLeft);
            else Tap(dy > 0 ? Key::PadDown : Key::PadUp);
        }
        return false;
    };
    ASSERT_TRUE(reach("Canvas/Open"));
    Tap(Key::PadA);
    ASSERT_NE(Named("Settings/Window"), nullptr);
    ASSERT_TRUE(reach("AllSettingsButton"));
    Tap(Key::PadA);
    ASSERT_NE(Named("AllSettings/Window"), nullptr);
    // Named matches the end of a path, so the short form is enough as long as no earlier active
    // object ends the same way.
    ASSERT_TRUE(reach("Row1/More"));
    Tap(Key::PadA);
    EXPECT_EQ(GameSettings::current().effectsVolume, 100);  // at its top already
    ASSERT_TRUE(reach("Row1/Less"));
    Tap(Key::PadA);
    EXPECT_EQ(GameSettings::current().effectsVolume, 90);
    EXPECT_EQ(Input::lastDevice, Device::Pad);
    // The hint names pad buttons because the last input came from the pad.
    EXPECT_EQ(Text("AllSettings/Hint"), "D-pad: move    A: change    B: back");
    // B presses the window's close, back to the small window.
    Tap(Key::PadB);
    EXPECT_EQ(Named("AllSettings/Window"), nullptr);
    EXPECT_NE(Named("Settings/Window"), nullptr);
}

}  // namespace
}  // namespace grim::test
