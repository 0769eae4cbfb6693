// The spikes: levels, the damage area driven by their animation, wear, breaking.
#include "defences/spikes.hpp"

#include <gtest/gtest.h>

#include "defences/defence_fixture.hpp"
#include "platform/animation/animator.hpp"

namespace grim {
namespace {

// Checks the spikes by putting spy zombies on them and reading what each spy recorded: damage,
// time and its own speed at the moment of the hit. Damage repeats with the animation cycle, while
// wear is counted once when an ordinary zombie steps on. The tests therefore check hits and life
// separately. Repair goes through the same avatar, prompt and touch path as the fence's.
class SpikesTest : public test::DefenceTest {
protected:
    Spikes& BuySpikes(int map = 1, const std::function<void(DataController&)>& more = nullptr) {
        return StartAndBuy<Spikes>(1, -1, map, more);
    }
};

TEST_F(SpikesTest, LevelsAndTheirNumbers) {
    Spikes& s = BuySpikes();
    struct Row {
        int life, damage;
        float slow, slowFor, anim;
        int repair, next;
        float scaleX, scaleY;
    };
    // Indexed by level - 1. The slow column is a walking speed, not a factor, so smaller means
    // slower.
    const Row rows[5] = {{50, 8, 0.85f, 0.8f, 1, 90, 300, 1, 1},
                         {90, 18, 0.8f, 0.85f, 1.15f, 250, 600, 1, 1},
                         {130, 25, 0.75f, 0.9f, 1.3f, 420, 1000, 1.2f, 1.1f},
                         {200, 40, 0.7f, 0.95f, 1.5f, 650, 1700, 1.2f, 1.1f},
                         {300, 60, 0.6f, 1.0f, 1.6f, 800, 0, 1.5f, 1.1f}};
    const float y1 = s.transform->localPosition.y;
    EXPECT_NEAR(y1 - spot(place)->transform->position().y, 0.24f, 1e-5f);
    for (int lvl = 1; lvl <= 5; ++lvl) {
        SCOPED_TRACE(lvl);
        if (lvl > 1) UpgradeTimes(1);
        const Row& r = rows[lvl - 1];
        EXPECT_EQ(s.level, lvl);
        EXPECT_EQ(s.startLife, r.life);
        EXPECT_EQ(s.life, r.life);
        EXPECT_EQ(s.damage, r.damage);
        EXPECT_FLOAT_EQ(s.slow, r.slow);
        EXPECT_FLOAT_EQ(s.sDuration, r.slowFor);
        EXPECT_FLOAT_EQ(s.anim->speed, r.anim);
        EXPECT_EQ(s.fixPrice, r.repair);
        EXPECT_EQ(s.upPrice, r.next);
        EXPECT_FLOAT_EQ(s.transform->localScale.x, r.scaleX);
        EXPECT_FLOAT_EQ(s.transform->localScale.y, r.scaleY);
    }
    EXPECT_NEAR(s.transform->localPosition.y - y1, 0.12f, 1e-5f);
    // The prompt narrows to 0.6 while the spikes widen to 1.5, by the same 0.2 and 0.3 growth
    // steps but with 0.1 taken off in the first.
    EXPECT_FLOAT_EQ(s.fix->transform.localScale.x, 1 - 0.1f - 0.3f);
}

TEST_F(SpikesTest, AttachmentsOnTopOfTheLevel) {
    Spikes& s = BuySpikes(1, [](DataController& d) {
        d.towerPlus[1][0] = true;  // life + level x 10
        d.towerPlus[1][1] = true;  // damage + damage / 4
        d.towerPlus[1][5] = true;  // animation + 0.1
    });
    EXPECT_EQ(s.startLife, 60);
    EXPECT_EQ(s.damage, 10);
    EXPECT_FLOAT_EQ(s.anim->speed, 1.1f);
    UpgradeTimes(1);
    EXPECT_EQ(s.startLife, 110);
    // The quarter is a whole number: 18 / 4 gives 4, so 22. Life is 90 + 2 x 10 = 110.
    EXPECT_EQ(s.damage, 22);
}

TEST_F(SpikesTest, AZombieOnThemIsSlowedThenHurtEveryStab) {
    Spikes& s = BuySpikes(3);
    const int xp = TowerXp(1);
    test::SpyZombie* z = Spy(PlaceX());
    Seconds(3);
    // The animation lets the damage area find the zombie once per cycle of one second.
    ASSERT_GE(z->hits.size(), 3u);
    // Three seconds hold three or four stabs, depending on where in the cycle the zombie arrived.
    EXPECT_LE(z->hits.size(), 4u);
    for (const auto& h : z->hits) {
        EXPECT_EQ(h.damage, 8);
        EXPECT_EQ(h.force, 0);
        EXPECT_FLOAT_EQ(h.speed, 0.85f);  // already slowed when hurt
    }
    for (size_t i = 1; i < z->hits.size(); ++i)
        EXPECT_NEAR(z->hits[i].at - z->hits[i - 1].at, 1.0, 0.05);
    // Each stab earns the map number plus 2, here 5.
    EXPECT_EQ(TowerXp(1) - xp, static_cast<int>(z->hits.size()) * (3 + 2));
    // It wore the spikes once, when it stepped on.
    EXPECT_EQ(s.life, 49);
    // The slow wears off after 0.8 s off the spikes.
    z->transform->SetPosition(Vec2{PlaceX() - 6, 0.02f});
    Seconds(1);
    // 2 is the spy's own walking speed, given back once the slow has ended.
    EXPECT_FLOAT_EQ(z->speed, 2);
}

TEST_F(SpikesTest, OnlyOrdinaryZombiesWearThemBossesAreHurtAndSlowed) {
    Spikes& s = BuySpikes();
    test::SpyZombie* boss = Spy(PlaceX(), "Boss");
    Seconds(1.2);
    EXPECT_FALSE(boss->hits.empty());
    EXPECT_FLOAT_EQ(boss->speed, 0.85f);
    // The boss has been stabbed by now, yet life is still full; the ordinary zombie below costs
    // one point within a step.
    EXPECT_EQ(s.life, 50);
    test::SpyZombie* z = Spy(PlaceX());
    Steps(1);
    EXPECT_EQ(s.life, 49);
    (void)z;
}

TEST_F(SpikesTest, WornOutTheyBreakAtOnceAndLookBrokenFromHalfLife) {
    Spikes& s = BuySpikes();
    Weak<GameObject> o(s.gameObject);
    for (int i = 0; i < 49; ++i) {
        test::SpyZombie* z = Spy(PlaceX());
        // Removing each zombie makes the next one a new arrival, and it is arrivals that wear the
        // spikes: 49 of them leave 1 of 50.
        scene().Destroy(z->gameObject);
    }
    EXPECT_EQ(s.life, 1);
    EXPECT_NEAR(s.lifeBar->transform.localScale.x, s.barSize / 50, 1e-4f);
    Spy(PlaceX());
    // Unlike the fence, there is no delay between life 0 and the object's end, so only the weak
    // handle may be asked.
    EXPECT_FALSE(o);  // gone within the step
    EXPECT_EQ(spot(place)->towerType, 1000);
}

TEST_F(SpikesTest, RepairedByTouchingLikeTheFence) {
    Spikes& s = BuySpikes(2);
    // Life is lowered directly, so the prompt has to open from the life found when the avatar
    // arrives.
    s.life = 20;
    MoveAvatarTo(PlaceX());
    ASSERT_TRUE(s.canFix);
    gc().points = 90;
    const int xp = TowerXp(1);
    engine().TouchWorld({PlaceX(), 0.3f});
    Frames(1);
    EXPECT_EQ(s.life, 50);
    EXPECT_EQ(gc().points, 0);
    EXPECT_EQ(TowerXp(1) - xp, 3);
    // The spikes' life bar is half as high as the fence's 0.1.
    EXPECT_FLOAT_EQ(s.lifeBar->transform.localScale.y, 0.05f);
}

}  // namespace
}  // namespace grim
