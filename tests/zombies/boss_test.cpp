/*
 * Checks the bosses and the heavy one's shield against exact numbers in a running battle. The
 * tests start a map and set the wave before creating a boss, because its level and life follow
 * from the wave. They then advance simulated time or call damage directly, and read the boss, the
 * fired triggers and the controller's counters. Many waits stop just before and just after an
 * expected moment, so a changed delay shows up as a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "director/damage_text.hpp"
#include "platform/audio/audio.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "progress/data_controller.hpp"
#include "zombie_fixture.hpp"
#include "zombies/shield.hpp"

namespace grim::test {
namespace {

using Bosses = ZombieBattle;

TEST_F(Bosses, LifeByLevelMapAndMode) {
    struct Row {
        int map, wave;
        bool hard;
        const char* name;
        int life;
    };
    const Row rows[] = {
        {1, 5, false, "BossHeavy", 352},    {1, 5, false, "BossJumping", 252},
        {1, 5, false, "BossSpawning", 302}, {1, 10, false, "BossHeavy", 502},
        {1, 14, false, "BossJumping", 402}, {8, 5, false, "BossHeavy", 1306},
        {8, 10, false, "BossHeavy", 2156},  {8, 10, false, "BossSpawning", 2106},
        {1, 5, true, "BossHeavy", 472},     {8, 10, true, "BossJumping", 2056 + 240},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.name << " map " << r.map << " wave " << r.wave
                                        << (r.hard ? " hard" : ""));
        // The fixture is already set up when the test begins, so each row tears it down first and
        // gets a battle of its own.
        TearDown();
        SetUp();
        Start(r.map, r.hard);
        gc().wave = r.wave;
        Boss* b = BossOf(r.name, {10, 0});
        // Integer division sets the level: wave 14 gives 2, the same as wave 10. On map 1 at level
        // 2 the heavy boss has 502 and the jumping one 402, the same gap of 100 as at level 1.
        // Hard mode adds 120 at level 1 and 240 at level 2.
        EXPECT_EQ(b->level, r.wave / 5);
        EXPECT_EQ(b->life, r.life);
    }
    // Life for such a huge argument exceeds the int range and must stop at the maximum, not wrap
    // to a negative value.
    EXPECT_EQ(Boss::LifeFor(0, 5'000'000, 8, true), std::numeric_limits<int>::max());
}

TEST_F(Bosses, KindsReachAndFacing) {
    Start(1);
    gc().wave = 5;
    struct Want {
        const char* name;
        int ztype;
        float facing, reach;
        bool shield;
    };
    for (const Want& w :
         {Want{"BossHeavy", 0, 1.7f, 3.6f, true}, Want{"BossJumping", 1, 1.0f, 1.0f, false},
          Want{"BossSpawning", 2, 1.7f, 1.7f, false}}) {
        Boss* b = BossOf(w.name, {10, 0});
        EXPECT_EQ(b->Ztype, w.ztype);
        EXPECT_EQ(b->gameObject->tag, "Boss");
        EXPECT_FLOAT_EQ(b->distancePlayer, w.reach);
        // The sign of the x scale carries the facing direction, so only its size is compared.
        EXPECT_FLOAT_EQ(std::abs(b->transform->localScale.x), w.facing);
        EXPECT_EQ(b->gameObject->Find("Shield") != nullptr, w.shield) << w.name;
    }
}

TEST_F(Bosses, TheSpawningBossBringsTwentyFiveAndNoMore) {
    Start(1);
    gc().wave = 30;  // level 6: every 2 s
    // The count is set by hand to stand for the boss itself; brought zombies add to it.
    gc().enemiesAlive = 1;
    Boss* b = BossOf("BossSpawning", {10, 0});
    b->speed = 0;
    // The first zombie comes at 5 s: none at 4.9, one at 5.1. The later waits bring the clock to
    // about 7.9 s, past the second at 7 s and before a third at 9 s.
    Seconds(4.9);
    EXPECT_EQ(b->enemiesCount, 0);
    Seconds(0.2);
    ASSERT_EQ(b->enemiesCount, 1);
    EXPECT_EQ(gc().enemiesAlive, 2);
    Enemy* first = b->enemies[0]->GetComponent<Enemy>();
    EXPECT_EQ(first->Ztype, 2);
    EXPECT_FALSE(first->isGoing);
    Steps(3);
    // Right of x = 0: fx = -500, which the zombie's scale (facing left) turns to the right;
    // control comes back after 0.2 s.
    EXPECT_GT(first->rig->velocity().y, 1);
    EXPECT_GT(first->rig->velocity().x, 1);
    Seconds(0.2);
    EXPECT_TRUE(first->isGoing);
    Seconds(0.7);
    Seconds(1.9);
    EXPECT_EQ(b->enemiesCount, 2);  // 2 s later
    // Calling directly skips the timer. Two zombies exist already, so thirty more calls run past
    // the limit and the surplus ones must neither create nor count anything.
    for (int i = 0; i < 30; ++i) b->SpawnEnemies();
    EXPECT_EQ(b->enemiesCount, Boss::kMaxBrought);
    EXPECT_EQ(gc().enemiesAlive, 1 + Boss::kMaxBrought);
    EXPECT_EQ(Count("Zombie"), Boss::kMaxBrought);
    for (auto& e : b->enemies) EXPECT_TRUE(e);
    // Bringing stops at its death; the brought ones live on and still count.
    b->Damage(b->life, 0);
    EXPECT_FALSE(b->IsInvoking("SpawnEnemies"));
    EXPECT_EQ(gc().enemiesAlive, Boss::kMaxBrought);
}

TEST_F(Bosses, FivePointsPerHitAlsoWhenDeadAndTheKillReward) {
    Start(1);
    gc().wave = 5;
    gc().enemiesAlive = 3;
    Boss* b = BossOf("BossHeavy", {10, 0});
    const int before = gc().points;
    b->Damage(2, 0);
    EXPECT_EQ(gc().points, before + 5);
    // At wave 5 with Ztype 0 the kill pays 5 / 3 * 5 + 0 + 80 = 85 in integer arithmetic. With two
    // hits at 5 each, the total is 95 above `before`.
    b->Damage(b->life, 0);
    // 5 for the hit and wave / 3 * 5 + 2 * Ztype + 80 for the kill.
    EXPECT_EQ(gc().points, before + 10 + 5 + 80);
    EXPECT_EQ(gc().enemiesAlive, 2);
    EXPECT_FLOAT_EQ(gc().zombieClipPitch, 0.8f);
    EXPECT_EQ(b->handAtt->tag, "Untagged");
    // Hits on the dead boss still pay 5 and fire "Hit", making five triggers with the two earlier
    // ones, but the kill reward and the drop in `enemiesAlive` must not repeat.
    for (int i = 0; i < 3; ++i) b->Damage(10, 8);
    EXPECT_EQ(gc().points, before + 95 + 15);
    EXPECT_EQ(gc().enemiesAlive, 2);  // counted once
    EXPECT_EQ(std::count(b->triggersFired().begin(), b->triggersFired().end(), "Hit"), 5);
    Seconds(1.1);
    EXPECT_EQ(Count("Boss"), 0);
}

TEST_F(Bosses, TheJumpingBossJumpsUntilItReachesTheTotemAndGoesWhole) {
    Start(1);
    gc().wave = 5;
    Boss* b = BossOf("BossJumping", {10, 0});
    // Without walking, any change in height comes from the jump, which is due at 3 s: still
    // grounded at 2.9, in the air at 3.2.
    b->speed = 0;
    Seconds(2.9);
    EXPECT_NEAR(b->transform->position().y, 0, 0.02f);
    Seconds(0.3);
    EXPECT_GT(b->transform->position().y, 0.3f);
    EXPECT_TRUE(b->IsInvoking("Jump"));
    // The totem's area.
    GameObject* area = scene().CreateObject("TotemArea");
    area->tag = "Defend";
    // The area is centred on the boss in mid-air, so they overlap at once and two steps are enough
    // for contact to cancel the repeating jump and start the attack.
    area->transform.SetPosition(b->transform->position().xy());
    auto* c = area->AddComponent<BoxCollider2D>();
    c->size = {4, 6};
    c->isTrigger = true;
    Steps(2);
    EXPECT_FALSE(b->IsInvoking("Jump"));
    EXPECT_EQ(b->triggersFired().back(), "Attack");
    // Killed, it is removed 0.2 s later, whole.
    b->Damage(b->life, 0);
    // No loose bodies and no explosion flag together mean the boss was not taken apart.
    EXPECT_TRUE(b->rigidBodies.empty());
    EXPECT_FALSE(b->exploded());
    Seconds(0.25);
    EXPECT_EQ(Count("Boss"), 0);
}

TEST_F(Bosses, OnlyTheJumpingBossTakesJumps) {
    Start(1);
    gc().wave = 5;
    Boss* heavy = BossOf("BossHeavy", {10, 0});
    Boss* jumper = BossOf("BossJumping", {-10, 0});
    Settle(*heavy);
    jumper->speed = 0;
    heavy->AddJump(200, 600);
    jumper->AddJump(200, 600);
    // An accepted jump takes walking control away, so `isGoing` tells at once which boss took it;
    // the velocities confirm it after two steps.
    EXPECT_TRUE(heavy->isGoing);
    EXPECT_FALSE(jumper->isGoing);
    Steps(2);
    EXPECT_NEAR(heavy->rig->velocity().y, 0, 1e-3);
    EXPECT_GT(jumper->rig->velocity().y, 1);
    // Left of the totem it faces right: forward is +x.
    EXPECT_GT(jumper->rig->velocity().x, 0.5f);
}

TEST_F(Bosses, DropByLevelAndTheHeavyOneFallsApart) {
    // Plays 400 drop rolls for a boss of the given wave with counting templates in place of real
    // pick-ups. Returns the one chest kind that accounts for every chest, or -1 if kinds were
    // mixed.
    auto chestOf = [&](int wave) {
        TearDown();
        SetUp();
        Start(1);
        gc().wave = wave;
        Boss* b = BossOf("BossSpawning", {10, 0});
        int made[3] = {0, 0, 0}, coins = 0;
        for (int k = 0; k < 3; ++k)
            b->chests[k] = Template{"C", [&made, k](Scene& s) {
                                        ++made[k];
                                        return s.CreateObject("C");
                                    }};
        b->coin = Template{"K", [&coins](Scene& s) {
                               ++coins;
                               return s.CreateObject("K");
                           }};
        int chests = 0;
        for (int i = 0; i < 400; ++i) b->Coins();
        for (int k = 0; k < 3; ++k) chests += made[k];
        // Each roll gives either one chest or three coins: 80 chests would leave 320 rolls and 960
        // coins. Eighty is also the expected number at one in five, and the bounds below leave
        // wide room for chance.
        EXPECT_EQ(coins, 3 * (400 - chests));
        EXPECT_GT(chests, 40);  // one in five
        EXPECT_LT(chests, 125);
        for (int k = 0; k < 3; ++k)
            if (made[k] == chests) return k;
        return -1;
    };
    // Waves 5 and 10 (levels 1 and 2) give kind 0, level 3 gives kind 2, and levels 4 and 9 give
    // kind 1.
    EXPECT_EQ(chestOf(5), 0);
    EXPECT_EQ(chestOf(10), 0);
    EXPECT_EQ(chestOf(15), 2);
    EXPECT_EQ(chestOf(20), 1);
    EXPECT_EQ(chestOf(45), 1);

    // This boss joins the battle that the last chestOf call left running, so it is created at wave
    // 45.
    Boss* b = BossOf("BossHeavy", {10, 0});
    Settle(*b);
    b->Damage(10, 18);  // knocked up, but the burst stays 1
    EXPECT_EQ(b->explosionAdd, 0);
    b->Damage(b->life, 0);
    EXPECT_TRUE(b->exploded());
    EXPECT_EQ(b->rigidBodies.size(), 6u);
}

TEST_F(Bosses, ShieldTakesHitsUntilItBreaks) {
    Start(1);
    gc().wave = 5;
    Boss* b = BossOf("BossHeavy", {10, 0});
    Shield* sh = b->gameObject->Find("Shield")->GetComponent<Shield>();
    EXPECT_EQ(sh->life, 420);
    EXPECT_EQ(Shield::LifeFor(8, 10), 820);
    gc().extraDamage = 3;  // not for shields
    const int bossLife = b->life;
    DataController::instance->sound = true;
    // Clearing the recorder ensures that the single play found below belongs to this hit.
    Audio::recorder()->Clear();
    sh->AddDamage(100);
    EXPECT_EQ(Audio::recorder()->Plays("Sounds/ironClip").size(), 1u);
    // 420 - 100 leaves exactly 320, which shows that the extra damage was not added.
    EXPECT_EQ(sh->life, 320);
    DamageText* first = sh->txt->GetComponent<DamageText>();
    EXPECT_EQ(first->currentDamage, 100);
    sh->AddDamage(20);
    EXPECT_NE(sh->txt->GetComponent<DamageText>(), first);  // a number for every hit
    EXPECT_EQ(b->life, bossLife);
    EXPECT_FLOAT_EQ(b->distancePlayer, 3.6f);
    // The shield is destroyed by the next frame, so its removal is checked through a weak handle
    // and not through `sh`.
    Weak<GameObject> shield(sh->gameObject);
    // Hits of 100 and 20 have left 300, so this one breaks the shield exactly. The repeat must not
    // break it again: reach halves once, from 3.6 to 1.8, and not to 0.9.
    sh->AddDamage(300);
    sh->AddDamage(300);  // same step: the shield is already breaking
    EXPECT_FLOAT_EQ(b->distancePlayer, 1.8f);
    EXPECT_FLOAT_EQ(b->attackBc->size.x, 1);
    EXPECT_FLOAT_EQ(b->attackBc->size.y, 1);
    Frames(1);
    EXPECT_FALSE(shield);
}

TEST_F(Bosses, ShieldAtAFenceMakesItsBossAttack) {
    Start(1);
    gc().wave = 5;
    Boss* b = BossOf("BossHeavy", {10, 0});
    Settle(*b);
    // Triggers fired while settling are counted first, so only one caused by the fence can satisfy
    // the check.
    const size_t n = b->triggersFired().size();
    GameObject* fence = scene().CreateObject("Fence");
    fence->tag = "Fence";
    fence->layer = layers::kDefence;
    // The fence stands at the shield's own position, so it is the shield that meets it, and the
    // attack must be passed on to the boss.
    const Vec2 at = b->gameObject->Find("Shield")->transform.position().xy();
    fence->transform.SetPosition(at);
    auto* c = fence->AddComponent<BoxCollider2D>();
    c->size = {0.3f, 3};
    c->isTrigger = true;
    Steps(2);
    ASSERT_GT(b->triggersFired().size(), n);
    EXPECT_EQ(b->triggersFired().back(), "Attack");
}

}  // namespace
}  // namespace grim::test
