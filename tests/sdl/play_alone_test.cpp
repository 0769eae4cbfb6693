// The whole game played with the keyboard alone and with a gamepad alone, the keys and
// buttons going through SDL's event queue as the window reads them each frame: the first
// start and the tutorial battle, every screen and window of the menu, a chest, a battle
// with its pause menu and game over, a race with its pause menu and finish. Whatever the
// player needs is reached by walking the highlight (Tab, or the pad's shoulder; in battle the
// pad's Back) and pressing it (Enter, or A); windows close with their close button (the pad's
// B presses it). What the test does itself is only what play would take too long for:
// winning the tutorial's waves, losing a battle, striking the race's last target.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menu/chest_controller.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/ui/input_map.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/player.hpp"
#include "progress/game_settings.hpp"
#include "race/race_controller.hpp"
#include "race/race_scene.hpp"
#include "screen/ui_fixture.hpp"

namespace grim::test {
namespace {

enum class Hand { Keyboard, Pad };

class PlayAlone : public UiFixture, public testing::WithParamInterface<Hand> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        sdl_ = std::make_unique<SdlContext>(true);
        if (!sdl_->videoReady()) GTEST_SKIP() << "no video driver";
        window_ = SdlWindow::Open(false);
        ASSERT_NE(window_, nullptr);
        Scene::Register("Race0", BuildRaceScene);
        // Each frame reads SDL's queue first, as the game's loop does.
        engine().inputHooks.insert(engine().inputHooks.begin(), [this] {
            if (window_) window_->PollEvents();
        });
        Frames(1);
        if (GetParam() == Hand::Pad) {
            pad_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
            padId_ = pad_ >= 0 ? SDL_JoystickGetDeviceInstanceID(pad_) : 0;
            Frames(1);
        }
    }
    void TearDown() override {
        if (pad_ >= 0) SDL_JoystickDetachVirtual(pad_);
        engine().inputHooks.clear();
        window_.reset();
        sdl_.reset();
        UiFixture::TearDown();
    }
    bool pad() const { return GetParam() == Hand::Pad; }

