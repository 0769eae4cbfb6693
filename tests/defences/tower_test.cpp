// The turrets: levels by kind, facing, the attack cycle, projectiles, wear, smoke, repair.
#include "defences/tower.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "defences/defence_fixture.hpp"
#include "defences/tower_bullet.hpp"
#include "platform/render/world_text.hpp"
#include "zombies/shield.hpp"

namespace grim {
namespace {

// Checks the four turret kinds through one class: a purchase on either side, then spy zombies in
// the range box to draw fire, Hit() for wear, and the avatar for repair. A shot passes from the
// turret's attack cycle to a projectile and on to the spy, which notes damage and time. Places and
// kinds are tied by an offset, as turret type 0 is tower type 2. Loops over kinds or sides rebuild
// the fixture each time, so a turret reference is valid for one pass only.
class TowerTest : public test::DefenceTest {
protected:
    // Buys turret kind `type` (0 normal .. 3 poison) on the given side.
    Tower& BuyTower(int type = 0, float side = -1, int map = 1,
                    const std::function<void(DataController&)>& more = nullptr) {
        // The shop numbers the turrets from 2 on, so the poison turret, type 3, is bought as 5.
        return StartAndBuy<Tower>(2 + type, side, map, more);
    }
    // Where a zombie stands inside the range box, `d` units in front of the turret.
    float InFront(const Tower& t, float d) {
        // A positive x scale means facing right here, the reverse of the missile tower, so the
        // signs are swapped.
        return t.transform->position().x + (t.transform->localScale.x > 0 ? d : -d);
    }
};

TEST_F(TowerTest, TheNormalTurretsLevels) {
    Tower& t = BuyTower();
    struct Row {
        int damage;
        float rest;
        int life, repair, next;
    };
    // At level 5 the rest goes back up to 0.8 s, but each attack then fires two shots.
    const Row rows[5] = {{8, 0.8f, 160, 110, 450},
                         {20, 0.7f, 200, 650, 950},
                         {35, 0.65f, 300, 750, 1700},
                         {45, 0.6f, 400, 1300, 2300},
                         {60, 0.8f, 470, 1100, 0}};
    for (int lvl = 1; lvl <= 5; ++lvl) {
        SCOPED_TRACE(lvl);
        // Read anew in each pass, so the difference belongs to this one upgrade.
        const int xp = TowerXp(2);
        if (lvl > 1) UpgradeTimes(1);
        const Row& r = rows[lvl - 1];
        EXPECT_EQ(t.level, lvl);
        EXPECT_EQ(t.damage, r.damage);
        EXPECT_FLOAT_EQ(t.timeToShoot, r.rest);
        EXPECT_EQ(t.startLife, r.life);
        EXPECT_EQ(t.life, r.life);
        EXPECT_EQ(t.fixPrice, r.repair);
        EXPECT_EQ(t.upPrice, r.next);
        EXPECT_FLOAT_EQ(t.barSize, 1 + 0.2f * static_cast<float>(lvl));
        EXPECT_FLOAT_EQ(t.lifeBar->transform.localScale.x, t.barSize);
        // The upgrade's own experience and the free repair's.
        if (lvl > 1) {
            // Going to level 2 gives 5 + 2 + 5 + 3 = 15, and going to level 5 gives 20 + 2 + 5 + 3
            // = 30.
            EXPECT_EQ(TowerXp(2) - xp, (lvl - 1) * 5 + 1 * 2 + 5 + 3);
        }
        EXPECT_EQ(t.cammo->activeSelf(), lvl >= 3);
        // The first range check is replaced by the third at level 5, so the two are not active
        // together.
        EXPECT_EQ(t.colCheck[0]->activeSelf(), lvl < 5);
        EXPECT_EQ(t.colCheck[2]->activeSelf(), lvl == 5);
        EXPECT_NEAR(std::fabs(t.transform->localScale.x), lvl >= 4 ? 1.1f : 1.0f, 1e-5f);
    }
}

TEST_F(TowerTest, TheOtherKindsCarryTheirEffects) {
    struct Case {
        int type, level;
        float slow, lasts, tick;
        int damage;
    };
    // Ice sets a speed and no tick; fire and poison have a tick and leave the slow at 0.
    const Case cases[] = {
        {1, 2, 0.7f, 1.1f, 0, 15}, {2, 3, 0, 4.2f, 0.9f, 25}, {3, 5, 0, 3.5f, 0.95f, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        Tower& t = BuyTower(c.type);
        UpgradeTimes(c.level - 1);
        EXPECT_EQ(t.type, c.type);
        EXPECT_EQ(t.damage, c.damage);
        EXPECT_FLOAT_EQ(t.slowness, c.slow);
        EXPECT_FLOAT_EQ(t.duration, c.lasts);
        EXPECT_FLOAT_EQ(t.timeBtwF, c.tick);
        EXPECT_TRUE(t.symbol->activeSelf());  // the kind's emblem
    }
}

TEST_F(TowerTest, LifeAndThriftAttachments) {
    Tower& t = BuyTower(0, -1, 1, [](DataController& d) {
        d.towerPlus[2][0] = true;
        d.towerPlus[2][6] = true;
        d.towerPlus[2][5] = true;
        d.towerPlus[2][3] = true;
        d.towerPlus[3][1] = true;  // another kind's: no effect here
    });
    // Flag 0 adds 32 to the life of 160.
    EXPECT_EQ(t.startLife, 192);
    // A sixth off: 450 - 75. The place must show the same price.
    EXPECT_EQ(t.upPrice, 375);
    EXPECT_EQ(spot(place)->upgradePrice, 375);
    // Flag 5 takes 0.1 s off the rest of 0.8 s.
    EXPECT_FLOAT_EQ(t.timeToShoot, 0.7f);
    // A fifth off: 110 - 22.
    EXPECT_EQ(t.fixPrice, 88);
    // Flags are kept per kind, so the damage flag of tower type 3 leaves this turret at 8.
    EXPECT_EQ(t.damage, 8);
}

TEST_F(TowerTest, PlacementAttachmentsStartItHigher) {
    Tower& t = BuyTower(0, 1, 1, [](DataController& d) {
        d.towerPlus[2][4] = true;
        d.towerPlus[2][7] = true;
    });
    // One level from flag 4 and two from flag 7, on top of level 1.
    EXPECT_EQ(t.level, 4);
    EXPECT_EQ(t.damage, 45);
    // Veteran and level 4 both grow it.
    EXPECT_NEAR(t.transform->localScale.x, 1.2f, 1e-5f);
    // Both axes are checked, as growth must not distort the turret; on the right side neither
    // scale is negative.
    EXPECT_NEAR(t.transform->localScale.y, 1.2f, 1e-5f);
    EXPECT_NEAR(t.transform->position().y - spot(place)->transform->position().y,
                -0.08f + 0.12f + 0.08f, 1e-5f);
}

TEST_F(TowerTest, ItFacesAwayFromTheMiddleAndShootsThatWay) {
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        TearDown();
        SetUp();
        Tower& t = BuyTower(0, side);
        EXPECT_EQ(t.transform->localScale.x > 0, side > 0);
        EXPECT_GT(t.fix->transform.lossyScale().x, 0);  // the prompt still reads forwards
        test::SpyZombie* z = Spy(InFront(t, 6));
        Steps(2);
        ASSERT_TRUE(t.bulletAccesor);
        const Vec2 v = t.bulletAccesor->GetComponent<Rigidbody2D>()->velocity();
        EXPECT_FLOAT_EQ(v.x, 50 * side);
        EXPECT_FLOAT_EQ(v.y, 0);
        // At 50 units a second the projectile covers 10 units, enough for the 6 to the zombie, and
        // the 0.8 s rest allows no second shot.
        Seconds(0.2);
        ASSERT_EQ(z->hits.size(), 1u);
        EXPECT_EQ(z->hits[0].damage, 8);
    }
}

TEST_F(TowerTest, AZombieInRangeIsShotOncePerRestWhileItStays) {
    Tower& t = BuyTower(0, -1, 2);
    const int xp = TowerXp(2);
    test::SpyZombie* z = Spy(InFront(t, 5));
    // Ends before the sixth shot, which would come at about 4 s.
    Seconds(3.9);
    // At 0, 0.8, 1.6, 2.4 and 3.2 s (each rest, plus the step that sees it again).
    ASSERT_EQ(z->hits.size(), 5u);
    for (size_t i = 1; i < z->hits.size(); ++i)
        EXPECT_NEAR(z->hits[i].at - z->hits[i - 1].at, 0.8, 0.05);
    EXPECT_EQ(TowerXp(2) - xp, static_cast<int>(z->hits.size()) * (2 + 2));
    // An attack costs the turret 2 life, so five of them leave 150.
    EXPECT_EQ(t.life, 160 - 2 * static_cast<int>(z->hits.size()));
    // Gone from the range: no more shots.
    z->transform->SetPosition(Vec2{InFront(t, 30), 0.02f});
    // Lets the change of range and a projectile still in flight settle before the count is taken;
    // the 2 s after it would hold two more shots.
    Seconds(0.1);
    const size_t n = z->hits.size();
    Seconds(2);
    EXPECT_EQ(z->hits.size(), n);
}

TEST_F(TowerTest, AtLevelFiveTwoShotsAPartOfOneAttack) {
    Tower& t = BuyTower();
    UpgradeTimes(4);
    ASSERT_EQ(t.level, 5);
    test::SpyZombie* z = Spy(InFront(t, 4));
    Seconds(0.3);
    ASSERT_EQ(z->hits.size(), 2u);
    EXPECT_NEAR(z->hits[1].at - z->hits[0].at, 0.17, 0.025);
    EXPECT_EQ(z->hits[0].damage, 60);
    // The two shots count as one attack, so the wear is 2 and not 4.
    EXPECT_EQ(t.life, 470 - 2);
}

TEST_F(TowerTest, HitsByKind) {
    struct Case {
        int type;
        bool slowed, burning, poisoned;
    };
    for (const Case c : {Case{0, false, false, false}, Case{1, true, false, false},
                         Case{2, false, true, false}, Case{3, false, false, true}}) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        Tower& t = BuyTower(c.type);
        test::SpyZombie* z = Spy(InFront(t, 4));
        Seconds(0.15);
        ASSERT_GE(z->hits.size(), 1u);  // the hit, and maybe a first burn tick
        // Only the first entry is the projectile's own hit; later ones may come from burning.
        EXPECT_EQ(z->hits[0].damage, t.damage);
        // A spy walks at 2, so any other speed shows a slow.
        EXPECT_EQ(z->speed != 2, c.slowed);
        if (c.slowed) {
            EXPECT_FLOAT_EQ(z->speed, 0.8f);
        }
        EXPECT_EQ(z->onFire, c.burning);
        EXPECT_EQ(z->IsInvoking("Poison"), c.poisoned);
        if (c.poisoned) {
            // The poison damage is separate from the turret's hit damage.
            EXPECT_EQ(z->posionD, 12);
        }
        // Each kind except the normal one tints the zombie and leaves the removal of the colour
        // pending.
        EXPECT_EQ(z->IsInvoking("RemoveColor"), c.type != 0);
    }
}

TEST_F(TowerTest, AProjectileChipsAShieldAndFliesOn) {
    Tower& t = BuyTower();
    GameObject* sh = scene().CreateObject("Shield");
    sh->tag = "Shield";
    sh->layer = layers::kEnemy;
    sh->transform.localPosition = {InFront(t, 3), 1.1f, 0};
    sh->AddComponent<BoxCollider2D>()->size = {0.35f, 1.9f};
    auto* shield = sh->AddComponent<Shield>();
    // The shield gets a step to set itself up before its life is read.
    Steps(1);
    const int before = shield->life;
    test::SpyZombie* z = Spy(InFront(t, 6));
    Seconds(0.3);
    EXPECT_EQ(before - shield->life, 8);
    // The 0.3 s is shorter than the rest, so the same projectile that took 8 off the shield also
    // reached the zombie behind it.
    EXPECT_EQ(z->hits.size(), 1u);
}

TEST_F(TowerTest, AProjectileStopsAtTheGroundOrAfterTwoSeconds) {
    Start();
    const Template& b = Templates::Get("TowerBullet");
    // Fired into the ground: gone without hurting anyone.
    GameObject* down = scene().Instantiate(b, Vec2{-20, 0.5f}, 0);
    down->GetComponent<TowerBullet>()->Create(0, 1, 8);
    // Set after Create() so that the downward flight is what remains.
    down->GetComponent<Rigidbody2D>()->SetVelocity({0, -50});
    Weak<GameObject> wd(down);
    Steps(3);
    EXPECT_FALSE(wd);
    // Fired over the walls, at nothing: gone after 2 s.
    GameObject* up = scene().Instantiate(b, Vec2{-20, 30}, 0);
    up->GetComponent<TowerBullet>()->Create(0, -1, 8);
    Weak<GameObject> wu(up);
    // Still there at 1.9 s and gone by 2.1 s, which brackets the 2 s lifetime.
    Seconds(1.9);
    EXPECT_TRUE(wu);
    Seconds(0.2);
    EXPECT_FALSE(wu);
}

TEST_F(TowerTest, WearSmokeAndRepair) {
    Tower& t = BuyTower(0, -1, 2);
    // 79 leaves 81, one point above half, so there is no smoke yet.
    t.Hit(79);
    EXPECT_FALSE(t.smokeAccesor);
    t.Hit(1);  // 80 = 160 / 2
    ASSERT_TRUE(t.smokeAccesor);
    // As a child of the turret, the smoke goes wherever the turret does and ends with it.
    EXPECT_EQ(t.smokeAccesor->parent(), t.gameObject);
    // Half the life leaves half the bar: 1.2 - 0.6.
    EXPECT_NEAR(t.lifeBar->transform.localScale.x, 1.2f - 1.2f * 80 / 160, 1e-4f);
    // A zombie walking into it costs 5.
    test::SpyZombie* z = Spy(t.transform->position().x);
    EXPECT_EQ(t.life, 75);
    scene().Destroy(z->gameObject);
    // The avatar comes, the prompt shows the price, a touch repairs.
    MoveAvatarTo(t.transform->position().x);
    ASSERT_TRUE(t.canFix);
    EXPECT_EQ(t.fix->GetComponent<WorldText>()->text, "110");
    // Exactly the repair price is accepted.
    gc().points = 110;
    const int xp = TowerXp(2);
    engine().TouchWorld(t.transform->position().xy() + Vec2{0, 0.6f});
    Frames(1);
    EXPECT_EQ(t.life, 160);
    EXPECT_EQ(gc().points, 0);
    EXPECT_EQ(TowerXp(2) - xp, 3);
    EXPECT_FALSE(t.smokeAccesor);
    // The handle is already empty after the repair; the extra frame lets the smoke object itself
    // leave the scene.
    Frames(1);
    EXPECT_EQ(scene().Find("TowerSmoke"), nullptr);
    // Smoke comes back with later damage.
    t.Hit(100);
    // 160 - 100 is below half again, so the repair must have left the turret able to make new
    // smoke.
    EXPECT_TRUE(t.smokeAccesor);
}

TEST_F(TowerTest, DestroyedByWearItFreesItsPlaceAFifthOfASecondLater) {
    Tower& t = BuyTower();
    Weak<GameObject> o(t.gameObject);
    t.Hit(t.life);
    Seconds(0.1);
    EXPECT_TRUE(o);
    // During the delay the place still counts as taken, so nothing else can be expected there yet.
    EXPECT_EQ(spot(place)->towerType, 2);
    Seconds(0.15);
    EXPECT_FALSE(o);
    EXPECT_EQ(spot(place)->towerType, 1000);
}

TEST_F(TowerTest, SoldItGoesAtOnce) {
    Tower& t = BuyTower();
    Weak<GameObject> o(t.gameObject);
    // The sale concerns the place the player stands at, so this has to come first.
    StandAt(place);
    const int points = gc().points;
    gc().Sell();
    EXPECT_EQ(gc().points - points, 150);
    EXPECT_EQ(spot(place)->towerType, 1000);
    // One frame is enough after a sale; the delay of a turret destroyed by wear does not apply.
    Frames(1);
    EXPECT_FALSE(o);
}

}  // namespace
}  // namespace grim
