// The weapon loadout: two slots, buying, switching and upgrading weapons, ammunition at the
// weapon shop and at the ammunition box.
#include <gtest/gtest.h>

#include <string>

#include "director/buy_ammo.hpp"
#include "director/game_controller.hpp"
#include "director/shopping.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/world_text.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "support/battle_fixture.hpp"

namespace grim {
namespace {

bool Shown(const Weak<UiButton>& b) {
    UiButton* x = b.get();
    return x && x->gameObject->activeInHierarchy();
}

class Loadout : public test::BattleFixture {
protected:
    // A battle with weapons 1 to 4 owned at the given record level, the avatar at the
    // weapon shop.
    Shopping& AtWeaponShop(int gunLevel = 0) {
        StartBattle(1, [&](DataController& d) {
            for (int w = 1; w <= 4; ++w) {
                d.gunsB[static_cast<size_t>(w)] = true;
                d.gunLevel[static_cast<size_t>(w)] = gunLevel;
            }
        });
        StandAt(gc().weaponShopN);
        return *spot(gc().weaponShopN);
    }
    const Weak<UiButton>& Button(Shopping& s, int w, int role) {
        return s.weaponB[static_cast<size_t>(w * 3 + role)];
    }
    BuyAmmo& Box() { return *gc().bA; }
    GameObject* Tag() { return Box().obj.get(); }
    void StandAtBox() {
        GameObject* a = avatar();
        const Vec3 p = a->transform.position();
        a->transform.SetPosition(Vec3{Box().transform->position().x, p.y, p.z});
        Steps(2);
    }
    void StartWave() {
        gc().timeBtwWaves = 0;
        Steps(2);
        ASSERT_FALSE(gc().waveOver);
    }
};

TEST_F(Loadout, TheBattleStartsWithTheClockAloneInSlotOne) {
    AtWeaponShop();
    EXPECT_EQ(gc().gunType, 0);
    EXPECT_EQ(gc().gunType2, 11);
    EXPECT_FALSE(gc().secondWeapon);
    EXPECT_EQ(gc().ammoClip, 12);
    EXPECT_EQ(gc().ammoLeft, 60);
    EXPECT_FALSE(gc().weaponB2->interactable);
    Shopping& s = *spot(gc().weaponShopN);
    EXPECT_FALSE(Shown(Button(s, 0, 0)));  // carried: no buy button
    EXPECT_TRUE(Shown(Button(s, 0, 2)));   // but ammunition
    EXPECT_TRUE(Shown(Button(s, 2, 0)));   // owned, not carried
    EXPECT_FALSE(Shown(Button(s, 5, 0)));  // not owned
}

TEST_F(Loadout, PlayerUpgradesChooseTheStartAndSecondWeapons) {
    struct Case {
        std::vector<std::pair<int, int>> upgrades;  // (kind, level)
        int gun1, level1, gun2, level2;
        bool second;
    };
    const Case cases[] = {
        {{{6, 2}}, 0, 3, 11, 1, false},                  // the Clock, one level up
        {{{9, 2}, {11, 3}}, 5, 3, 11, 1, false},         // a later start weapon wins
        {{{6, 1}, {20, 2}, {22, 4}}, 0, 2, 2, 2, true},  // the first second weapon only
        {{{8, 1}, {21, 3}}, 2, 1, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun1 * 100 + c.gun2);
        TearDown();
        SetUp();
        StartBattle(1, [&](DataController& d) {
            for (const auto& [k, lvl] : c.upgrades) {
                d.playerUp[static_cast<size_t>(k)] = true;
                d.playerUpgrades[static_cast<size_t>(k)] = lvl;
            }
        });
        EXPECT_EQ(gc().gunType, c.gun1);
        EXPECT_EQ(gc().gunlevel1, c.level1);
        EXPECT_EQ(gc().gunType2, c.gun2);
        EXPECT_EQ(gc().secondWeapon, c.second);
        if (c.second) {
            EXPECT_EQ(gc().gunlevel2, c.level2);
        }
        EXPECT_EQ(gc().currentButton, 1);
        // Slot 1 is equipped at its level: full ammunition of that level.
        EXPECT_EQ(gc().ammoLeft, gc().ammoSize);
        EXPECT_EQ(gc().ammoClip, gc().ammoSizeClip);
        EXPECT_EQ(gc().weaponB2->interactable, c.second);
    }
}

TEST_F(Loadout, TheFirstWeaponBoughtOpensSlotTwoTheNextReplacesTheCurrentOne) {
    Shopping& s = AtWeaponShop(1);
    gc().points = 100000;
    const int xp = PlayerXp();
    gc().BuyGun(2);
    EXPECT_EQ(gc().points, 100000 - 550);
    EXPECT_EQ(PlayerXp(), xp + 1);
    EXPECT_TRUE(gc().secondWeapon);
    EXPECT_EQ(gc().currentButton, 2);
    EXPECT_EQ(gc().gunType, 0);
    EXPECT_EQ(gc().gunType2, 2);
    EXPECT_EQ(gc().gunlevel2, 1);
    EXPECT_TRUE(gc().weaponB2->interactable);
    EXPECT_LT(gc().weaponB1->gameObject->GetComponent<UiImage>()->color.a,
              gc().weaponB2->gameObject->GetComponent<UiImage>()->color.a);
    // Equipped anew: the AK-17's full clip and reserve.
    EXPECT_EQ(gc().ammoClip2, 24);
    EXPECT_EQ(gc().ammoLeft2, 120);
    EXPECT_TRUE(gc().autoShown);
    EXPECT_FALSE(Shown(Button(s, 2, 0)));
    EXPECT_TRUE(Shown(Button(s, 2, 2)));
    // Upgrading the AK-17 to level 2 first, then buying the Shotgun: it takes the current
    // slot at level 1.
    gc().SetClickedButton(2);
    gc().UpgradeGun();
    ASSERT_EQ(gc().gunlevel2, 2);
    gc().BuyGun(3);
    EXPECT_EQ(gc().gunType, 0);
    EXPECT_EQ(gc().gunType2, 3);
    EXPECT_EQ(gc().gunlevel2, 1);
    EXPECT_EQ(gc().currentButton, 2);
    EXPECT_FALSE(gc().autoShown);
    EXPECT_TRUE(Shown(Button(s, 2, 0)));  // the AK-17 can be bought again
    // In slot 1 the next purchase replaces the Clock.
    gc().ChangeWeapon(1);
    gc().BuyGun(4);
    EXPECT_EQ(gc().gunType, 4);
    EXPECT_EQ(gc().gunlevel1, 1);
    EXPECT_EQ(gc().gunType2, 3);
}

TEST_F(Loadout, ABattleUpgradeReachesOneLevelAboveTheRecord) {
    struct Case {
        int recordLevel;
        int upgrades;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.recordLevel);
        TearDown();
        SetUp();
        Shopping& s = AtWeaponShop(c.recordLevel);
        gc().points = 100000;
        gc().BuyGun(1);
        int done = 0;
        while (Shown(Button(s, 1, 1))) {
            ASSERT_LT(done, 5);
            gc().SetClickedButton(1);
            gc().UpgradeGun();
            ++done;
        }
        EXPECT_EQ(done, c.upgrades);
        EXPECT_EQ(gc().gunlevel2, 1 + c.upgrades);
    }
}

TEST_F(Loadout, AnUpgradeRefillsTheUpgradedSlotAndKeepsTheCurrentOne) {
    AtWeaponShop(3);
    gc().points = 100000;
    gc().BuyGun(1);  // the Uzi in slot 2, now current
    gc().ChangeWeapon(1);
    gc().ammoLeft2 = 3;
    gc().ammoClip = 5;
    gc().SetClickedButton(1);
    const int before = gc().points;
    gc().UpgradeGun();
    EXPECT_EQ(before - gc().points, 780);
    EXPECT_EQ(gc().gunlevel2, 2);
    EXPECT_EQ(gc().ammoLeft2, 192);  // level 2's reserve, full
    EXPECT_EQ(gc().ammoClip, 5);     // the current slot untouched
    EXPECT_EQ(gc().currentButton, 1);
    EXPECT_EQ(gc().ammoSize, 60);  // the weapon component serves slot 1 again
    // Without the points: refusal, nothing changes.
    gc().points = 10;
    TakeSounds();
    gc().UpgradeGun();
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    EXPECT_EQ(gc().gunlevel2, 2);
}

TEST_F(Loadout, AmmunitionAtTheShopRefillsTheReserveOnly) {
    AtWeaponShop();
    gc().points = 1000;
    gc().SetClickedButton(0);
    TakeSounds();
    gc().BuyAmmo();  // the reserve is full
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    EXPECT_EQ(gc().points, 1000);
    gc().ammoLeft = 7;
    gc().ammoClip = 2;
    gc().BuyAmmo();
    EXPECT_EQ(TakeSounds(), std::vector<int>{0});
    EXPECT_EQ(gc().points, 1000 - 120);
    EXPECT_EQ(gc().ammoLeft, 60);
    EXPECT_EQ(gc().ammoClip, 2);
    // A weapon in no slot buys nothing.
    gc().ammoLeft = 7;
    gc().SetClickedButton(5);
    gc().BuyAmmo();
    EXPECT_EQ(gc().ammoLeft, 7);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Loadout, TheAmmunitionBoxOffersOnlyDuringAWaveAndOnlyWhatIsMissing) {
    AtWeaponShop();
    gc().points = 1000;
    gc().ammoLeft = 10;
    // Between waves: nothing.
    StandAtBox();
    EXPECT_FALSE(Tag()->activeSelf());
    StandAway();
    StartWave();
    // A full reserve: nothing.
    gc().ammoLeft = gc().ammoSize;
    StandAtBox();
    EXPECT_FALSE(Tag()->activeSelf());
    StandAway();
    // Something missing: the current slot's price.
    gc().ammoLeft = 10;
    StandAtBox();
    ASSERT_TRUE(Tag()->activeSelf());
    EXPECT_EQ(Box().ammoC, 120);
    EXPECT_EQ(Box().ammoCost->text, "120");
    EXPECT_EQ(Box().ammoT->text, "Ammo");
    // Paused: the touch is refused (with the refusal sound, as the offer is up).
    gc().pause = true;
    TakeSounds();
    Box().OnMouseDown();
    EXPECT_EQ(gc().ammoLeft, 10);
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    gc().pause = false;
    // A touch on the box buys.
    engine().TouchWorld(Box().transform->position().xy());
    Frames(1);
    EXPECT_EQ(gc().ammoLeft, 60);
    EXPECT_EQ(gc().points, 1000 - 120);
    EXPECT_FALSE(Tag()->activeSelf());
    // Leaving hides a fresh offer.
    StandAway();
    gc().ammoLeft = 10;
    StandAtBox();
    EXPECT_TRUE(Tag()->activeSelf());
    StandAway();
    EXPECT_FALSE(Tag()->activeSelf());
}

TEST_F(Loadout, ASlotSwitchAtTheBoxOffersTheNewSlotsPriceAMomentLater) {
    AtWeaponShop(1);
    gc().points = 100000;
    gc().BuyGun(2);  // the AK-17 in slot 2
    gc().ChangeWeapon(1);
    Seconds(0.5);  // the box looks again after the switch
    StandAway();
    StartWave();
    gc().ammoLeft = 1;
    gc().ammoLeft2 = 1;
    StandAtBox();
    ASSERT_TRUE(Tag()->activeSelf());
    EXPECT_EQ(Box().ammoC, gc().ammoCost1);
    gc().ChangeWeapon(2);
    EXPECT_FALSE(Tag()->activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(Tag()->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(Tag()->activeSelf());
    EXPECT_EQ(Box().ammoC, gc().ammoCost2);
    EXPECT_EQ(gc().ammoCost2, 270);
    Box().OnMouseDown();
    EXPECT_EQ(gc().ammoLeft2, gc().ammoSize2);
    EXPECT_EQ(gc().ammoLeft, 1);
}

}  // namespace
}  // namespace grim
