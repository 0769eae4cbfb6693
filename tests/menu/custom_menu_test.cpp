// The weapon, tower and totem screens from the menu: its Gun, Tower and Totem buttons and
// their badges, played with the mouse alone and with the keyboard alone (the arrows take the
// highlight to a button, Enter presses it, Escape closes a panel and then the screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "custom_fixture.hpp"
#include "menu/totem_custom.hpp"
#include "menu/tower_custom.hpp"
#include "menu/weapon_custom.hpp"
#include "platform/render/front_end.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_frame.hpp"
#include "platform/ui/ui_image.hpp"

namespace grim {
namespace {

using test::CustomTest;

class CustomMenuTest : public CustomTest {
  protected:
    void Seasoned(DataController& d) {
        d.coins = 1000;
        d.gems = 5;
        d.gunLevel[0] = 4;
        d.gunsB[3] = true;
        d.towersB[0] = d.towersB[7] = true;
        d.towerLevel[0] = 3;
        d.towerLevel[7] = 3;
        d.totemUpgrades[1] = d.totemUpgrades[6] = 2;
        d.totemUp[6] = true;
    }
    static Vec2 Centre(const GameObject* o) {
        UiFrame f;
        UiEvents::FrameOf(o, f);
        Vec2 lo, hi;
        f.Bounds(lo, hi);
        return (lo + hi) * 0.5f;
    }
    void Press(Key k) {
        Input::Press(k);
        Frames(1);
        Input::Release(k);
        Frames(1);
    }
    // Steers the frame towards `target` as a player would, one arrow at a time.
    bool SteerTo(UiButton* target) {
        for (int i = 0; i < 40; ++i) {
            UiButton* cur = UiKeyboard::Target();
            if (cur == target) return true;
            if (!cur) {
                Press(Key::Tab);
                continue;
            }
            const Vec2 d = Centre(target->gameObject) - Centre(cur->gameObject);
            if (std::fabs(d.x) > std::fabs(d.y))
                Press(d.x > 0 ? Key::Right : Key::Left);
            else
                Press(d.y > 0 ? Key::Up : Key::Down);
        }
        return UiKeyboard::Target() == target;
    }
};

TEST_F(CustomMenuTest, TheMouseAloneOpensEachScreenFromItsButtonAndBadgesCountDown) {
    FrontEnd front(engine(), nullptr);  // routes the touches to the interface, draws nothing
    MenuController& m = Menu([](DataController& d) {
        d.level = 1;
        d.coins = 130;
        d.tutC = d.tutC2 = true;
        d.playerAlert[30] = true;  // the Uzi and the fence became buyable
        d.playerAlert[40] = true;
        d.weaponAlert[0][3] = true;  // the Clock's first camouflage
        d.totemAlert[0] = true;
    });
    EXPECT_EQ(BadgeText(m.unlockAlerts[1]), "1");
    EXPECT_EQ(BadgeText(m.unlockAlerts[2]), "2");
    EXPECT_EQ(BadgeText(m.unlockAlerts[3]), "1");
    EXPECT_EQ(m.buttonsText[2]->text, "Gun");

    Tap(m.screenButtons[2].get());
    WeaponCustom& w = *WeaponCustom::instance;
    ASSERT_TRUE(w.screen->activeSelf());
    Tap(w.weaponButtons[1]->gameObject);
    EXPECT_TRUE(Saved().gunsB[1]);
    EXPECT_EQ(BadgeText(m.unlockAlerts[2]), "1");  // the Uzi was seen
    Tap(w.screen->Find("Window/Close"));
    EXPECT_FALSE(w.screen->activeSelf());

    Tap(m.screenButtons[3].get());
    TowerCustom& t = *TowerCustom::instance;
    ASSERT_TRUE(t.screen->activeSelf());
    Tap(t.kindButtons[0]->gameObject);
    EXPECT_TRUE(Saved().towersB[0]);
    EXPECT_EQ(BadgeText(m.unlockAlerts[3]), "");
    Tap(t.screen->Find("Window/Close"));

    Tap(m.screenButtons[1].get());
    TotemCustom& tc = *TotemCustom::instance;
    ASSERT_TRUE(tc.screen->activeSelf());
    Tap(tc.totemButtons[1]->gameObject);
    EXPECT_EQ(Saved().ctotem, 1);
    EXPECT_EQ(Saved().coins, 130 - 15 - 15 - 100);
    // The mounts wait for level 3: the message shows over the screen, the badge stays.
    Tap(tc.mountIcons[0]->gameObject->parent());
    EXPECT_EQ(Message(), "Unlock at level 3");
    EXPECT_EQ(BadgeText(m.unlockAlerts[1]), "1");
    Tap(tc.screen->Find("Window/Close"));
    EXPECT_FALSE(tc.screen->activeSelf());
}

TEST_F(CustomMenuTest, TheKeyboardAloneBuysAWeaponDressesItAndClosesTheScreen) {
    FrontEnd front(engine(), nullptr);  // routes the keys to the interface, draws nothing
    Menu([&](DataController& d) {
        Seasoned(d);
        d.level = 2;
    });
    // From the menu's Gun button.
    ASSERT_TRUE(SteerTo(MenuController::instance->screenButtons[2]->GetComponent<UiButton>()));
    Press(Key::Enter);
    WeaponCustom& w = *WeaponCustom::instance;
    ASSERT_TRUE(w.screen->activeSelf());
    ASSERT_TRUE(SteerTo(w.weaponButtons[3].get()));  // the Shotgun, owned
    Press(Key::Enter);
    EXPECT_EQ(w.currentW, 3);
    ASSERT_TRUE(SteerTo(w.weaponButtons[2].get()));  // the AK-17, 35 coins
    Press(Key::Enter);
    EXPECT_TRUE(Saved().gunsB[2]);
    EXPECT_EQ(w.currentW, 2);
    // Back to the Clock and into its camouflages, then out again with Escape.
    ASSERT_TRUE(SteerTo(w.weaponButtons[0].get()));
    Press(Key::Enter);
    UiButton* cammo = w.cammoSwatch->gameObject->parent()->GetComponent<UiButton>();
    ASSERT_TRUE(SteerTo(cammo));
    Press(Key::Enter);
    ASSERT_TRUE(w.cammoPanel->activeSelf());
    // The frame jumps into the panel: only its buttons can be reached now.
    ASSERT_TRUE(SteerTo(w.cammoButtons[2].get()));
    Press(Key::Enter);
    EXPECT_EQ(Saved().gunCammo[0], 2);
    Press(Key::Escape);
    EXPECT_FALSE(w.cammoPanel->activeSelf());
    Press(Key::Escape);
    EXPECT_FALSE(w.screen->activeSelf());
    // Back on the menu the keys reach its buttons again.
    EXPECT_TRUE(SteerTo(MenuController::instance->screenButtons[3]->GetComponent<UiButton>()));
    Press(Key::Enter);
    EXPECT_TRUE(TowerCustom::instance->screen->activeSelf());
}

}  // namespace
}  // namespace grim
