// The mine: levels, the strict price rule, the fuse and its one blast.
#include "defences/mine.hpp"

#include <gtest/gtest.h>

#include "defences/defence_fixture.hpp"
#include "player/explosion.hpp"

namespace grim {
namespace {

// Checks the mine from purchase to blast: its level numbers are read from the mine, then a spy
// zombie sets it off and the same numbers are looked for on the explosion it leaves. The mine is
// gone after the blast, so tests that go that far watch it through a weak handle or look at the
// explosion alone. Blasts() lists the explosions alive at the moment of the call.
class MineTest : public test::DefenceTest {
protected:
    Mine& BuyMine(int map = 1, const std::function<void(DataController&)>& more = nullptr) {
        return StartAndBuy<Mine>(6, -1, map, more);
    }
    std::vector<Explosion*> Blasts() { return Live<Explosion>(); }
};

TEST_F(MineTest, LevelsAndTheirBlasts) {
    Mine& m = BuyMine();
    EXPECT_NEAR(spot(place)->transform->position().y - m.transform->localPosition.y, 0.98f, 1e-5f);
    struct Row {
        int damage, type;
        float burn, tick;
        int next;
    };
    // Burning starts at level 3, where the type becomes 2; below that both burn times are 0.
    const Row rows[5] = {{50, 1, 0, 0, 40},
                         {75, 1, 0, 0, 60},
                         {100, 2, 4, 1, 85},
                         {140, 2, 4.5f, 0.8f, 120},
                         {200, 2, 4.8f, 0.7f, 0}};
    for (int lvl = 1; lvl <= 5; ++lvl) {
        SCOPED_TRACE(lvl);
        if (lvl > 1) UpgradeTimes(1);
        const Row& r = rows[lvl - 1];
        EXPECT_EQ(m.level, lvl);
        EXPECT_EQ(m.damage, r.damage);
        EXPECT_EQ(m.type, r.type);
        EXPECT_FLOAT_EQ(m.duration, r.burn);
        EXPECT_FLOAT_EQ(m.timeBTW, r.tick);
        EXPECT_EQ(m.upPrice, r.next);
    }
    // The two growth steps add up to a scale of 1.11.
    EXPECT_FLOAT_EQ(m.transform->localScale.x, 1 + 0.05f + 0.06f);
    EXPECT_TRUE(m.cammo->activeSelf());
}

TEST_F(MineTest, AnUpgradeNeedsStrictlyMorePointsThanItsPrice) {
    Mine& m = BuyMine();
    UpgradeTimes(1);
    ASSERT_EQ(m.level, 2);
    // The order matters: 60 points must be refused at level 2 so that 61 can then buy level 3.
    for (const auto& [points, reached] : {std::pair{60, 2}, std::pair{61, 3}}) {
        gc().points = points;
        m.Upgrade();
        EXPECT_EQ(m.level, reached) << points;
    }
    gc().points = 85;
    TakeSounds();
    EXPECT_EQ(m.Upgrade(), 85);
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    EXPECT_EQ(m.level, 3);
    // A refusal takes nothing, even when the points equal the price.
    EXPECT_EQ(gc().points, 85);
}

TEST_F(MineTest, BothPlacementAttachmentsMakeALevelFourMineWithABurningBlast) {
    Mine& m = BuyMine(2, [](DataController& d) {
        d.towerPlus[6][4] = true;
        d.towerPlus[6][7] = true;
    });
    // Flag 4 adds one level and flag 7 two, so a new mine starts at 1 + 1 + 2 = 4.
    EXPECT_EQ(m.level, 4);
    EXPECT_EQ(m.damage, 140);
    EXPECT_FLOAT_EQ(m.transform->localScale.x, 1 + 0.05f + 0.06f);
    const int xp = TowerXp(6);
    Spy(PlaceX() + 0.2f);
    // Long enough for the 0.4 s fuse, and short enough that the 4.5 s blast is still there to
    // inspect.
    Seconds(0.5);
    const std::vector<Explosion*> blasts = Blasts();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->dg, 140);
    EXPECT_EQ(blasts[0]->tp, 2);
    EXPECT_FLOAT_EQ(blasts[0]->time, 4.5f);
    EXPECT_FLOAT_EQ(blasts[0]->timeBTW, 0.8f);
    // Map 2 x 2, 20 for the blast and 10 for burning make 34.
    EXPECT_EQ(TowerXp(6) - xp, 2 * 2 + 20 + 10);
}

TEST_F(MineTest, ItGoesOffOnceFourTenthsAfterAZombieStepsOnIt) {
    Mine& m = BuyMine();
    Weak<GameObject> mine(m.gameObject);
    const int xp = TowerXp(6);
    Spy(PlaceX());
    // A second visitor during the fuse must not cause a second blast.
    Spy(PlaceX() + 0.1f, "Boss");
    Seconds(0.3);
    EXPECT_TRUE(mine);
    EXPECT_TRUE(Blasts().empty());
    // The total is now 0.45 s, just past the fuse.
    Seconds(0.15);
    EXPECT_FALSE(mine);
    const std::vector<Explosion*> blasts = Blasts();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->dg, 50);
    EXPECT_EQ(blasts[0]->tp, 1);
    EXPECT_EQ(TowerXp(6) - xp, 1 * 2 + 20);  // below level 3: no burning bonus
    EXPECT_EQ(spot(place)->towerType, 1000);
}

TEST_F(MineTest, SellingFreesThePlace) {
    BuyMine();
    StandAt(place);
    const int points = gc().points;
    gc().Sell();
    EXPECT_EQ(gc().points - points, 20);
    EXPECT_EQ(spot(place)->towerType, 1000);
    // The place is free at once, but its towers entry is checked after a frame has passed.
    Frames(1);
    EXPECT_EQ(gc().towers[static_cast<size_t>(place)].get(), nullptr);
}

}  // namespace
}  // namespace grim
