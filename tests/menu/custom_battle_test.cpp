// From the customisation screens into a battle: what a player unlocks, dresses and equips in
// the menu is what the battle's shops sell and what the battle shows and applies.
#include <gtest/gtest.h>

#include "battle/defend.hpp"
#include "director/game_controller.hpp"
#include "director/shopping.hpp"
#include "catalogue/sm.hpp"
#include "custom_fixture.hpp"
#include "defences/fence.hpp"
#include "defences/missile_tower.hpp"
#include "menu/totem_custom.hpp"
#include "menu/tower_custom.hpp"
#include "menu/weapon_custom.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/ui_image.hpp"
#include "player/shooting.hpp"

namespace grim {
namespace {

using test::CustomTest;

class CustomBattleTest : public CustomTest {
  protected:
    // The menu's map button 1, then the battle's first frames; the first wave waits.
    GameController& ToBattle() {
        MenuController::instance->LoadGame(0);
        Seconds(0.5);
        Frames(2);
        EXPECT_EQ(Loads("Prueba"), 1u);
        GameController& gc = *GameController::instance;
        gc.timeBtwWaves = 1000;
        return gc;
    }
    void StandAt(GameController& gc, int n) {
        GameObject* a = scene().FindWithTag("Player");
        Shopping* s = gc.ShopSpot(n);
        ASSERT_TRUE(a && s);
        const Vec3 p = a->transform.position();
        a->transform.SetPosition(Vec3{s->transform->position().x, p.y, p.z});
        if (auto* rb = a->GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
        Steps(2);
    }
    int DefencePlace(GameController& gc) {
        for (int i = 0; i < static_cast<int>(gc.shop.size()); ++i)
            if (Shopping* s = gc.ShopSpot(i); s && s->type == 1) return i;
        return -1;
    }
    static bool Shown(const Weak<UiButton>& b) { return b && b->gameObject->activeInHierarchy(); }
    // A tap on a shop button as the list shows it.
    static void Tap(const Weak<UiButton>& b) {
        ASSERT_TRUE(Shown(b));
        b->Click();
    }
};

TEST_F(CustomBattleTest, WhatTheMenuUnlocksAfterTheTutorialTheBattleSells) {
    // Back from the tutorial battle with its loan of every weapon and defence; the level-1
    // reward takes them back.
    Menu([](DataController& d) {
        d.level = 1;
        d.levelUp = true;
        d.coins = 40;
        d.gunsB.fill(true);
        d.towersB.fill(true);
    });
    ASSERT_FALSE(data().gunsB[1]);
    ASSERT_FALSE(data().towersB[0]);

    WeaponCustom& w = *WeaponCustom::instance;
    w.Open();
    w.weaponButtons[1]->Click();  // the Uzi, 15 coins
    w.Close();
    TowerCustom& t = *TowerCustom::instance;
    t.Open();
    t.kindButtons[0]->Click();  // the fence, 15 coins
    t.Close();
    EXPECT_EQ(Saved().coins, 10);

    GameController& gc = ToBattle();
    gc.points = 1000;
    const int place = DefencePlace(gc);
    ASSERT_GE(place, 0);
    StandAt(gc, place);
    Shopping& s = *gc.ShopSpot(place);
    // The fence is offered, the spikes (not unlocked) are not.
    EXPECT_FALSE(Shown(s.spikes[0]));
    Tap(s.fence[0]);
    ASSERT_NE(gc.towers[static_cast<size_t>(place)].get(), nullptr);
    EXPECT_NE(gc.towers[static_cast<size_t>(place)]->GetComponent<Fence>(), nullptr);

    StandAt(gc, gc.weaponShopN);
    Shopping& ws = *gc.ShopSpot(gc.weaponShopN);
    EXPECT_FALSE(Shown(ws.weaponB[2 * 3]));  // the AK-17 is not unlocked
    Tap(ws.weaponB[1 * 3]);
    EXPECT_TRUE(gc.gunType == 1 || gc.gunType2 == 1);
    EXPECT_LT(gc.points, 1000 - gc.towerCost[0]);
}

TEST_F(CustomBattleTest, TheBattleWearsAndAppliesWhatWasChosen) {
    Menu([](DataController& d) {
        d.level = 5;
        d.coins = 1000;
        d.gunLevel[0] = 2;
        d.cammosB[0][1] = true;
        d.towersB[7] = true;
        d.towerLevel[7] = 4;
        d.towerPlusB[7][7] = true;  // won from a chest
        d.totemUpgrades[1] = 2;
    });
    WeaponCustom& w = *WeaponCustom::instance;
    w.Open();
    w.OpenCammoPanel();
    w.ChangeCammo(2);  // "Red", 5 coins
    w.SelectAddAtachment(0);
    w.AddAtachment(0);  // the Clock's damage
    TowerCustom& t = *TowerCustom::instance;
    t.Open();
    t.ChangeImage(7);
    t.SetattachmentsPanel(0);
    t.AddAtachment(4);  // head-start
    t.SetattachmentsPanel(1);
    t.AddAtachment(7);  // veteran
    TotemCustom& tc = *TotemCustom::instance;
    tc.Open();
    tc.ChangeTotem(2);
    tc.UpgradeSelect(0);
    tc.SetUpgrade(1);  // plus money, level 2

    GameController& gc = ToBattle();
    SM& sm = *SM::instance;
    // The totem chosen, and its upgrade's start points.
    EXPECT_EQ(gc.points, 400);
    Defend* totem = scene().FindObjectOfType<Defend>();
    ASSERT_NE(totem, nullptr);
    EXPECT_EQ(totem->sr->sprite, sm.totem[2]);
    // The Clock in its camouflage on the weapon icon and in the avatar's hands, with its
    // damage attachment.
    ASSERT_NE(gc.weap1.get(), nullptr);
    EXPECT_EQ(gc.weap1->sprite, sm.clock[2]);
    Shooting* gun = gc.shooting->GetComponent<Shooting>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->sr->sprite, sm.clock[2]);
    EXPECT_EQ(gun->damage, Shooting::Stats(0, gun->level).damage + Shooting::Attachment(0).damage);
    // The missile tower starts three levels up.
    gc.points = 5000;
    const int place = DefencePlace(gc);
    StandAt(gc, place);
    Tap(gc.ShopSpot(place)->ButtonsOf(7)[0]);
    GameObject* placed = gc.towers[static_cast<size_t>(place)].get();
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->GetComponent<MissileTower>(), nullptr);
    EXPECT_EQ(placed->GetComponent<MissileTower>()->level, 4);
}

}  // namespace
}  // namespace grim
