#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "director/damage_text.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "zombie_fixture.hpp"

namespace grim::test {
namespace {

using EnemyLife = ZombieBattle;
using EnemyDamage = ZombieBattle;

const char* const kKinds[3] = {"Zombie", "ZombieSmall", "ZombieBig"};

TEST_F(EnemyLife, TableByMapWaveAndMode) {
    struct Row {
        int map, wave;
        bool hard;
        int life[3];  // ordinary, small, big
    };
    const Row rows[] = {
        {1, 1, false, {23, 8, 38}},         {1, 5, false, {51, 28, 74}},
        {1, 10, false, {86, 53, 119}},      {1, 10, true, {236, 203, 269}},
        {4, 1, false, {63, 48, 78}},        {4, 5, false, {127, 104, 150}},
        {4, 10, false, {207, 174, 240}},    {4, 10, true, {807, 774, 840}},
        {6, 1, false, {110, 95, 125}},      {6, 5, false, {213, 190, 236}},
        {6, 10, false, {819, 786, 852}},    {6, 10, true, {1719, 1686, 1752}},
        {8, 1, false, {229, 214, 244}},     {8, 5, false, {371, 348, 394}},
        {8, 10, false, {1503, 1470, 1536}}, {8, 10, true, {2703, 2670, 2736}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "map " << r.map << " wave " << r.wave << (r.hard ? " hard" : ""));
        TearDown();
        SetUp();
        Start(r.map, r.hard);
        gc().wave = r.wave;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Zombie(kKinds[k])->life, r.life[k]) << kKinds[k];
    }
}

TEST_F(EnemyLife, KindValuesAndTheMapsCoinCorrection) {
    Start(8);
    struct Want {
        const char* name;
        int ztype;
        float reach, pitLo, pitHi, facing;
        int coinProb;  // base minus 8 / 3
    };
    const Want want[] = {{"Zombie", 1, 1.0f, 0.85f, 1.15f, 0.8f, 13},
                         {"ZombieSmall", 2, 0.9f, 1.18f, 1.3f, 0.75f, 14},
                         {"ZombieBig", 3, 1.5f, 0.7f, 0.8f, 1.3f, 12}};
    for (const Want& w : want) {
        Enemy* z = Zombie(w.name, {10, 0});
        EXPECT_EQ(z->Ztype, w.ztype);
        EXPECT_FLOAT_EQ(z->distancePlayer, w.reach);
        EXPECT_GE(z->pit, w.pitLo);
        EXPECT_LE(z->pit, w.pitHi);
        EXPECT_FLOAT_EQ(std::abs(z->transform->localScale.x), w.facing);
        EXPECT_EQ(z->coinProb, w.coinProb);
        EXPECT_FLOAT_EQ(z->initialSpeed, z->speed);
        EXPECT_TRUE(z->receiveDamage);
        EXPECT_TRUE(z->isGoing);
    }
}

// The exponential term of maps 6 to 8 passes the 32-bit range; life stays positive and
// saturates instead of wrapping.
TEST_F(EnemyLife, HighWavesOnTheLastMapsStayPositive) {
    EXPECT_EQ(Enemy::LifeFor(1, 8, 20, false), 20 * 28 + 56 + 128 + 15 + (1 << 20));
    constexpr int kMax = std::numeric_limits<int>::max();
    for (int w : {30, 31, 32, 40, 63, 64, 100, 1000, 100000})
        for (int m : {6, 7, 8})
            for (int k : {1, 2, 3}) {
                const int life = Enemy::LifeFor(k, m, w, true);
                EXPECT_GT(life, 0) << "map " << m << " wave " << w;
                if (w >= 40) {
                    EXPECT_EQ(life, kMax);
                }
            }
    // Growing waves never lower life.
    for (int w = 1; w < 80; ++w)
        EXPECT_LE(Enemy::LifeFor(1, 8, w, false), Enemy::LifeFor(1, 8, w + 1, false));

    // And in the battle itself.
    Start(8, true);
    gc().wave = 45;
    Enemy* z = Zombie();
    EXPECT_EQ(z->life, kMax);
    z->Damage(1000, 0);
    EXPECT_EQ(z->life, kMax - 1000);
    EXPECT_FALSE(z->alreadyDead);
}

TEST_F(EnemyDamage, FloatingNumberAddsUpHitsWithinATenthOfASecond) {
    Start(1);
    gc().wave = 10;
    Enemy* z = Zombie();
    Settle(*z);
    z->Damage(5, 0);
    z->Damage(7, 0);
    DamageText* first = z->txt->GetComponent<DamageText>();
    EXPECT_EQ(first->currentDamage, 12);
    EXPECT_EQ(first->shown, "-12");
    Steps(2);
    z->Damage(3, 0);
    EXPECT_EQ(first->currentDamage, 15);
    Seconds(0.15);
    z->Damage(4, 0);  // a new window, a new number
    ASSERT_TRUE(z->txt);
    DamageText* second = z->txt->GetComponent<DamageText>();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->currentDamage, 4);
    // The number leaves its zombie and is gone after half a second.
    Frames(1);
    EXPECT_EQ(second->transform->parent(), nullptr);
    Seconds(0.6);
    EXPECT_FALSE(z->txt);
    EXPECT_EQ(z->life, 86 - 19);
}