    // One SDL event for a key or pad button going down or up.
    SDL_Event Event(Key k, bool down) const {
        SDL_Event e{};
        if (IsPadKey(k)) {
            if (k == Key::PadRT || k == Key::PadLT) {
                e.type = SDL_CONTROLLERAXISMOTION;
                e.caxis.which = padId_;
                e.caxis.axis = k == Key::PadRT ? SDL_CONTROLLER_AXIS_TRIGGERRIGHT : SDL_CONTROLLER_AXIS_TRIGGERLEFT;
                e.caxis.value = down ? 32000 : 0;
                return e;
            }
            static const std::pair<Key, Uint8> kButtons[] = {
                {Key::PadA, SDL_CONTROLLER_BUTTON_A}, {Key::PadB, SDL_CONTROLLER_BUTTON_B},
                {Key::PadX, SDL_CONTROLLER_BUTTON_X}, {Key::PadY, SDL_CONTROLLER_BUTTON_Y},
                {Key::PadLB, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {Key::PadRB, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
                {Key::PadStart, SDL_CONTROLLER_BUTTON_START}, {Key::PadBack, SDL_CONTROLLER_BUTTON_BACK},
                {Key::PadUp, SDL_CONTROLLER_BUTTON_DPAD_UP}, {Key::PadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                {Key::PadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {Key::PadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
            e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.which = padId_;
            for (const auto& [key, button] : kButtons)
                if (key == k) e.cbutton.button = button;
            return e;
        }
        static const std::pair<Key, SDL_Scancode> kKeys[] = {
            {Key::Tab, SDL_SCANCODE_TAB},     {Key::Enter, SDL_SCANCODE_RETURN}, {Key::Escape, SDL_SCANCODE_ESCAPE},
            {Key::W, SDL_SCANCODE_W},         {Key::D, SDL_SCANCODE_D},          {Key::Space, SDL_SCANCODE_SPACE},
            {Key::K, SDL_SCANCODE_K},         {Key::P, SDL_SCANCODE_P},          {Key::Right, SDL_SCANCODE_RIGHT},
            {Key::Down, SDL_SCANCODE_DOWN}};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        for (const auto& [key, sc] : kKeys)
            if (key == k) e.key.keysym.scancode = sc;
        return e;
    }
    void Push(Key k, bool down) {
        SDL_Event e = Event(k, down);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Pressed in one frame, let go in the next.
    void Hit(Key k) {
        Push(k, true);
        Frames(1);
        Push(k, false);
        Frames(1);
    }
    void Hold(Key k, int frames) {
        Push(k, true);
        Frames(frames);
        Push(k, false);
        Frames(1);
    }
    Key Next(bool battle = false) const { return pad() ? (battle ? Key::PadBack : Key::PadRB) : Key::Tab; }
    Key Confirm() const { return pad() ? Key::PadA : Key::Enter; }
    Key PauseKey() const { return pad() ? Key::PadStart : Key::Escape; }

    static bool EndsWith(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
    // Walks the highlight to the button whose path ends in `end`; false when a whole round
    // of the buttons within reach never came to it.
    bool Walk(const std::string& end, bool battle = false) {
        // In battle a pad's A presses only a highlighted button (else it jumps): the walk
        // starts with its Back.
        if (battle && pad()) Hit(Next(true));
        for (size_t i = 0; i < UiKeyboard::Buttons().size() + 2; ++i) {
            if (UiButton* t = UiKeyboard::Target(); t && EndsWith(PathOf(t->gameObject), end)) return true;
            Hit(Next(battle));
        }
        return false;
    }
    // Walks to a button and presses it, as the player does.
    void Press(const std::string& end, bool battle = false) {
        ASSERT_TRUE(Walk(end, battle)) << "cannot reach " << end << " with " << (pad() ? "the pad" : "the keyboard");
        Hit(Confirm());
    }
    // Closes the window on top: the pad's B, or the keyboard's walk to its close button.
    void CloseWindow() {
        const UiPanel* top = UiEvents::TopModal();
        ASSERT_NE(top, nullptr);
        const std::string name = PathOf(top->gameObject);
        if (pad()) Hit(Key::PadB);
        else Press(name + "/Window/Close");
        EXPECT_NE(UiEvents::TopModal(), top) << name << " still open";
    }
    // Whatever the menu opened by itself on arriving (level-up cards, tutorial pages), gone
    // through as the player does: their default buttons, Enter or the pad's B.
    void Dismiss() {
        for (int i = 0; i < 30 && !Top().empty(); ++i) {
            Hit(pad() ? Key::PadB : Key::Enter);
            RealSeconds(0.7);  // the cards slide
        }
        ASSERT_EQ(Top(), "");
    }
    std::string Top() const {
        const UiPanel* top = UiEvents::TopModal();
        return top ? PathOf(top->gameObject) : "";
    }
    // Opens a window with its button, checks that it is on top, closes it again.
    void Visit(const std::string& button, const std::string& window) {
        SCOPED_TRACE(window);
        Press(button);
        ASSERT_TRUE(EndsWith(Top(), window)) << "on top: " << Top();
        CloseWindow();
    }

    std::unique_ptr<SdlContext> sdl_;
    std::unique_ptr<SdlWindow> window_;
    int pad_ = -1;
    SDL_JoystickID padId_ = 0;
};

TEST_P(PlayAlone, TheFirstStartAndTheTutorialBattle) {
    if (pad()) {
        ASSERT_GE(pad_, 0) << "no virtual pad: " << SDL_GetError();
    }
    Menu(0, {}, 1.2);
    ASSERT_EQ(Top(), "Canvas/Tutorial");
    Press("Tutorial/Window/Go");
    RealSeconds(1.5);
    ASSERT_EQ(scene().name(), "Prueba");
    ASSERT_TRUE(gc().tuto);
    // The tutorial's pages, to the end; the panel goes and the waves begin.
    for (int i = 0; i < 7; ++i) Press("TutoP/NextB", true);
    EXPECT_FALSE(Shown(gc().tutoP));
    // Walk, jump, fire, the pause menu and back.
    const float x = Player::instance->transform->position().x;
    Hold(pad() ? Key::PadRight : Key::D, 30);
    EXPECT_GT(Player::instance->transform->position().x, x + 0.5f);
    Hit(pad() ? Key::PadA : Key::W);
    Frames(3);
    EXPECT_GT(Player::instance->rig->velocity().y, 0.5f);
    Seconds(1);
    const int clip = gc().ammoClip;
    Hit(pad() ? Key::PadRT : Key::Space);
    Frames(2);
    EXPECT_LT(gc().ammoClip, clip);
    Hit(PauseKey());
    ASSERT_TRUE(gc().pause);
    Press("PauseMenu/Box/ResumeB");
    EXPECT_FALSE(gc().pause);
    // The third wave won: "Good Job!", and its menu button back to the menu.
    gc().TutoEnd();
    Seconds(0.6);
    ASSERT_TRUE(Shown(gc().goodP));
    Press("GoodP/Box/MenuB");
    RealSeconds(1.5);
    EXPECT_EQ(scene().name(), "Menu");
}

TEST_P(PlayAlone, EveryScreenAndWindowOfTheMenu) {
    if (pad()) {
        ASSERT_GE(pad_, 0) << "no virtual pad: " << SDL_GetError();
    }
    Menu(5, [](DataController& d) {
        d.coins = 5000;
        d.playerUpgrades[0] = 2;
    });
    Frames(2);
    Dismiss();
    Visit("Canvas/Screen0", "PlayerScreen");
    Press("Canvas/Screen0");
    Visit("PlayerScreen/Window/Ability", "Abilities");
    Visit("PlayerScreen/Window/Slot0", "UpgradeList");
    CloseWindow();
    Visit("Canvas/Screen1", "TotemScreen");
    Visit("Canvas/Screen2", "WeaponScreen");
    Visit("Canvas/Screen3", "TowerScreen");
    Press("Canvas/StoreB");
    for (const char* tab : {"Tab1", "Tab2", "Tab3", "Tab0"}) Press(std::string("Store/Window/") + tab);
    CloseWindow();

    // The settings: a value stepped, a key bound, the controls and credits, back out.
    Press("Canvas/Open");
    ASSERT_EQ(Top(), "Canvas/Settings");
    Press("Settings/Window/AllSettingsButton");
    Press("AllSettings/Window/Row0/Less");
    EXPECT_EQ(GameSettings::current().musicVolume, 70);
    Press("AllSettings/Window/KeysButton");
    ASSERT_EQ(Top(), "Canvas/KeyBindings");
    Press(pad() ? "KeyBindings/Window/Row5/Slot3" : "KeyBindings/Window/Row5/Slot1");
    Hit(pad() ? Key::PadB : Key::Down);  // the new reload key or button
    EXPECT_EQ(pad() ? GameSettings::current().bindings[5].pad[1] : GameSettings::current().bindings[5].keys[1],
              pad() ? Key::PadB : Key::Down);
    CloseWindow();  // back to the settings window
    ASSERT_EQ(Top(), "Canvas/AllSettings");
    CloseWindow();
    ASSERT_EQ(Top(), "Canvas/Settings");
    Press("Settings/Window/ControlsButton");
    ASSERT_EQ(Top(), "Canvas/Controls");
    CloseWindow();
    Press("Settings/Window/CreditsButton");
    ASSERT_EQ(Top(), "Canvas/Credits");
    CloseWindow();
    CloseWindow();
    EXPECT_EQ(Top(), "");
    // The mode buttons show their maps.
    Press("Canvas/Mode2");
    EXPECT_TRUE(MenuController::instance->hardP->activeSelf());
    Press("Canvas/Mode0");
    EXPECT_TRUE(MenuController::instance->normalP->activeSelf());
}

TEST_P(PlayAlone, AChestABattleAndARace) {
    if (pad()) {
        ASSERT_GE(pad_, 0) << "no virtual pad: " << SDL_GetError();
    }
    Menu(5, [](DataController& d) {
        d.chest = {1, 0, 0};
        d.tutC = d.tutC2 = true;
    });
    Frames(2);
    Dismiss();
    // A chest: opened by presses (each one a tap on it), then Done.
    Press("Canvas/Chest2");
    Frames(2);
    ASSERT_EQ(scene().name(), "Chest");
    for (int i = 0; i < 12 && !Named("Canvas/DoneB"); ++i) {
        Hit(Confirm());
        RealSeconds(0.6);
    }
    RealSeconds(3);
    Press("Canvas/DoneB");
    Frames(2);
    ASSERT_EQ(scene().name(), "Menu");
    Dismiss();

    // A battle: paused and restarted from its pause menu, lost, and left for the menu.
    Press("Canvas/Maps0/Map1");
    RealSeconds(1.5);
    ASSERT_EQ(scene().name(), "Prueba");
    Hit(PauseKey());
    ASSERT_TRUE(gc().pause);
    Press("PauseMenu/Box/RestartB");
    RealSeconds(1);
    ASSERT_EQ(scene().name(), "Prueba");
    EXPECT_FALSE(gc().pause);
    LoseByHearts(gc());
    Seconds(1.3);
    ASSERT_TRUE(Shown(gc().gameOverPanel));
    Press("GameOverPanel/Box/MenuB");
    RealSeconds(1.5);
    ASSERT_EQ(scene().name(), "Menu");
    Dismiss();

    // A race: run, jump and swing; paused and resumed; finished, and back to the menu.
    Press("Canvas/Mode1");
    Press("Canvas/Maps1/Map1");
    RealSeconds(1.5);
    ASSERT_EQ(scene().name(), "Race0");
    RaceController& rc = *RaceController::instance;
    while (!rc.startRace) Steps(1);
    Frames(1);
    GameObject* runner = scene().FindWithTag("Player");
    ASSERT_NE(runner, nullptr);
    const float x = runner->transform.position().x;
    Hold(pad() ? Key::PadRight : Key::Right, 30);
    EXPECT_GT(runner->transform.position().x, x + 0.5f);
    Hit(pad() ? Key::PadA : Key::W);
    Hit(pad() ? Key::PadX : Key::K);
    Hit(PauseKey());
    ASSERT_TRUE(rc.pause);
    Press("PauseMenu/Box/ResumeB");
    EXPECT_FALSE(rc.pause);
    rc.dianas = 1;
    rc.DianaHit();
    RealSeconds(3.5);
    ASSERT_TRUE(Shown(rc.raceOverPanel));
    Press("RaceOverPanel/Box/MenuB");
    Frames(2);
    EXPECT_EQ(scene().name(), "Menu");
}

INSTANTIATE_TEST_SUITE_P(Hands, PlayAlone, testing::Values(Hand::Keyboard, Hand::Pad),
                         [](const testing::TestParamInfo<Hand>& i) {
                             return std::string(i.param == Hand::Pad ? "Gamepad" : "Keyboard");
                         });

}  // namespace
}  // namespace grim::test
