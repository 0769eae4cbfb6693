// The missile tower and the falling missile of the missile strike.
#include "defences/missile_tower.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "defences/defence_fixture.hpp"
#include "player/misile.hpp"
#include "director/cm_camera.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/explosion.hpp"
#include "player/rocket.hpp"

namespace grim {
namespace {

// Checks the missile tower's levels, facing, rest between launches and rocket damage, and then the
// separate missile that falls from the sky. A target is placed with InFront(), which follows the
// tower's mirroring, and the tower launches by itself once steps run. Spies serve where only the
// launch counts; tests of damage or fire use a real zombie. Tests that need several set-ups call
// TearDown() and SetUp() between them, after which references into the old scene must not be used.
class MissileTest : public test::DefenceTest {
protected:
    MissileTower& BuyMissileTower(float side = -1, int map = 1,
                                  const std::function<void(DataController&)>& more = nullptr) {
        return StartAndBuy<MissileTower>(7, side, map, more);
    }
    // The tower's art faces left; mirrored (negative x scale) it faces right.
    float InFront(const MissileTower& t, float d) {
        return t.transform->position().x + (t.transform->localScale.x > 0 ? -d : d);
    }
};

TEST_F(MissileTest, LevelsAndLooks) {
    MissileTower& t = BuyMissileTower();
    EXPECT_NEAR(spot(place)->transform->position().y - t.transform->position().y, 0.33f, 1e-5f);
    struct Row {
        int damage;
        float rest;
        int life, repair, next, rocket;
    };
    // Life is not a rising column: it drops from 120 to 80 at level 3 although the level costs
    // 1200. Rocket type 2 appears at level 5 alone.
    const Row rows[5] = {{70, 4.5f, 50, 450, 850, 1},
                         {100, 4.2f, 120, 700, 1200, 1},
                         {140, 3.8f, 80, 700, 1500, 1},
                         {190, 3.5f, 130, 1200, 2400, 1},
                         {250, 3.3f, 180, 2000, 0, 2}};
    for (int lvl = 1; lvl <= 5; ++lvl) {
        SCOPED_TRACE(lvl);
        if (lvl > 1) UpgradeTimes(1);
        const Row& r = rows[lvl - 1];
        EXPECT_EQ(t.level, lvl);
        EXPECT_EQ(t.damage, r.damage);
        EXPECT_FLOAT_EQ(t.timeToShoot, r.rest);
        EXPECT_EQ(t.startLife, r.life);
        EXPECT_EQ(t.life, r.life);
        EXPECT_EQ(t.fixPrice, r.repair);
        EXPECT_EQ(t.upPrice, r.next);
        EXPECT_EQ(t.type, r.rocket);
        EXPECT_EQ(t.cammo->activeSelf(), lvl >= 4);
        EXPECT_FLOAT_EQ(t.s1Obj->transform.localScale.x, lvl >= 3 ? 0.5f : 1.0f);
    }
    // The size is compared without its sign, because the sign of the x scale carries the facing.
    EXPECT_NEAR(std::fabs(t.transform->localScale.x), 1.05f, 1e-5f);
    EXPECT_EQ(t.foot->color, t.redC);
}

TEST_F(MissileTest, ExactlyThePriceIsNotEnough) {
    MissileTower& t = BuyMissileTower();
    gc().points = 850;
    TakeSounds();
    EXPECT_EQ(t.Upgrade(), 850);
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    EXPECT_EQ(t.level, 1);
    EXPECT_EQ(gc().points, 850);
    // One point above the price is the least that works, and it is what remains afterwards.
    gc().points = 851;
    EXPECT_EQ(t.Upgrade(), 1200);
    EXPECT_EQ(t.level, 2);
    EXPECT_EQ(gc().points, 1);
}

TEST_F(MissileTest, ItFacesOutwardOnBothSides) {
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        TearDown();
        SetUp();
        MissileTower& t = BuyMissileTower(side);
        // The tower is mirrored on the right side only, as its art already faces left.
        EXPECT_EQ(t.transform->localScale.x<0, side> 0);
        // The prompt's overall x scale stays positive on both sides, so its text is not mirrored
        // with the tower.
        EXPECT_GT(t.fix->transform.lossyScale().x, 0);
        Spy(InFront(t, 8));
        Steps(2);
        ASSERT_TRUE(t.bulletAccesor);
        const float vx = t.bulletAccesor->GetComponent<Rigidbody2D>()->velocity().x;
        // Left of the middle both factors are negative and on the right both are positive, so one
        // check covers both sides.
        EXPECT_GT(vx * side, 0);  // outward
        EXPECT_FLOAT_EQ(std::fabs(vx), 15);
    }
}

TEST_F(MissileTest, AZombieInRangeDrawsOneRocketPerRestEachCostingOneLife) {
    MissileTower& t = BuyMissileTower(-1, 2);
    const int xp = TowerXp(7);
    // A real zombie: the rocket and its blast are the player's, made for zombies.
    GameObject* zo = StandingZombie(InFront(t, 6));
    auto* z = zo->GetComponent<ZombieBase>();
    // Taken before any step runs, so the later difference holds both rockets and both blasts.
    const int life0 = z->life;
    Steps(2);
    EXPECT_EQ(t.life, 49);
    // Map 2 x 2 plus 5 makes 9 for a launch.
    EXPECT_EQ(TowerXp(7) - xp, 2 * 2 + 5);
    Animator* anim = t.anim.get();
    ASSERT_NE(anim, nullptr);
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Shoot2");  // the first launch
    // Stops inside the 4.5 s rest; the next 0.2 s carries the test past it to the second launch.
    Seconds(4.4);
    EXPECT_EQ(t.life, 49);  // resting
    Seconds(0.2);
    EXPECT_EQ(t.life, 48);
    Frames(1);
    // The second launch plays the other shooting state.
    EXPECT_EQ(anim->currentState(), "Shoot1");
    // Each rocket hit with its full damage and its blast with half of it again.
    EXPECT_EQ(life0 - z->life, 2 * (70 + 35));
    EXPECT_FALSE(z->onFire);
}

TEST_F(MissileTest, HeadStartPlacesItAtLevelTwoOnTheSameSpotAndFacing) {
    MissileTower& plain = BuyMissileTower(1);
    // Position and scale are copied because the first tower does not outlive TearDown().
    const Vec3 p = plain.transform->position();
    const float sx = plain.transform->localScale.x;
    TearDown();
    SetUp();
    MissileTower& t = BuyMissileTower(1, 1, [](DataController& d) { d.towerPlus[7][4] = true; });
    EXPECT_EQ(t.level, 2);
    EXPECT_EQ(t.damage, 100);
    EXPECT_FLOAT_EQ(t.transform->position().x, p.x);
    EXPECT_NEAR(t.transform->position().y, p.y + 0.03f, 1e-5f);  // level 2's growth
    EXPECT_EQ(t.transform->localScale.x < 0, sx < 0);
}

TEST_F(MissileTest, LevelFiveRocketsBurnLowerLevelsDoNot) {
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        MissileTower& t = BuyMissileTower();
        UpgradeTimes(level - 1);
        auto* z = StandingZombie(InFront(t, 5))->GetComponent<ZombieBase>();
        const int life0 = z->life;
        Seconds(0.6);
        // Without proof of a hit, the missing fire at level 4 would mean nothing.
        ASSERT_LT(z->life, life0);
        EXPECT_EQ(z->onFire, level == 5);
    }
}

