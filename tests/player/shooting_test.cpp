#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/input.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/bullet.hpp"
#include "player/rocket.hpp"
#include "player_battle.hpp"
#include "progress/game_settings.hpp"

namespace grim {
namespace {

class Weapon : public test::PlayerBattle {};

TEST_F(Weapon, BurstWithOneShotLeftFiresAllThreeAndTheReservePaysForThem) {
    struct Case {
        int reserve, clipAfter, reserveAfter;
    };
    // Clip size 24: the reload needs 26 shots from -2.
    for (const Case& c : {Case{100, 24, 74}, Case{26, 24, 0}, Case{10, 8, 0}}) {
        SCOPED_TRACE(testing::Message() << "reserve " << c.reserve);
        TearDown();
        SetUp();
        StartBattle();
        Equip(5, 1);
        ASSERT_EQ(gc->ammoSizeClip, 24);
        gc->ammoClip = 1;
        gc->ammoLeft = c.reserve;
        weapon->OnShoot();
        EXPECT_EQ(gc->ammoClip, 0);
        EXPECT_TRUE(weapon->isReloading);
        Seconds(0.25);
        EXPECT_EQ(gc->ammoClip, -2);
        EXPECT_EQ(CountTagged("Bullet"), 3);
        Seconds(3.7);  // reload time 4 s from the first shot
        EXPECT_EQ(gc->ammoClip, -2);
        Seconds(0.1);
        EXPECT_FALSE(weapon->isReloading);
        EXPECT_EQ(gc->ammoClip, c.clipAfter);
        EXPECT_EQ(gc->ammoLeft, c.reserveAfter);
    }
}

TEST_F(Weapon, AutomaticFireRestartedAtOnceWaitsHalfAnIntervalSinceTheRelease) {
    StartBattle();
    Equip(1, 1);  // Uzi: interval 0.14 s
    ASSERT_FLOAT_EQ(weapon->gunRatio, 0.14f);
    weapon->OnShoot();
    EXPECT_EQ(gc->ammoClip, 19);  // the first shot leaves at once
    weapon->OnShoot();            // pressing again while held adds no second repetition
    Seconds(0.45);                // shots at 0.14, 0.28, 0.42
    EXPECT_EQ(gc->ammoClip, 16);
    weapon->Release();
    EXPECT_FALSE(weapon->ready);
    weapon->OnShoot();
    EXPECT_EQ(gc->ammoClip, 16);
    Seconds(0.06);  // under half an interval since the release
    EXPECT_EQ(gc->ammoClip, 16);
    EXPECT_FALSE(weapon->ready);
    Seconds(0.02);
    EXPECT_TRUE(weapon->ready);
    EXPECT_EQ(gc->ammoClip, 16);
    Seconds(0.08);  // the repetition's next call comes one interval after the press
    EXPECT_EQ(gc->ammoClip, 15);
    weapon->Release();
    Seconds(1);
    EXPECT_EQ(gc->ammoClip, 15);  // released: nothing more
}

TEST_F(Weapon, ASingleShotInsideItsIntervalIsDroppedNotQueued) {
    StartBattle();
    Equip(0, 1);  // Clock: 0.3 s
    weapon->OnShoot();
    EXPECT_EQ(gc->ammoClip, 11);
    Seconds(0.2);
    weapon->OnShoot();
    EXPECT_EQ(gc->ammoClip, 11);
    Seconds(0.5);
    EXPECT_EQ(gc->ammoClip, 11);
    weapon->OnShoot();
    EXPECT_EQ(gc->ammoClip, 10);
}

TEST_F(Weapon, CapsApplyAfterTheAttachments) {
    struct Case {
        int weapon, level;
        std::vector<int> attachments;
        int gunSpeed, acc;
        float ratio;
    };
    const std::vector<Case> cases = {
        {7, 5, {}, 94, 95, 0.06f},      // the Bazooka's own 95
        {7, 4, {2}, 94, 95, 0.06f},     // 94 + 15
        {2, 5, {2}, 94, 85, 0.06f},     // AK-17: 86 + 11
        {0, 5, {1, 2}, 94, 99, 0.06f},  // Clock: 85 + 10, 90 + 12
        {4, 1, {2}, 11, 90, 0.89f},     // Revolver: 0 + 11, under every cap
        {3, 1, {}, -5, 30, 1.05f},      // the Shotgun's negative rate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " level " << c.level);
        TearDown();
        SetUp();
        StartBattle([&](DataController& d) {
            for (int k : c.attachments) d.gunPlus[c.weapon][k] = true;
        });
        Equip(c.weapon, c.level);
        EXPECT_EQ(weapon->gunSpeed, c.gunSpeed);
        EXPECT_EQ(weapon->acc, c.acc);
        EXPECT_NEAR(weapon->gunRatio, c.ratio, 1e-5);
    }
}

TEST_F(Weapon, AttachmentsAddToTheLevelValues) {
    StartBattle([](DataController& d) {
        for (int k = 0; k < 8; ++k) d.gunPlus[7][k] = d.gunPlus[9][k] = d.gunPlus[6][k] = true;
    });
    Equip(6, 2);  // Sniper
    EXPECT_EQ(weapon->damage, 170 + 10);
    EXPECT_EQ(weapon->life, 3 + 1);
    EXPECT_EQ(weapon->meleeDg, 50 + 13);
    EXPECT_NEAR(weapon->gunReloadTime, 3.3f - 0.9f, 1e-5);
    EXPECT_EQ(gc->ammoSizeClip, 18 + 6);
    EXPECT_EQ(gc->ammoSize, 108 + 36);
    Equip(7, 3);  // Bazooka: blast size and burning rockets instead of life and clip
    EXPECT_EQ(weapon->explosionRange, 10 + 4);
    EXPECT_EQ(weapon->rocketLevel, 2);
    EXPECT_EQ(gc->ammoSizeClip, 1);
    EXPECT_EQ(weapon->life, 1);
    Equip(9, 1);  // Nailgun: nail duration
    EXPECT_NEAR(weapon->nailDuration, 4.6f, 1e-5);
    EXPECT_EQ(gc->ammoSizeClip, 28);
}

TEST_F(Weapon, ALevelAboveFiveCountsAsFive) {
    StartBattle();
    const int xp = DataController::instance->gunxp[0];
    Equip(0, 7);
    EXPECT_EQ(weapon->level, 5);
    EXPECT_EQ(weapon->damage, 125);
    EXPECT_EQ(weapon->upgradeCost, 0);
    EXPECT_EQ(DataController::instance->gunxp[0], xp + 35);  // 5 x the level asked for
}

TEST_F(Weapon, TotemUpgradesDiscountAmmunitionAndUpgrades) {
    StartBattle([](DataController& d) {
        d.totemUp[3] = d.totemUp[5] = true;
        d.totemUpgrades[3] = d.totemUpgrades[5] = 2;
    });
    Equip(2, 1);                    // AK-17: ammunition 270, upgrade 1000
    EXPECT_EQ(gc->ammoCost1, 194);  // 270 - 2 x 38
    EXPECT_EQ(gc->upCost1, 716);    // 1000 - 2 x 142
    Equip(2, 5);
    EXPECT_EQ(gc->upCost1, 0);
}

TEST_F(Weapon, SwitchingSlotsKeepsBothCountsAndCancelsTheReload) {
    StartBattle();
    DataController& d = *DataController::instance;
    gc->secondWeapon = true;
    gc->gunType2 = 3;
    gc->SetWeapon(0, 2);  // Shotgun in slot 2: 7 / 28
    gc->SetWeapon(1, 1);  // back to the Clock: 12 / 60
    ASSERT_EQ(gc->ammoClip, 12);
    for (int i = 0; i < 3; ++i) {
        weapon->OnShoot();
        Seconds(0.35);
    }
    ASSERT_EQ(gc->ammoClip, 9);
    weapon->Reload();
    ASSERT_TRUE(weapon->isReloading);
    const int xpClock = d.gunxp[0], xpShotgun = d.gunxp[3];
    gc->SetWeapon(1, 2);
    EXPECT_FALSE(weapon->isReloading);
    EXPECT_EQ(weapon->type, 3);
    Seconds(3);  // longer than the Clock's 2.3 s reload
    EXPECT_EQ(gc->ammoClip, 9);
    EXPECT_EQ(gc->ammoLeft, 60);
    EXPECT_EQ(gc->ammoClip2, 7);
    EXPECT_EQ(gc->ammoLeft2, 28);
    weapon->OnShoot();
    EXPECT_EQ(gc->ammoClip2, 6);
    gc->SetWeapon(1, 1);
    EXPECT_EQ(gc->ammoClip, 9);
    EXPECT_EQ(gc->ammoClip2, 6);
    EXPECT_EQ(d.gunxp[0], xpClock);
    EXPECT_EQ(d.gunxp[3], xpShotgun);
}

TEST_F(Weapon, ReloadingRules) {
    StartBattle();
    Equip(0, 1);
    // A full clip does not reload.
    weapon->Reload();
    EXPECT_FALSE(weapon->isReloading);
    // An empty clip clicks and reloads instead of firing.
    gc->ammoClip = 0;
    gc->ammoLeft = 5;
    weapon->OnShoot();
    EXPECT_EQ(CountTagged("Bullet"), 0);
    EXPECT_TRUE(weapon->isReloading);
    Seconds(2.4);
    EXPECT_EQ(gc->ammoClip, 5);
    EXPECT_EQ(gc->ammoLeft, 0);
    // No reserve: nothing happens.
    gc->ammoClip = 0;
    weapon->OnShoot();
    EXPECT_FALSE(weapon->isReloading);
    // A shot during a reload cancels it and the time spent is lost.
    gc->ammoClip = 3;
    gc->ammoLeft = 30;
    weapon->Reload();
    Seconds(2);
    weapon->OnShoot();
    EXPECT_FALSE(weapon->isReloading);
    Seconds(1);
    EXPECT_EQ(gc->ammoClip, 2);
    EXPECT_EQ(gc->ammoLeft, 30);
}

TEST_F(Weapon, InfiniteAmmunitionUsesNoShots) {
    StartBattle();
    Equip(3, 1);
    gc->infiniteAmmo = true;
    weapon->OnShoot();
    EXPECT_EQ(CountTagged("Bullet"), 3);
    EXPECT_EQ(gc->ammoClip, 7);
}

TEST_F(Weapon, ShotgunPelletsSpreadWiderAfterTheFirstAndUseOneShell) {
    StartBattle();
    Equip(3, 1);  // accuracy 30
    weapon->OnShoot();
    EXPECT_EQ(gc->ammoClip, 6);
    std::vector<float> spreads;
    for (GameObject* o : scene().FindGameObjectsWithTag("Bullet"))
        if (Bullet* b = o->GetComponent<Bullet>()) spreads.push_back(b->acc);
    ASSERT_EQ(spreads.size(), 3u);
    EXPECT_EQ(spreads[0], 7);
    for (int i = 1; i < 3; ++i) {
        EXPECT_GE(spreads[i], 8);
        EXPECT_LE(spreads[i], 9);
    }
    Seconds(0.3);
    EXPECT_EQ(CountTagged("Bullet"), 0);  // pellets live 0.25 s
}

TEST_F(Weapon, TheRocketFliesWhereTheAvatarFaces) {
    StartBattle();
    Equip(7, 1);
    weapon->OnShoot();
    Rocket* r = weapon->bulletAccesor->GetComponent<Rocket>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->speed, -15);  // facing left at the start
    EXPECT_EQ(r->level, 6);
    EXPECT_EQ(r->type, 1);
    EXPECT_EQ(gc->ammoClip, 0);
    EXPECT_TRUE(weapon->isReloading);
    Seconds(3.1);
    EXPECT_EQ(gc->ammoClip, 1);
    Input::horizontal = 1;  // turn right
    Frames(1);
    Input::horizontal = 0;
    weapon->OnShoot();
    r = weapon->bulletAccesor->GetComponent<Rocket>();
    EXPECT_EQ(r->speed, 15);
    EXPECT_GT(r->rig->velocity().x, 0);
}

TEST_F(Weapon, AMeleeSwingBlocksTheControlForItsLength) {
    StartBattle();
    Equip(0, 1);  // 0.3 s interval: the swing takes 0.375 s
    weapon->Hit();
    EXPECT_FALSE(weapon->hitInteractable);
    Seconds(0.3);
    EXPECT_FALSE(weapon->hitInteractable);
    Seconds(0.1);
    EXPECT_TRUE(weapon->hitInteractable);
}

}  // namespace
}  // namespace grim

