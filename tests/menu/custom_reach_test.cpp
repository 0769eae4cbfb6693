// What a player can see on the weapon, tower and totem screens, a player can press: with the
// mouse (a touch at a button's centre reaches that button) and with the keyboard alone (the
// arrows take the frame there, Enter presses it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "custom_fixture.hpp"
#include "menu/totem_custom.hpp"
#include "menu/tower_custom.hpp"
#include "menu/weapon_custom.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/key_cursor.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_frame.hpp"
#include "platform/ui/ui_image.hpp"

namespace grim {
namespace {

using test::CustomTest;

class CustomReachTest : public CustomTest {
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
    KeyCursor& Cursor() {
        KeyCursor* k = scene().FindObjectOfType<KeyCursor>();
        EXPECT_NE(k, nullptr);
        return *k;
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
            UiButton* cur = Cursor().current();
            if (cur == target) return true;
            if (!cur) {
                Press(Key::Down);
                continue;
            }
            const Vec2 d = Centre(target->gameObject) - Centre(cur->gameObject);
            if (std::fabs(d.x) > std::fabs(d.y))
                Press(d.x > 0 ? Key::Right : Key::Left);
            else
                Press(d.y > 0 ? Key::Up : Key::Down);
        }
        return Cursor().current() == target;
    }
};

// Every visible, enabled button of the layer on top (the screen, or its panel) is reached by a
// touch at its centre, and nothing of the menu beneath is.
TEST_F(CustomReachTest, EveryButtonOfEveryScreenStateIsReachable) {
    struct State {
        const char* name;
        int level;
        std::function<GameObject*()> open;  // returns the layer on top
    };
    const State states[] = {
        {"weapon l1", 1, [] { WeaponCustom::instance->Open(); return WeaponCustom::instance->screen.get(); }},
        {"weapon l5", 5, [] { WeaponCustom::instance->Open(); return WeaponCustom::instance->screen.get(); }},
        {"weapon cammos", 5, [] {
             WeaponCustom::instance->Open();
             WeaponCustom::instance->OpenCammoPanel();
             return WeaponCustom::instance->cammoPanel.get();
         }},
        {"weapon attachments", 5, [] {
             WeaponCustom::instance->Open();
             WeaponCustom::instance->SelectAddAtachment(0);
             return WeaponCustom::instance->attachmentPanel.get();
         }},
        {"tower l1", 1, [] { TowerCustom::instance->Open(); return TowerCustom::instance->screen.get(); }},
        {"tower l5", 5, [] { TowerCustom::instance->Open(); return TowerCustom::instance->screen.get(); }},
        {"tower attachments", 5, [] {
             TowerCustom::instance->Open();
             TowerCustom::instance->SetattachmentsPanel(0);
             return TowerCustom::instance->attachmentPanel.get();
         }},
        {"totem l1", 1, [] { TotemCustom::instance->Open(); return TotemCustom::instance->screen.get(); }},
        {"totem upgrades", 5, [] {
             TotemCustom::instance->Open();
             TotemCustom::instance->UpgradeSelect(2);
             return TotemCustom::instance->upgradePanel.get();
         }},
        {"totem info", 5, [] {
             TotemCustom::instance->Open();
             TotemCustom::instance->UpgradeSelect(2);
             TotemCustom::instance->AskPanel(6);
             return TotemCustom::instance->askPanel.get();
         }},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        Menu([&](DataController& d) {
            Seasoned(d);
            d.level = s.level;
        });
        GameObject* layer = s.open();
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(layer->activeInHierarchy());
        Frames(1);
        std::vector<UiButton*> visible;
        layer->GetComponentsInChildren<UiButton>(visible);
        const std::vector<UiButton*> reachable = Cursor().Reachable();
        size_t enabled = 0;
        for (UiButton* b : visible) {
            if (!b->interactable) continue;
            ++enabled;
            EXPECT_NE(std::find(reachable.begin(), reachable.end(), b), reachable.end()) << b->gameObject->name;
        }
        EXPECT_GT(enabled, 0u);
        // Nothing beneath the layer on top can be pressed.
        for (UiButton* b : reachable) {
            bool inside = false;
            for (GameObject* o = b->gameObject; o; o = o->parent()) inside |= o == layer;
            EXPECT_TRUE(inside) << b->gameObject->name;
        }
    }
}

TEST_F(CustomReachTest, TheKeyboardAloneBuysAWeaponDressesItAndClosesTheScreen) {
    Menu([&](DataController& d) {
        Seasoned(d);
        d.level = 2;
    });
    WeaponCustom& w = *WeaponCustom::instance;
    w.Open();
    Frames(1);
    ASSERT_TRUE(SteerTo(w.weaponButtons[3].get()));  // the Shotgun, owned
    Press(Key::Enter);
    EXPECT_EQ(w.currentW, 3);
    ASSERT_TRUE(SteerTo(w.weaponButtons[2].get()));  // the AK-17, 35 coins
    Press(Key::Space);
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
    // A touch hides the frame until the next arrow.
    Input::touches = {Touch{1, {5, 5}, Touch::Phase::Began}};
    Frames(1);
    Input::touches.clear();
    GameObject* frame = scene().FindObjectOfType<KeyCursor>()->gameObject->Find("KeyCursor");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->activeSelf());
}

}  // namespace
}  // namespace grim