TEST_F(MissileTest, AFallingMissileBlowsUpWhereItLands) {
    Start();
    CMCamera* cam = CMCamera::instance.get();
    for (bool onZombie : {false, true}) {
        SCOPED_TRACE(onZombie);
        const float x = onZombie ? -16.0f : -20.0f;
        ZombieBase* z = onZombie ? StandingZombie(x)->GetComponent<ZombieBase>() : nullptr;
        // The first pass has no zombie, so z is null and the life check further down is skipped.
        const int life0 = z ? z->life : 0;
        GameObject* m = scene().Instantiate(Templates::Get("Misile"), Vec2{x, 15}, 0);
        // The number given here comes out as the damage of the blast.
        m->GetComponent<Misile>()->Create(100);
        EXPECT_FLOAT_EQ(m->transform.rotation(), -90);
        Weak<GameObject> wm(m);
        // The limit of 200 steps turns a missile that never lands into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 200 && wm; ++i) Steps(1);
        ASSERT_FALSE(wm);
        const auto blasts = Live<Explosion>();
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0]->dg, 100);
        EXPECT_EQ(blasts[0]->tp, 0);
        EXPECT_NEAR(blasts[0]->transform->position().x, x, 0.3f);
        ASSERT_NE(cam, nullptr);
        ASSERT_NE(cam->noise(), nullptr);
        // The landing also shakes the camera, which is seen in the gains of its noise.
        EXPECT_FLOAT_EQ(cam->noise()->amplitudeGain, 1.2f);
        EXPECT_FLOAT_EQ(cam->noise()->frequencyGain, 1);
        Steps(2);  // the blast finds what it covers
        if (z) {
            // Exactly the blast's 100, so being struck by the missile itself adds no further
            // damage.
            EXPECT_EQ(life0 - z->life, 100);
        }
        // The next pass expects exactly one live explosion, so this one has to end first.
        Seconds(0.6);  // the blast is gone
    }
}

}  // namespace
}  // namespace grim
