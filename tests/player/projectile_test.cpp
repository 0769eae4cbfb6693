/*
 * Fires bullets, nails, rockets, blasts and melee swings in a running battle and checks the
 * damage, experience and points they yield and when their objects vanish. The usual path is
 * StartBattle, then Spawn for a motionless target, Shoot to place a projectile and the
 * projectile's own Create to arm it. Nothing moves until Steps, Frames or Seconds advances the
 * game, so values read straight after Create show what Create itself decided. Damage is measured
 * as life lost from the shared starting value kTough.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/rigidbody2d.hpp"
#include "platform/core/templates.hpp"
#include "player/bullet.hpp"
#include "player/explosion.hpp"
#include "player/nail.hpp"
#include "player/rocket.hpp"
#include "player_battle.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"
#include "zombies/shield.hpp"

namespace grim {
namespace {

constexpr int kTough = 100000;

class Projectiles : public test::PlayerBattle {
  protected:
    // A zombie (or boss) standing still at x, tough enough to count every hit.
    template <class T = Enemy>
    T* Spawn(const char* templ, float x) {
        GameObject* o = scene().Instantiate(Templates::Get(templ), Vec2{x, 0.05f});
        // Life and speed are written after this frame, so they replace whatever the zombie sets up
        // while it runs.
        Frames(1);
        T* z = o->GetComponent<T>();
        z->life = kTough;
        // Both speeds are zeroed, so restoring speed from initialSpeed would still leave the
        // target standing.
        z->speed = z->initialSpeed = 0;
        return z;
    }
    template <class T>
    T* Shoot(const char* templ, Vec2 at) {
        // Runs no frame and does not arm the projectile: the caller must call Create before
        // advancing time.
        GameObject* o = scene().Instantiate(Templates::Get(templ), at);
        return o->GetComponent<T>();
    }
    // Only meaningful for targets whose life was set to kTough, as Spawn does.
    int Taken(const ZombieBase* z) const { return kTough - z->life; }
};

TEST_F(Projectiles, ABulletPassesThreeZombiesLosingDamageAtEach) {
    StartBattle();
    Enemy* a = Spawn("Zombie", -3);
    Enemy* b = Spawn("Zombie", -5.5f);
    Enemy* c = Spawn("Zombie", -8);
    DataController& d = *DataController::instance;
    // Both baselines are read before the shot. With whole-number division the hits should add 4 +
    // 3 + 3 = 10 experience and 5 + 4 + 4 + 3 = 16 points.
    const int xp = d.gunxp[4];
    const int points = gc->points;
    Bullet* bullet = Shoot<Bullet>("Bullet", {-1, 1.1f});
    // The raw pointer must not be used once the bullet is destroyed; the weak handle then simply
    // tests false.
    Weak<GameObject> alive(bullet->gameObject);
    // Weapon 4, damage 100, accuracy 100 for a level flight, and three hits before it is used up.
    bullet->Create(4, 100, 100, 3, 2);
    Frames(20);
    EXPECT_EQ(Taken(a), 100);
    EXPECT_EQ(Taken(b), 75);
    EXPECT_EQ(Taken(c), 55);
    EXPECT_FALSE(alive);  // used up at the third
    // Experience from the damage left after each hit: 75, 55, and 55 (no reduction once
    // used up).
    EXPECT_EQ(d.gunxp[4] - xp, (75 / 20 + 1) + (55 / 20 + 1) + (55 / 20 + 1));
    // Points: the bullet's own and the zombies' one per hit.
    EXPECT_EQ(gc->points - points, (100 / 40 + 3) + (75 / 40 + 3) + (55 / 40 + 3) + 3);
}

TEST_F(Projectiles, PlusDamageTriplesABulletButNotANail) {
    StartBattle();
    // Must be set before Create, which fixes the damage: 40 x 3 = 120 for the bullet.
    gc->plusDamage = true;
    Bullet* b = Shoot<Bullet>("Bullet", {0, 5});
    b->Create(0, 40, 100, 1, 2);
    EXPECT_EQ(b->damage, 120);
    Nail* n = Shoot<Nail>("Nail", {0, 5});
    n->Create(40, 100, 0.8f, 4);
    EXPECT_EQ(n->damage, 40);
}

TEST_F(Projectiles, AccuracyOfNinetyOneAndMoreFliesLevel) {
    StartBattle();
    struct Case {
        int accu;
        float spread;
    };
    // The expected spreads agree with (100 - accuracy) / 10 in whole numbers: 91 gives 9 / 10 = 0,
    // 90 gives 1, and 1 gives 99 / 10 = 9.
    for (const Case& c : {Case{99, 0}, Case{91, 0}, Case{90, 1}, Case{30, 7}, Case{1, 9}}) {
        bool varied = false;
        // The vertical speed varies from shot to shot and one shot may happen to fly level, so a
        // single nonzero value among twenty is enough.
        for (int i = 0; i < 20; ++i) {
            Bullet* b = Shoot<Bullet>("Bullet", {0, 20});
            b->Create(0, 10, c.accu, 1, 2);
            EXPECT_EQ(b->acc, c.spread) << c.accu;
            const float vy = b->rig->velocity().y;
            EXPECT_LE(std::abs(vy), c.spread) << c.accu;
            varied = varied || vy != 0;
            EXPECT_EQ(b->rig->velocity().x, -65);
        }
        EXPECT_EQ(varied, c.spread > 0) << c.accu;
    }
}

TEST_F(Projectiles, ElementUpgradesMakeIceFireAndPoisonBullets) {
    // At level 16 the draw from 16 to 16 always hits: the last element upgrade wins.
    StartBattle([](DataController& d) {
        d.playerUp[16] = d.playerUp[17] = true;
        d.playerUpgrades[16] = d.playerUpgrades[17] = 16;
    });
    // Placed far above the ground because only the type chosen in Create matters here; the second
    // bullet, at zombie height, tests the effect of a hit.
    Bullet* b = Shoot<Bullet>("Bullet", {0, 20});
    b->Create(0, 10, 100, 1, 2);
    EXPECT_EQ(b->type, Bullet::kFire);
    Enemy* z = Spawn("Zombie", -3);
    b = Shoot<Bullet>("Bullet", {-1, 1.1f});
    b->Create(0, 100, 100, 1, 2);
    Frames(5);
    EXPECT_TRUE(z->onFire);
    // Without the upgrades: always a normal bullet.
    TearDown();
    // Restarting the fixture inside a test makes earlier scene pointers stale: b is assigned anew
    // below, and z must not be read again.
    SetUp();
    StartBattle();
    b = Shoot<Bullet>("Bullet", {0, 20});
    b->Create(0, 10, 100, 1, 2);
    EXPECT_EQ(b->type, Bullet::kNormal);
}

TEST_F(Projectiles, ABulletStopsAtTheGround) {
    StartBattle();
    Bullet* b = Shoot<Bullet>("Bullet", {5, -0.5f});
    Weak<GameObject> alive(b->gameObject);
    // It still has three hits left, so its early end comes from the ground and not from being used
    // up.
    b->Create(0, 10, 100, 3, 2);
    Frames(2);
    EXPECT_FALSE(alive);
}

TEST_F(Projectiles, AStuckNailKeepsHurtingWithHalfItsDamage) {
    StartBattle();
    Enemy* z = Spawn("Zombie", -3);
    Nail* n = Shoot<Nail>("Nail", {-1.5f, 1.1f});
    // Damage 50, a further hurt every 0.8 s, and a life of 4 s.
    n->Create(50, 100, 0.8f, 4);
    // Single steps stop right at the moment of sticking, so the waits below can be timed from it;
    // the limit keeps a miss from looping forever.
    for (int i = 0; i < 20 && !n->stuck(); ++i) Steps(1);
    ASSERT_TRUE(n->stuck());
    EXPECT_EQ(n->gameObject->parent(), z->gameObject);
    EXPECT_EQ(Taken(z), 50 + 25);  // the hit and half of it at once
    // Just past the first 0.8 s interval; the next wait ends at 1.65 s, just past the second at
    // 1.6 s.
    Seconds(0.85);
    EXPECT_EQ(Taken(z), 50 + 25 + 25);
    Seconds(0.8);
    EXPECT_EQ(Taken(z), 50 + 25 * 3);
    // It follows its carrier.
    z->transform->SetPosition(Vec3{-10, 0.05f, 0});
    Frames(1);
    // The zombie jumped 7 units left; a nail left behind would still be near -3.
    EXPECT_LT(n->transform->position().x, -8);
    // Gone at the end of its life, and with it the damage.
    Seconds(3);
    // About 4.65 s have passed since the nail stuck, beyond its 4 s. The next two seconds would
    // hold at least two more hurts if it were still active.
    const int total = Taken(z);
    Seconds(2);
    EXPECT_EQ(Taken(z), total);
}

TEST_F(Projectiles, ANailInAShieldDoesNoFurtherDamage) {
    StartBattle();
    Boss* boss = Spawn<Boss>("BossHeavy", -6);
    Shield* shield = boss->gameObject->GetComponentInChildren<Shield>();
    ASSERT_NE(shield, nullptr);
    // The shield has its own life, which Spawn did not raise.
    shield->life = kTough;
    // The boss faces the totem, shield in front.
    ASSERT_GT(shield->transform->position().x, boss->transform->position().x);
    Nail* n = Shoot<Nail>("Nail", {-2.5f, 1.2f});
    n->Create(50, 100, 0.8f, 4);
    for (int i = 0; i < 40 && !n->stuck(); ++i) Steps(1);
    ASSERT_TRUE(n->stuck());
    EXPECT_EQ(n->gameObject->parent(), shield->gameObject);
    // Just the hit: the extra half that a zombie takes at once is absent.
    EXPECT_EQ(kTough - shield->life, 50);
    // Long enough for three intervals of 0.8 s yet within the nail's 4 s, so the unchanged life is
    // not due to the nail having expired.
    Seconds(3);
    EXPECT_EQ(kTough - shield->life, 50);
    EXPECT_EQ(Taken(boss), 0);
}

TEST_F(Projectiles, ARocketBlastsOnTheGroundButNeverBurnsThere) {
    StartBattle();
    // To the right of a rocket that flies left, so only the blast can reach it; a direct hit would
    // cost the full 400.
    Enemy* near = Spawn("Zombie", 5.8f);
    Rocket* r = Shoot<Rocket>("Rocket", {5, -0.3f});
    Weak<GameObject> alive(r->gameObject);
    r->Create(400, 6, 1, 2);  // a burning rocket level
    Frames(2);
    EXPECT_FALSE(alive);
    // The blast appears when the rocket ends and gets these extra frames to reach the zombie.
    Frames(2);
    EXPECT_EQ(Taken(near), 200);  // half the rocket's damage from the blast
    Seconds(1);
    EXPECT_FALSE(near->onFire);
    EXPECT_EQ(Taken(near), 200);
}

TEST_F(Projectiles, ARocketOnAZombieHitsItFullyAndItsBlastBurns) {
    StartBattle();
    Enemy* hit = Spawn("Zombie", -4);
    Enemy* beside = Spawn("Zombie", -5);
    Rocket* r = Shoot<Rocket>("Rocket", {-2, 1.1f});
    r->Create(400, 6, 1, 2);
    EXPECT_EQ(r->speed, -15);
    for (int i = 0; i < 40 && Taken(hit) == 0; ++i) Steps(1);
    // The loop ends at the first damage, and these frames let the blast add its share. The checks
    // use lower bounds because burning may already have added more.
    Frames(2);
    // The rocket's full damage, then half of it again from the blast it stands in.
    EXPECT_GE(Taken(hit), 600);
    EXPECT_TRUE(hit->onFire);
    EXPECT_GE(Taken(beside), 200);
    EXPECT_TRUE(beside->onFire);
    // A level-1 rocket's blast does not burn.
    TearDown();
    SetUp();
    StartBattle();
    hit = Spawn("Zombie", -4);
    r = Shoot<Rocket>("Rocket", {-2, 1.1f});
    // Only the last argument differs from the burning rocket above.
    r->Create(400, 6, 1, 1);
    Seconds(0.5);
    EXPECT_GE(Taken(hit), 600);
    EXPECT_FALSE(hit->onFire);
}

TEST_F(Projectiles, TheBlastGrowsWithTheBlastSizeAndGoesAfterHalfASecond) {
    StartBattle();
    Explosion* e = Shoot<Explosion>("Explosion", {0, 10});
    Weak<GameObject> alive(e->gameObject);
    e->Create(100, 14, 1);
    EXPECT_NEAR(e->transform->localScale.x, 2.4f, 1e-5);
    EXPECT_NEAR(e->transform->localScale.y, 2.4f, 1e-5);
    // The two waits end at 0.45 s and 0.55 s, on either side of the half second.
    Seconds(0.45);
    EXPECT_TRUE(alive);
    Seconds(0.1);
    EXPECT_FALSE(alive);
}

TEST_F(Projectiles, MeleeBelowTwentyDamageGivesNoExperience) {
    struct Case {
        int level, melee, xp;
    };
    // Experience is damage / 20 in whole numbers, without the extra 1 that a bullet hit earns: 19
    // gives 0, 25 gives 1, 45 gives 2.
    for (const Case& c : {Case{1, 12, 0}, Case{3, 19, 0}, Case{4, 25, 1}, Case{5, 45, 2}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        // The framework has already run SetUp, so each case tears down first and leaves a live
        // fixture for the final TearDown.
        TearDown();
        SetUp();
        StartBattle();
        Equip(0, c.level);
        Settle();
        // A zombie right in front of the avatar (which faces left).
        Enemy* z = Spawn("Zombie", player->transform->position().x - 1.2f);
        z->transform->localScale.x = -z->transform->localScale.x;
        Frames(1);
        // Read after Equip, which itself adds experience to the weapon.
        const int xp = DataController::instance->gunxp[0];
        weapon->Hit();
        Seconds(0.5);
        EXPECT_EQ(Taken(z), c.melee);
        EXPECT_EQ(DataController::instance->gunxp[0] - xp, c.xp);
    }
}

TEST_F(Projectiles, ShellCasingsFallAndGo) {
    StartBattle();
    Equip(0, 1);
    weapon->OnShoot();
    Frames(1);
    std::vector<GameObject*> shells;
    // The object list can still hold destroyed objects, hence the extra test.
    for (const auto& o : scene().objects())
        if (o->name == "Shell" && !o->destroyed()) shells.push_back(o.get());
    ASSERT_EQ(shells.size(), 1u);
    Weak<GameObject> shell(shells[0]);
    EXPECT_NE(shells[0]->GetComponent<Rigidbody2D>()->angularVelocity(), 0);
    Seconds(1.6);
    EXPECT_FALSE(shell);
}

}  // namespace
}  // namespace grim