TEST_F(EnemyDamage, ExtraDamageAndPointsPerHit) {
    Start(1);
    gc().wave = 10;
    gc().extraDamage = 2;
    Enemy* z = Zombie();
    const int points = gc().points;
    z->Damage(10, 0);  // 10 + 2 * 3
    EXPECT_EQ(z->life, 86 - 16);
    z->Damage(2, 0);  // 2 / 3 = 0: no extra
    EXPECT_EQ(z->life, 86 - 18);
    EXPECT_EQ(gc().points, points + 2);
    EXPECT_EQ(std::count(z->triggersFired().begin(), z->triggersFired().end(), "Hit"), 2);
}

TEST_F(EnemyDamage, KnockUpOnlyFromStandingAndItsForceScalesTheBurst) {
    Start(1);
    gc().wave = 10;
    Enemy* z = Zombie();
    Settle(*z);
    ASSERT_EQ(z->rig->velocity().y, 0.0f);
    // A bullet lifts it and takes control away for 0.2 s.
    const float y0 = z->transform->position().y;
    z->Damage(1, 8);
    EXPECT_FALSE(z->isGoing);
    EXPECT_EQ(z->explosionAdd, 8);
    Steps(2);
    EXPECT_GT(z->rig->velocity().y, 0);
    // In the air: no second knock-up, explosionAdd unchanged.
    z->Damage(1, 18);
    EXPECT_EQ(z->explosionAdd, 8);
    Seconds(0.1);
    EXPECT_GT(z->transform->position().y, y0 + 0.1f);
    Seconds(0.15);
    EXPECT_TRUE(z->isGoing);  // 0.2 s after a force of at most 10
    Seconds(1);
    ASSERT_EQ(z->rig->velocity().y, 0.0f);
    // A rocket: control back only after 1 s.
    z->Damage(1, 18);
    EXPECT_EQ(z->explosionAdd, 18);
    Seconds(0.9);
    EXPECT_FALSE(z->isGoing);
    Seconds(0.15);
    EXPECT_TRUE(z->isGoing);
    // Force 0 (burning, poison, melee) never lifts.
    Seconds(1);
    z->Damage(1, 0);
    EXPECT_TRUE(z->isGoing);
    EXPECT_EQ(z->explosionAdd, 18);
}

// Where each loose part is one step after the zombie fell apart, relative to the zombie.
std::vector<Vec2> PartSpeeds(Enemy& z) {
    std::vector<Vec2> v;
    for (auto& b : z.rigidBodies)
        if (b) v.push_back(b->velocity());
    return v;
}

TEST_F(EnemyDamage, AfterANailThePartsJustDrop) {
    Start(1);
    gc().wave = 10;
    Enemy* z = Zombie();
    Settle(*z);
    z->Damage(1, 3);  // the nail's impact
    ASSERT_EQ(z->explosionAdd, 3);
    Seconds(1);
    z->Damage(z->life, 0);
    ASSERT_TRUE(z->alreadyDead);
    Steps(1);
    const auto v = PartSpeeds(*z);
    ASSERT_EQ(v.size(), 6u);
    for (Vec2 s : v) {
        EXPECT_NEAR(s.x, 0, 1e-4);  // burst 3 / 5 = 0: no push
        EXPECT_LE(s.y, 0.0f);
    }
}

TEST_F(EnemyDamage, ARocketThrowsThePartsThreeTimesAsHardAsABullet) {
    auto burstOf = [&](int force) {
        TearDown();
        SetUp();
        Start(1);
        gc().wave = 10;
        Enemy* z = Zombie();
        Settle(*z);
        z->Damage(z->life, force);
        Steps(1);
        float up = 0;
        for (Vec2 s : PartSpeeds(*z)) up += s.y;
        return up;
    };
    // Same seed, same draws: only the burst differs (1 after a bullet, 3 after a rocket).
    const float bullet = burstOf(8), rocket = burstOf(18);
    EXPECT_GT(bullet, 0);
    EXPECT_NEAR(rocket / bullet, 3.0f, 0.25f);
}

