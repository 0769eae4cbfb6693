// The prompts that name keys and pad buttons, played as a player does: they follow the
// device used last, the bindings and the language; a pad pulled out pauses the battle and
// the race; the on-screen fire button keeps to the toggle fire mode.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.hpp"
#include "platform/ui/input_map.hpp"
#include "platform/ui/ui_text.hpp"
#include "player/player.hpp"
#include "player/shooting.hpp"
#include "platform/core/application.hpp"
#include "progress/game_settings.hpp"
#include "progress/settings_effects.hpp"
#include "progress/input_prompts.hpp"
#include "race/race_controller.hpp"
#include "race/race_scene.hpp"
#include "screen/ui_fixture.hpp"

namespace grim::test {
namespace {

TEST(InputPromptsNames, EachActionsKeysAndButtonsByDeviceAndLanguage) {
    InputMap::ResetToDefaults();
    struct Case {
        std::initializer_list<Action> actions;
        Device device;
        int idiom;
        const char* want;
    };
    const Case cases[] = {
        {{Action::Fire}, Device::Keyboard, 0, "Space / J"},
        {{Action::Fire}, Device::Keyboard, 1, "Espacio / J"},
        {{Action::Fire}, Device::Pad, 0, "RT / RB"},
        {{Action::Jump}, Device::Keyboard, 0, "W / \u2191"},
        {{Action::Pause}, Device::Keyboard, 0, "Esc / P"},
        {{Action::Pause}, Device::Pad, 1, "Start"},
        // The pad's directions gather into one group, the stick's as the d-pad's.
        {{Action::Left, Action::Right}, Device::Pad, 0, "D-pad \u2190 \u2192"},
        {{Action::Left, Action::Right}, Device::Pad, 1, "Cruceta \u2190 \u2192"},
        {{Action::Left, Action::Right}, Device::Keyboard, 0, "A / D / \u2190 / \u2192"},
        // A key shared by two actions is named once.
        {{Action::Melee, Action::Fire}, Device::Keyboard, 0, "K / Space / J"},
    };
    for (const Case& c : cases) EXPECT_EQ(InputPrompts::Of(c.actions, c.device, c.idiom), c.want);

    InputMap::Table t = InputMap::Defaults();
    InputMap::Bind(t, Action::Reload, 0, Key::LeftShift);
    t[static_cast<size_t>(Action::Melee)].pad = {Key::Count, Key::Count};
    InputMap::Set(t);
    EXPECT_EQ(InputPrompts::Of(Action::Reload, Device::Keyboard, 0), "Left Shift");
    EXPECT_EQ(InputPrompts::Of(Action::Melee, Device::Pad, 0), "-");  // nothing bound
    InputMap::ResetToDefaults();

    // A touch player is named the keyboard's keys where something must show.
    Input::lastDevice = Device::Touch;
    EXPECT_EQ(InputPrompts::Shown(), Device::Keyboard);
    EXPECT_FALSE(InputPrompts::Wanted());
    Input::Press(Key::PadA);
    EXPECT_EQ(InputPrompts::Shown(), Device::Pad);
    Input::Reset();
}

class Prompts : public UiFixture {
protected:
    std::string Text(const std::string& path) {
        GameObject* o = Named(path);
        if (!o) return "<missing " + path + ">";
        auto* t = o->GetComponent<UiText>();
        return t ? t->text : "<no text>";
    }
    void OpenControls(int idiom = 0) {
        Menu(5, [idiom](DataController& d) { d.idiom = idiom; });
        TapOn("Canvas/Open");
        TapOn("Settings/Window/ControlsButton");
        ASSERT_NE(Named("Controls/Window/Title"), nullptr);
    }
    Shooting& Gun() { return *Player::instance->shooting->GetComponent<Shooting>(); }
    void Equip(int type) {
        gc().gunType = type;
        gc().gunlevel1 = 1;
        gc().SetWeapon(0, 1);
        Frames(1);
    }
};

// The Controls panel: the keys after a touch or a key, the pad's buttons once a pad was
// used, the player's own bindings, and the language of the record.
TEST_F(Prompts, TheControlsPanelShowsTheDeviceInHandAndTheBindings) {
    Application::Reset();
    SettingsEffects::Install();  // the bindings follow the settings, as in the game
    OpenControls();
    EXPECT_EQ(Text("Controls/Window/Device"), "Keyboard");  // after the taps
    EXPECT_EQ(Text("Controls/Window/Keys2"), "Space / J");
    EXPECT_EQ(Text("Controls/Window/Keys6"), "Esc / P");
    PressKey(Key::PadDown);
    EXPECT_EQ(Text("Controls/Window/Device"), "Gamepad");
    EXPECT_EQ(Text("Controls/Window/Keys0"), "D-pad \u2190 \u2192");
    EXPECT_EQ(Text("Controls/Window/Keys2"), "RT / RB");
    EXPECT_EQ(Text("Controls/Window/Keys5"), "LB / LT");
    EXPECT_EQ(Text("Controls/Window/Keys7"), "RB  D-pad  A  B");

    // A rebinding shows at once, on either device.
    GameSettings::Change([](GameSettings& g) {
        InputMap::Bind(g.bindings, Action::Fire, 0, Key::PadY);
        InputMap::Bind(g.bindings, Action::Fire, 0, Key::F);
    });
    Frames(1);
    EXPECT_EQ(Text("Controls/Window/Keys2"), "Y / RB");
    PressKey(Key::Tab);
    EXPECT_EQ(Text("Controls/Window/Keys2"), "F / J");
    EXPECT_EQ(Text("Controls/Window/Keys7"), "Tab  \u2190\u2191\u2192\u2193  Enter");
    Application::Reset();
}

TEST_F(Prompts, TheControlsPanelInSpanish) {
    OpenControls(1);
    EXPECT_EQ(Text("Controls/Window/Title"), "Controles");
    EXPECT_EQ(Text("Controls/Window/Device"), "Teclado");
    EXPECT_EQ(Text("Controls/Window/Keys2"), "Espacio / J");
    EXPECT_EQ(Text("Controls/Window/Keys7"), "Tab  \u2190\u2191\u2192\u2193  Intro");
    PressKey(Key::PadDown);
    EXPECT_EQ(Text("Controls/Window/Device"), "Mando");
    EXPECT_EQ(Text("Controls/Window/Keys0"), "Cruceta \u2190 \u2192");
}

// The battle's hints: none for a touch player; the pause menu's resume key and the
// tutorial step's keys for the device in hand. The steps' own texts are untouched.
TEST_F(Prompts, TheBattleHintsNameTheDeviceInHand) {
    Start({.level = 0});
    ASSERT_TRUE(Shown(gc().tutoP));
    EXPECT_EQ(Text("TutoP/KeysStrip/KeysHint"), "");
    PressKey(Key::Enter);  // the panel's next page
    ASSERT_EQ(screen().tutoStep, 1);
    EXPECT_EQ(Text("TutoP/KeysStrip/KeysHint"), "Tab: shop     Enter: next");
    for (int i = 0; i < 4; ++i) PressKey(Key::Enter);
    ASSERT_EQ(screen().tutoStep, 5);
    EXPECT_EQ(Text("TutoP/Text"), gc().tutoText[5]);
    EXPECT_EQ(Text("TutoP/KeysStrip/KeysHint"), "W / \u2191: jump     Tab: shop     Enter: next");
    Input::Press(Key::PadLeft);  // a pad's direction: the avatar walks, the hint follows
    Frames(1);
    Input::Release(Key::PadLeft);
    EXPECT_EQ(Text("TutoP/KeysStrip/KeysHint"), "A: jump     Back: shop     Back, A: next");

    PressKey(Key::PadStart);
    ASSERT_TRUE(gc().pause);
    EXPECT_EQ(Text("PauseMenu/KeysHint"), "Start: Resume");
    PressKey(Key::P);
    EXPECT_FALSE(gc().pause);
    PressKey(Key::P);
    EXPECT_EQ(Text("PauseMenu/KeysHint"), "Esc / P: Resume");
}

// Pulling out the pad in hand pauses a running battle and a race; nothing resumes until
// the player does. A race pauses for a lost window as a battle does.
TEST_F(Prompts, APadPulledOutPausesTheBattleAndTheRace) {
    Start({.level = 1});
    ASSERT_FALSE(gc().pause);
    Input::padLost = true;
    Frames(1);
    EXPECT_TRUE(gc().pause);
    EXPECT_TRUE(Shown(gc().pauseMenu));
    EXPECT_EQ(Time::timeScale(), 0);
    Frames(20);  // a pad plugged back in sends only its announcement: still paused
    EXPECT_TRUE(gc().pause);
    PressKey(Key::PadStart);
    EXPECT_FALSE(gc().pause);
    // A lost battle keeps its own ending.
    LoseByHearts(gc());
    Input::padLost = true;
    Frames(1);
    EXPECT_FALSE(gc().pause);

    RaceController& rc = Race(2);
    while (!rc.startRace) Steps(1);
    // As the window reports the last pad gone: lost, and the keyboard's names.
    Input::padLost = true;
    Input::lastDevice = Device::Keyboard;
    Frames(1);
    EXPECT_TRUE(rc.pause);
    EXPECT_TRUE(Shown(rc.pauseMenu));
    Frames(20);
    EXPECT_TRUE(rc.pause);
    EXPECT_EQ(Text("PauseMenu/KeysHint"), "Esc / P: Resume");
    PressKey(Key::Escape);
    EXPECT_FALSE(rc.pause);

    // The window lost pauses the race too, unless the player turned that off.
    Application::NotifyFocus(false);
    EXPECT_TRUE(rc.pause);
    Application::NotifyFocus(true);
    PressKey(Key::Escape);
    GameSettings::Change([](GameSettings& s) { s.pauseOnFocusLoss = false; });
    Application::NotifyFocus(false);
    EXPECT_FALSE(rc.pause);
    Application::NotifyFocus(true);
}

// The on-screen fire button with the toggle fire mode: a tap starts an automatic weapon
// and the next tap stops it; a key stops what a tap started and the other way round; a
// single-shot weapon fires on every tap and press. Held mode stops on lifting the finger.
TEST_F(Prompts, TouchToggleFireStartsAndStopsWithTapsAndKeysAlike) {
    Start({.level = 1});
    Equip(1);  // the Uzi: automatic
    GameObject* fire = Named("BattleControls/Fire");
    ASSERT_NE(fire, nullptr);
    Vec2 at;
    ASSERT_TRUE(UiEvents::CentreOf(fire, at));
    Input::touches.push_back({3, at, Touch::Phase::Began});
    Frames(1);
    EXPECT_TRUE(Gun().IsInvoking("StartShooting"));  // held mode: fires while held
    SetTouch(3, at, Touch::Phase::Ended);
    Frames(1);
    EXPECT_FALSE(Gun().IsInvoking("StartShooting"));

    GameSettings::Change([](GameSettings& s) { s.fireMode = GameSettings::FireMode::Toggle; });
    TapOn(fire);
    EXPECT_TRUE(Gun().IsInvoking("StartShooting"));
    const int clip = gc().ammoClip;
    Frames(30);
    EXPECT_LT(gc().ammoClip, clip);  // still firing, no finger down
    TapOn(fire);
    EXPECT_FALSE(Gun().IsInvoking("StartShooting"));

    TapOn(fire);
    PressKey(Key::Space);  // a key stops what a tap started
    EXPECT_FALSE(Gun().IsInvoking("StartShooting"));
    PressKey(Key::PadRT);
    ASSERT_TRUE(Gun().IsInvoking("StartShooting"));
    TapOn(fire);  // a tap stops what a button started ...
    EXPECT_FALSE(Gun().IsInvoking("StartShooting"));
    PressKey(Key::PadRT);  // ... and the next press starts it again at once
    EXPECT_TRUE(Gun().IsInvoking("StartShooting"));
    PressKey(Key::PadRT);

    Equip(0);  // the pistol: one shot a press, every press
    Frames(25);  // the Uzi's stop leaves a short wait
    for (int i = 0; i < 3; ++i) {
        const int before = gc().ammoClip;
        PressKey(Key::Space);
        Frames(25);  // past its rate
        EXPECT_EQ(gc().ammoClip, before - 1) << "press " << i;
    }
    const int before = gc().ammoClip;
    TapOn(fire);
    EXPECT_EQ(gc().ammoClip, before - 1);
}

}  // namespace
}  // namespace grim::test
