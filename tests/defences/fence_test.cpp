// The fence: levels, blows, breaking, repair by touch, and what it stops.
#include "defences/fence.hpp"

#include <gtest/gtest.h>

#include "defences/defence_fixture.hpp"
#include "platform/ui/input.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/world_text.hpp"
#include "zombies/enemy.hpp"

namespace grim {
namespace {

// Checks the fence through the running game: a purchase puts one on a place, then hand blows,
// upgrades, touches and avatar moves act on it. Results are read from the fence's own fields, from
// the player's points, the tower experience total and the state of the place. In() and Out() give
// the two ends of a blow, so they must stay on either side of the fence's trigger. Experience is
// compared as a difference, since the total may not start at zero.
class FenceTest : public test::DefenceTest {
protected:
    Fence& BuyFence(int map = 1, const std::function<void(DataController&)>& more = nullptr) {
        return StartAndBuy<Fence>(0, -1, map, more);
    }
    // A point inside the fence's trigger, and one well away from it.
    Vec2 In() { return {PlaceX(), 1.0f}; }
    Vec2 Out() { return {PlaceX(), 6.0f}; }
};

TEST_F(FenceTest, LevelsLifeRepairPriceAndGrowth) {
    Fence& f = BuyFence();
    struct Row {
        int life, repair, next;
        float scale;
    };
    // Indexed by level - 1. The last column is the price of the next level, so it is 0 at level 5,
    // where none is left.
    const Row rows[5] = {{15, 50, 180, 1},
                         {40, 120, 300, 1},
                         {75, 230, 500, 1.1f},
                         {125, 250, 750, 1.1f},
                         {200, 400, 0, 1.2f}};
    const float y1 = f.transform->localPosition.y;
    for (int lvl = 1; lvl <= 5; ++lvl) {
        SCOPED_TRACE(lvl);
        // Level 1 is what the purchase itself gives, so the first pass checks without upgrading.
        if (lvl > 1) UpgradeTimes(1);
        const Row& r = rows[lvl - 1];
        EXPECT_EQ(f.level, lvl);
        EXPECT_EQ(f.startLife, r.life);
        EXPECT_EQ(f.life, r.life);  // every upgrade ends with a full repair
        EXPECT_EQ(f.fixPrice, r.repair);
        EXPECT_EQ(f.upPrice, r.next);
        EXPECT_EQ(spot(place)->upgradePrice, r.next);
        EXPECT_FLOAT_EQ(f.transform->localScale.x, r.scale);
        EXPECT_FLOAT_EQ(f.transform->localScale.y, r.scale);
    }
    // The growth lifts the fence by 0.23 over the four upgrades. It is measured from y1, so the
    // height of the place does not matter.
    EXPECT_NEAR(f.transform->localPosition.y - y1, 0.13f + 0.1f, 1e-5f);
}

TEST_F(FenceTest, ItBreaksAfterFifteenBlowsEachWorthExperience) {
    Fence& f = BuyFence(3);
    // The hand starts outside and one step runs before the first blow, so that each blow enters
    // the trigger from outside.
    GameObject* hand = Hand(Out());
    Steps(1);
    const int xp = TowerXp(0);
    for (int i = 0; i < 14; ++i) Blow(hand, In(), Out());
    EXPECT_EQ(f.life, 1);
    // A blow earns the map number plus 2: on map 3 that is 5, so 14 blows give 70.
    EXPECT_EQ(TowerXp(0) - xp, 14 * (3 + 2));
    EXPECT_FALSE(f.fenceOut->activeSelf());
    Blow(hand, In(), Out());
    EXPECT_EQ(f.life, 0);
    EXPECT_TRUE(f.fenceOut->activeSelf());
    GameObject* o = f.gameObject;
    // Breaking has two stages. At life 0 fenceOut shows at once, while the object and its place
    // stay as they are; by 0.25 s in all (0.1 + 0.15) the place reads 1000, the value of an empty
    // one, and its towers entry is null.
    Seconds(0.1);
    EXPECT_FALSE(o->destroyed());
    EXPECT_EQ(spot(place)->towerType, 0);
    Seconds(0.15);
    EXPECT_EQ(spot(place)->towerType, 1000);
    EXPECT_EQ(gc().towers[static_cast<size_t>(place)].get(), nullptr);
}

TEST_F(FenceTest, OnlyAZombiesHandWearsIt) {
    Fence& f = BuyFence();
    // These three make the same movement as the real hand, so the tag alone decides whether life
    // drops.
    for (const char* tag : {"Enemy", "Boss", "Untagged"}) {
        GameObject* h = Hand(Out(), tag);
        Steps(1);
        Blow(h, In(), Out());
        scene().Destroy(h);
    }
    EXPECT_EQ(f.life, 15);
    Blow(Hand(Out()), In(), Out());
    EXPECT_EQ(f.life, 14);
}

TEST_F(FenceTest, ItLooksBrokenAtHalfLifeAndWholeAgainWhenRepaired) {
    Start();
    // Stand-in pictures, so that the look can be told apart without the generated art.
    Sprite s[6];
    GameObject* o = scene().Instantiate(Templates::Get("Fence"), Vec2{-5.5f, 0.6f}, 0);
    auto* f = o->GetComponent<Fence>();
    f->fenceNormal = &s[0];
    f->fenceNormalB = &s[1];
    Frames(1);
    gc().points = 0;
    // With no points at all the first Upgrade() still reaches level 1, so a fence set up without
    // the shop needs no payment.
    f->Upgrade();
    ASSERT_EQ(f->level, 1);
    SpriteRenderer* sr = f->sr.get();
    EXPECT_EQ(sr->sprite, &s[0]);
    GameObject* hand = Hand({-5.5f, 6});
    Steps(1);
    for (int i = 0; i < 7; ++i) Blow(hand, {-5.5f, 1}, {-5.5f, 6});
    EXPECT_EQ(sr->sprite, &s[0]);  // 8 of 15 left
    Blow(hand, {-5.5f, 1}, {-5.5f, 6});
    EXPECT_EQ(sr->sprite, &s[1]);  // 7 = 15 / 2
    // Exactly the repair price is enough and leaves 0 points.
    gc().points = 50;
    f->Fix(f->fixPrice);
    EXPECT_EQ(sr->sprite, &s[0]);
    EXPECT_EQ(f->life, 15);
    EXPECT_EQ(gc().points, 0);
}

TEST_F(FenceTest, TheAvatarRepairsItByTouchingIt) {
    Fence& f = BuyFence(2);
    GameObject* hand = Hand(Out());
    Steps(1);
    for (int i = 0; i < 5; ++i) Blow(hand, In(), Out());
    const float shrunk = f.lifeBar->transform.localScale.x;
    // The bar loses barSize / 15 per life point, so after five blows two thirds of it remain.
    EXPECT_NEAR(shrunk, f.barSize - 5 * f.barSize / 15, 1e-4f);
    // The avatar arrives: the prompt shows the price and the label.
    MoveAvatarTo(PlaceX());
    ASSERT_TRUE(f.canFix);
    ASSERT_TRUE(f.fix->activeSelf());
    EXPECT_EQ(f.fix->GetComponent<WorldText>()->text, "50");
    EXPECT_EQ(f.fix->transform.GetChild(1)->gameObject()->GetComponent<WorldText>()->text, "Fix");
    // Too few points, or the pause menu open: nothing happens and the prompt stays.
    gc().points = 49;
    engine().TouchWorld(In());
    Frames(1);
    EXPECT_EQ(f.life, 10);
    gc().points = 50;
    gc().pause = true;
    // Calling the handler directly shows that the pause is respected behind the touch, even with
    // enough points.
    f.OnMouseDown();
    EXPECT_EQ(f.life, 10);
    EXPECT_TRUE(f.canFix);
    gc().pause = false;
    const int xp = TowerXp(0);
    // Drops the sounds noted so far, so that the later check sees the repair's sound alone.
    TakeSounds();
    engine().TouchWorld(In());
    Frames(1);
    EXPECT_EQ(f.life, 15);
    EXPECT_EQ(gc().points, 0);
    EXPECT_EQ(TowerXp(0) - xp, 3);
    EXPECT_EQ(TakeSounds(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(f.lifeBar->transform.localScale.x, f.barSize);
    EXPECT_FLOAT_EQ(f.lifeBar->transform.localScale.y, 0.1f);
    EXPECT_FALSE(f.fix->activeSelf());
    // A whole fence closes its prompt even though the avatar is still standing there.
    EXPECT_FALSE(f.canFix);
    // Damaged again with the avatar leaving: the prompt goes 0.2 s after it left.
    Blow(hand, In(), Out());
    // The repair closed the prompt, so the avatar steps away and comes back to open it for the new
    // damage.
    MoveAvatarTo(PlaceX() + 4);
    MoveAvatarTo(PlaceX());
    EXPECT_TRUE(f.canFix);
    MoveAvatarTo(PlaceX() + 4);
    Seconds(0.1);
    EXPECT_TRUE(f.fix->activeSelf());
    Seconds(0.15);
    EXPECT_FALSE(f.fix->activeSelf());
}

TEST_F(FenceTest, UpgradeThresholdsAndTheDoubleRepairOfLevelThree) {
    Fence& f = BuyFence(2);
    // Upgrade() is called directly in this test, so the shop's current place is set by hand.
    gc().shopNumber = place;
    gc().points = 179;
    TakeSounds();
    // A refused upgrade returns the unchanged price and plays sound 1; a successful one returns
    // the price of the level after.
    EXPECT_EQ(f.Upgrade(), 180);
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    EXPECT_EQ(f.level, 1);
    // Exactly the price buys the fence's upgrade, whereas the mine and the missile tower want one
    // point more.
    gc().points = 180;
    int xp = TowerXp(0);
    EXPECT_EQ(f.Upgrade(), 300);
    EXPECT_EQ(f.level, 2);
    EXPECT_EQ(gc().points, 0);
    // Old level x 5, map x 2 and 4 make 13 on map 2; the free repair adds 3, so 16.
    EXPECT_EQ(TowerXp(0) - xp, (1 * 5 + 2 * 2 + 4) + 3);
    gc().points = 300;
    xp = TowerXp(0);
    f.Upgrade();
    EXPECT_EQ(f.level, 3);
    // 10 + 4 + 4 is 18, and level 3 repairs twice for 3 each, so 24.
    EXPECT_EQ(TowerXp(0) - xp, (2 * 5 + 2 * 2 + 4) + 3 + 3);
}

TEST_F(FenceTest, Attachments) {
    struct Case {
        int attachment;
        int level, startLife, fixPrice, upPrice;
    };
    const Case cases[] = {
        {0, 1, 15 + 5, 50, 180},  // life: + level x 5
        {3, 1, 15, 40, 180},      // repair: - price / 5
        {6, 1, 15, 50, 150},      // thrift: - price / 6
        {4, 2, 40, 120, 300},     // head-start: placed one level higher
        {7, 3, 75, 230, 500},     // veteran: two levels higher
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attachment);
        // The flags must be in place before the purchase and must not carry over to the next case,
        // so each case gets a fresh fixture.
        TearDown();
        SetUp();
        Fence& f = BuyFence(1, [&](DataController& d) {
            d.towerPlus[0][static_cast<size_t>(c.attachment)] = true;
        });
        EXPECT_EQ(f.level, c.level);
        EXPECT_EQ(f.startLife, c.startLife);
        EXPECT_EQ(f.life, c.startLife);
        EXPECT_EQ(f.fixPrice, c.fixPrice);
        EXPECT_EQ(f.upPrice, c.upPrice);
    }
}

TEST_F(FenceTest, ItStopsZombiesButNotTheAvatar) {
    Fence& f = BuyFence();
    const float x = PlaceX();  // left of the totem: zombies come from further left
    GameObject* z = scene().Instantiate(Templates::Get("Zombie"), Vec2{x - 3, 0.05f}, 0);
    Seconds(3);
    ASSERT_FALSE(z->destroyed());
    EXPECT_LT(z->transform.position().x, x);  // held on its side of the fence
    const auto& fired = z->GetComponent<Enemy>()->triggersFired();
    // The trigger proves that the zombie attacked the fence, not just that it stopped short of it.
    EXPECT_NE(std::find(fired.begin(), fired.end(), "Attack"), fired.end());
    (void)f;
    // The avatar walks through.
    GameObject* a = avatar();
    a->transform.SetPosition(Vec2{x + 1.5f, a->transform.position().y});
    Input::horizontal = -1;
    Steps(25);
    // The input value is shared by the whole program, so it is put back to rest before anything
    // else reads it.
    Input::horizontal = 0;
    EXPECT_LT(a->transform.position().x, x - 0.5f);
}

}  // namespace
}  // namespace grim