namespace grim {
namespace {

// The toggle fire mode: a press starts an automatic weapon, which goes on after the key is
// let go, until the next press; held mode stops on letting go. Pad and keyboard alike.
TEST_F(Weapon, ToggleFireStartsAndStopsOnPressesHoldFireOnHolding) {
    StartBattle();
    Equip(1, 1);  // the Uzi: automatic
    auto tap = [&](Key k) {
        Input::Press(k);
        Frames(1);
        Input::Release(k);
        Frames(1);
    };
    tap(Key::Space);
    EXPECT_FALSE(weapon->IsInvoking("StartShooting"));  // held mode: let go, stopped

    GameSettings::Change([](GameSettings& s) { s.fireMode = GameSettings::FireMode::Toggle; });
    tap(Key::Space);
    EXPECT_TRUE(weapon->IsInvoking("StartShooting"));
    const int clip = gc->ammoClip;
    Frames(30);
    EXPECT_LT(gc->ammoClip, clip);  // still firing with no key down
    tap(Key::PadRT);
    EXPECT_FALSE(weapon->IsInvoking("StartShooting"));
    tap(Key::PadRT);
    EXPECT_TRUE(weapon->IsInvoking("StartShooting"));
    tap(Key::J);
    EXPECT_FALSE(weapon->IsInvoking("StartShooting"));
}

}  // namespace
}  // namespace grim