TEST_F(EnemyDamage, DeathInOrderThenFallingApartAndRemoval) {
    Start(1);
    gc().wave = 10;
    gc().enemiesAlive = 5;
    Enemy* z = Zombie();
    Settle(*z);
    Weak<GameObject> zombie(z->gameObject);
    const int points = gc().points;
    z->Damage(200, 0);
    EXPECT_TRUE(z->alreadyDead);
    EXPECT_EQ(gc().enemiesAlive, 4);
    EXPECT_EQ(gc().points, points + 1 + 16);  // the hit and the kill (3 + 13 on map 1)
    EXPECT_FLOAT_EQ(gc().zombieClipPitch, z->pit);
    EXPECT_EQ(z->handAtt->tag, "Untagged");
    EXPECT_TRUE(z->rig->isKinematic());
    EXPECT_FALSE(z->col->enabled);
    EXPECT_EQ(z->head->layer, layers::kParts);
    EXPECT_EQ(Count("ZombieBurst"), 1);
    for (auto& w : z->white) EXPECT_FALSE(w->activeSelf());
    for (auto& c : z->colliders) EXPECT_TRUE(c->enabled);
    EXPECT_EQ(z->rigidBodies.size(), 6u);

    // Hits on the dead: life and the number go on, nothing else.
    const float x = z->transform->position().x;
    const int lifeNow = z->life;
    z->Damage(30, 18);
    EXPECT_EQ(z->life, lifeNow - 30);
    EXPECT_EQ(gc().points, points + 17);
    EXPECT_EQ(gc().enemiesAlive, 4);
    EXPECT_EQ(std::count(z->triggersFired().begin(), z->triggersFired().end(), "Hit"), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(z->transform->position().x, x);
    // Fading from 0.55 s, removed after 1 s with everything attached.
    EXPECT_FLOAT_EQ(z->colorV, 0.95f);
    Seconds(0.2);
    EXPECT_LT(z->colorV, 0.95f);
    Seconds(0.35);
    EXPECT_FALSE(zombie);
}

TEST_F(EnemyDamage, ExploteNeverTwice) {
    Start(1);
    Enemy* z = Zombie();
    Settle(*z);
    Weak<GameObject> zombie(z->gameObject);
    z->Explote();
    ASSERT_EQ(z->rigidBodies.size(), 6u);
    Seconds(0.7);
    const float fading = z->colorV;
    ASSERT_LT(fading, 0.95f);
    // The clean-up after a wave reaching a zombie already falling apart: no new push, no
    // new fade, no later removal.
    z->Explote();
    EXPECT_FLOAT_EQ(z->colorV, fading);
    EXPECT_EQ(z->rigidBodies.size(), 6u);
    Seconds(0.35);
    EXPECT_FALSE(zombie);
    // The director's clean-up goes through the same guard; a leftover walks no more.
    Enemy* leftover = Zombie("Zombie", {25, 0});
    Settle(*leftover);
    leftover->speed = leftover->initialSpeed;
    gc().CheckEnemies();
    EXPECT_TRUE(leftover->exploded());
    const float x = leftover->transform->position().x;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(leftover->transform->position().x, x);
    EXPECT_FALSE(leftover->alreadyDead);
    Seconds(0.6);
    EXPECT_EQ(Count("Zombie"), 0);
}

TEST_F(EnemyDamage, AWaveEndsWhenItsZombiesAreKilled) {
    Start(1);
    GameController& g = gc();
    g.timeBtwWaves = 0.01f;
    while (g.enemiesCount > 0) {
        g.timeToSpawn = 0;
        Steps(1);
    }
    Frames(2);
    ASSERT_EQ(g.enemiesAlive, 6);
    for (GameObject* o : scene().FindGameObjectsWithTag("Enemy")) {
        Enemy* z = o->GetComponent<Enemy>();
        ASSERT_NE(z, nullptr);
        z->Damage(1000, 8);
    }
    EXPECT_EQ(g.enemiesAlive, 0);
    EXPECT_EQ(g.wave, 2);
    EXPECT_TRUE(g.waveOver);
    Seconds(1.2);
    EXPECT_EQ(Count("Zombie"), 0);
}

}  // namespace
}  // namespace grim::test
