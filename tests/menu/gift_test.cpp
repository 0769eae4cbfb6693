/*
 * Tests the menu's gift button: the two-hour wait between gifts, the videos that shorten it, and
 * the prizes. A test writes giftTime and plusGiftTime into the record as tick stamps relative to
 * Now(), opens the menu, and then moves LocalClock by hand, running a frame before it reads the
 * button's texts again. Prizes show as a change in Total(), refusals as an error sound.
 */
#include <gtest/gtest.h>

#include <map>

#include "menu/gift_controller.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_fixture.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_text.hpp"
#include "services/ad_manager.hpp"

namespace grim::test {
namespace {

constexpr int64_t kSecond = LocalClock::kTicksPerSecond;
constexpr int64_t kMinute = 60 * kSecond;

class GiftTest : public MenuTest {
protected:
    GiftController& Gift(int level, const std::function<void(DataController&)>& edit = {}) {
        Open([&](DataController& d) {
            d.level = level;
            if (edit) edit(d);
        });
        Frames(1);
        // The button's object is inactive at level 0, so its component may not have woken.
        return *MenuController::instance->gift->GetComponent<GiftController>();
    }
    static uint64_t Now() { return static_cast<uint64_t>(LocalClock::NowTicks()); }
    // The shortening video asked for and watched to the end.
    void Shorten(GiftController& g) {
        // The press asks for one video and leaves reward type 2 pending; the wait is shortened
        // only once the ad manager reports the reward, which is done by hand here.
        const int before = videos;
        g.OnOpen();
        ASSERT_EQ(videos, before + 1);
        ASSERT_EQ(data().rewardType, 2);
        ADManager::instance->HandleOnAdRewarded("", 1);
    }
    // The weights let one number show the prizes: 25 coins add 25, three of chest[0] add 3000 and
    // one of chest[1] adds 100000. chest[2] is not counted.
    int Total() const {
        const DataController& d = *DataController::instance;
        return d.coins + 1000 * d.chest[0] + 100000 * d.chest[1];
    }
    static std::string Text(const Weak<UiText>& t) { return t ? t->text : "<none>"; }
};

TEST_F(GiftTest, ANewSaveHasItsGiftReadyFromLevelOne) {
    GiftController& g = Gift(1, [](DataController& d) { d.coins = 0; });
    EXPECT_TRUE(Active(MenuController::instance->gift));
    EXPECT_TRUE(g.ready);
    EXPECT_EQ(Text(g.timerText), "Ready");
    EXPECT_TRUE(Active(g.readyBadge));
    EXPECT_FALSE(Active(g.videoHint));
    const int before = Total();
    g.OnOpen();
    Seconds(1.9);
    EXPECT_EQ(Total(), before);  // the box opens for two seconds first
    Seconds(0.2);
    EXPECT_GT(Total(), before) << "at level 1 every draw gives something";
    EXPECT_FALSE(g.ready);
    EXPECT_EQ(Saved().giftTime, Now());
    Frames(1);
    EXPECT_FALSE(Active(g.readyBadge));
    EXPECT_TRUE(Active(g.videoHint));
    EXPECT_EQ(Played("Sounds/giftOpen"), 1u);
    const bool anyDisplay = Active(g.coins) || Active(g.chest1) || Active(g.chest2);
    EXPECT_TRUE(anyDisplay);
    // With the clock still at the stamp the text would be a full 2:00:00. A fiftieth of a second
    // later 7199.98 seconds remain, shown cut down to 1:59:59.
    LocalClock::Advance(kSecond / 50);
    Frames(1);
    EXPECT_EQ(Text(g.timerText), "1:59:59");
}

TEST_F(GiftTest, AtLevelZeroTheButtonIsHiddenAndRefuses) {
    GiftController& g = Gift(0, [](DataController& d) { d.plusGiftTime = Now(); });
    EXPECT_FALSE(Active(MenuController::instance->gift));
    const int before = Total();
    // Called directly, since the button is hidden: the refusal has to come from the method itself.
    g.OnOpen();
    Seconds(2.5);
    EXPECT_EQ(Total(), before);
    EXPECT_EQ(Played("Sounds/error"), 1u);
}

TEST_F(GiftTest, AGiftOpenedEarlyRefusesUntilTheTwoHoursAreUp) {
    GiftController& g = Gift(2, [](DataController& d) {
        d.giftTime = Now() - 7141 * kSecond;  // 59 seconds to go
        d.plusGiftTime = Now();  // no shortening either
    });
    EXPECT_FALSE(g.ready);
    EXPECT_EQ(Text(g.timerText), "0:00:59");
    EXPECT_EQ(Text(g.timerText2), "03:00");
    const int before = Total();
    g.OnOpen();
    Seconds(2.5);
    EXPECT_EQ(Total(), before);
    EXPECT_EQ(Played("Sounds/error"), 1u);
    EXPECT_EQ(videos, 0);
    // Stops 10'000 ticks short of the deadline, then lands exactly on it (7141 + 59 = 7200
    // seconds), which already counts as ready.
    LocalClock::Advance(59 * kSecond - 10'000);
    Frames(1);
    EXPECT_FALSE(g.ready);
    LocalClock::Advance(10'000);
    Frames(1);
    EXPECT_TRUE(g.ready);
    EXPECT_EQ(Text(g.timerText), "Ready");
}

TEST_F(GiftTest, ThreeShorteningsThreeMinutesApartTakeTwoHoursAndTheFourthIsRefused) {
    GiftController& g = Gift(3);
    g.OnOpen();
    Seconds(2.1);
    ASSERT_FALSE(g.ready);
    // After two rounds 6 minutes have passed and 80 are taken off, 86 of the 120, so the third
    // press, at 89, still finds a wait to shorten.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        LocalClock::Advance(3 * kMinute);
        Frames(1);
        EXPECT_EQ(Text(g.timerText2), "-40m");
        Shorten(g);
        EXPECT_EQ(data().giftTimes, i + 1);
        EXPECT_EQ(Saved().plusGiftTime, Now());
        EXPECT_FALSE(g.gameObject->GetComponent<UiButton>()->interactable);  // for two seconds
        Seconds(2.1);
        EXPECT_TRUE(g.gameObject->GetComponent<UiButton>()->interactable);
        // Two shortenings within 3 minutes: the second press is refused.
        if (i == 0) {
            LocalClock::Advance(2 * kMinute);
            Frames(1);
            g.OnOpen();
            EXPECT_EQ(videos, 1);
            EXPECT_EQ(Played("Sounds/error"), 1u);
            // Undoes the two minutes so that the rounds still add up to nine; no frame runs before
            // the next round moves the clock on.
            LocalClock::Advance(-2 * kMinute);
        }
    }
    // 9 minutes and 120 off the wait: ready.
    Frames(1);
    EXPECT_TRUE(g.ready);
    g.OnOpen();
    Seconds(2.1);
    EXPECT_FALSE(g.ready);
    // The fourth shortening: refused, no video, however long the wait.
    LocalClock::Advance(10 * kMinute);
    Frames(1);
    EXPECT_FALSE(Active(g.videoHint));
    // The refusal in the first round left an error sound on record, which would spoil the count
    // below.
    if (AudioRecorder* r = Audio::recorder()) r->Clear();
    const int asked = videos;
    g.OnOpen();
    EXPECT_EQ(videos, asked);
    EXPECT_EQ(Played("Sounds/error"), 1u);
    // Opening the second gift did not reset the count, and the refused press did not raise it.
    EXPECT_EQ(data().giftTimes, 3);
}

TEST_F(GiftTest, AClockSetBackRestartsTheWaitOnceAndNeverLocksLonger) {
    GiftController& g = Gift(2, [](DataController& d) {
        d.giftTime = Now() + 5 * 60 * kMinute;  // opened "in five hours"
        d.plusGiftTime = Now() + 60 * kMinute;
    });
    EXPECT_FALSE(g.ready);
    // Taken as it stands, a stamp five hours ahead would mean a seven-hour wait. Both stamps are
    // pulled back to now, which gives one full wait each.
    EXPECT_EQ(Text(g.timerText), "2:00:00");
    EXPECT_EQ(Text(g.timerText2), "03:00");
    EXPECT_EQ(Saved().giftTime, Now());
    LocalClock::Advance(120 * kMinute);
    Frames(1);
    EXPECT_TRUE(g.ready);
}

TEST_F(GiftTest, GiftContentsFollowTheDrawAndShrinkWithTheLevel) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int r = 1; r <= 32; ++r) {
        const GiftController::Gift gift = GiftController::ForDraw(r);
        // Groups the 32 draws by prize. The expected counts sum to 32, but which number gives
        // which prize is not checked here.
        counts[{gift.coins, gift.normal, gift.rare}] += 1;
    }
    const std::map<std::tuple<int, int, int>, int> expected{
        {{15, 0, 0}, 6}, {{25, 0, 0}, 6}, {{50, 0, 0}, 4}, {{75, 0, 0}, 2},
        {{0, 1, 0}, 4},  {{0, 3, 0}, 4},  {{0, 0, 1}, 4},  {{0, 0, 2}, 2}};
    EXPECT_EQ(counts, expected);
    for (int r : {33, 34, 35}) {
        const GiftController::Gift none = GiftController::ForDraw(r);
        EXPECT_EQ(none.coins + none.normal + none.rare, 0);
    }
    // Level 6 draws 1..17: never 75 coins, never two rare chests.
    GiftController& g = Gift(6);
    Random::Seed(3);
    for (int i = 0; i < 200; ++i) {
        // Skips the button and its wait; the draw is left in last. The fixed seed makes the 200
        // draws repeat from run to run.
        g.OpenGift();
        EXPECT_NE(g.last.coins, 75);
        EXPECT_NE(g.last.rare, 2);
    }
}

}  // namespace
}  // namespace grim::test
