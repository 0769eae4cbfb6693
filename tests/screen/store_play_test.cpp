// The store, the gift and the codes played as a player does: with the mouse alone, then with
// the keyboard alone.
#include <gtest/gtest.h>

#include "menu/gift_controller.hpp"
#include "menu/redeem_codes.hpp"
#include "menu/store_controller.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "screen/ui_fixture.hpp"
#include "platform/system/system.hpp"
#include "services/house_ad_provider.hpp"

namespace grim::test {
namespace {

// Runs the store on a code list of its own, so the tests know a code that pays. The list is
// installed after the base set-up and taken out before the base tear-down, which keeps it from
// reaching other tests.
class StorePlay : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RedeemCodes::Use(RedeemCodes::Make({"", "", "", "PLAY-3"}, "play", 100));
    }
    void TearDown() override {
        RedeemCodes::Reset();
        UiFixture::TearDown();
    }
    // Tab until the keyboard's target is `path`; false if it never comes.
    bool TabTo(const std::string& path) {
        GameObject* want = Named(path);
        // A path that names no active object skips the loop and gives false at once. Otherwise the
        // target is checked before each Tab, so a button already highlighted needs no key press,
        // and 80 presses is the limit.
        for (int i = 0; i < 80 && want; ++i) {
            if (UiButton* b = UiKeyboard::Target(); b && b->gameObject == want) return true;
            PressKey(Key::Tab);
        }
        return false;
    }
};

TEST_F(StorePlay, MouseAlone) {
    Menu(5, [](DataController& d) {
        // Known coins and an empty chest make the purchase exact: the offer costs 90, leaving 10,
        // and the first chest count becomes 1.
        d.coins = 100;
        d.chest = {};
    });
    TapOn("Canvas/StoreB");
    StoreController& sc = *StoreController::instance;
    ASSERT_TRUE(Shown(sc.store));
    TapOn("Store/Window/View/Page0/Offer0");
    EXPECT_EQ(DataController::instance->chest[0], 1);
    EXPECT_EQ(DataController::instance->coins, 10);
    TapOn("Store/Window/Tab3");
    TapOn("Store/Window/View/Page3/Form/Box/Input");
    // Typed text is picked up by the focused field during the next frame, so focus has to come
    // first and a frame has to follow.
    ASSERT_TRUE(sc.input->focused());
    Input::textTyped = "PLAY-3";
    Frames(1);
    TapOn("Store/Window/View/Page3/Form/RedeemB");
    // 10 coins were left after the purchase and the code pays 132, which makes 142. The keyboard
    // test starts from 0 and so ends at 132.
    EXPECT_EQ(DataController::instance->coins, 142);
    TapOn("Store/Window/Close");
    EXPECT_FALSE(Shown(sc.store));
    // The gift, ready on a new save.
    const int before = DataController::instance->coins + DataController::instance->chest[0] +
                       DataController::instance->chest[1];
    TapOn("Canvas/Gift");
    Seconds(2.1);
    // The gift may pay in coins or in either chest count, so the sum of the three is compared.
    EXPECT_GT(DataController::instance->coins + DataController::instance->chest[0] +
                  DataController::instance->chest[1],
              before);
}

TEST_F(StorePlay, KeyboardAlone) {
    Menu(5, [](DataController& d) { d.coins = 0; });
    ASSERT_TRUE(TabTo("Canvas/StoreB"));
    PressKey(Key::Enter);
    StoreController& sc = *StoreController::instance;
    ASSERT_TRUE(Shown(sc.store));
    ASSERT_TRUE(TabTo("Store/Window/Tab3"));
    PressKey(Key::Enter);
    ASSERT_TRUE(sc.input->focused());  // the codes page takes the typing at once
    Input::textTyped = "PLAY-3";
    Frames(1);
    PressKey(Key::Enter);  // sends the code
    EXPECT_EQ(DataController::instance->coins, 132);
    EXPECT_TRUE(Shown(sc.mesa));
    Seconds(0.7);
    ASSERT_TRUE(TabTo("Store/Window/Close"));
    PressKey(Key::Enter);
    EXPECT_FALSE(Shown(sc.store));
    ASSERT_TRUE(TabTo("Canvas/Gift"));
    PressKey(Key::Enter);
    Seconds(2.1);
    EXPECT_FALSE(MenuController::instance->gift->GetComponent<GiftController>()->ready);
}

// The coin video (reward kind 0) and the gift's shortening (kind 2) played on the house ads.
TEST_F(StorePlay, TheCoinAndGiftVideosPlayOnTheHouseAds) {
    auto provider = std::make_unique<HouseAdProvider>();
    // A one-second video lets the waits of 1.2 real seconds below run past its end.
    provider->duration = 1;
    HouseAdProvider* ads = UseVideos(std::move(provider));
    // The clock is read once, so the gift's time can later be compared exactly.
    const uint64_t now = static_cast<uint64_t>(LocalClock::NowTicks());
    Menu(5, [now](DataController& d) {
        d.coins = 0;
        // A second is 10'000'000 ticks, which puts the last gift 30 minutes back.
        d.giftTime = now - 30 * 60 * 10'000'000ULL;  // 90 minutes to wait
    });
    ASSERT_TRUE(ads->IsLoaded());
    TapOn("Canvas/StoreB");
    TapOn("Store/Window/Tab1");
    TapOn("Store/Window/View/Page1/Video/VideoB");
    ASSERT_NE(ads->player(), nullptr);
    RealSeconds(1.2);
    EXPECT_EQ(ads->player(), nullptr);
    EXPECT_EQ(DataController::instance->coins, 25);
    EXPECT_TRUE(Shown(StoreController::instance->timeB1));
    TapOn("Store/Window/Close");
    // The next video is loaded in the frames after the last one closes, and the gift needs it
    // ready.
    Frames(2);
    ASSERT_TRUE(ads->IsLoaded());

    GiftController* gift = MenuController::instance->gift->GetComponent<GiftController>();
    ASSERT_FALSE(gift->ready);
    // A gift that is not ready starts a video when tapped.
    TapOn("Canvas/Gift");
    ASSERT_NE(ads->player(), nullptr);
    RealSeconds(1.2);
    EXPECT_EQ(DataController::instance->giftTimes, 1);
    // The video moves the gift's time 40 minutes further back, from 30 to 70 minutes ago, so 50 of
    // the 90 minutes remain.
    EXPECT_EQ(DataController::instance->giftTime, now - 70 * 60 * 10'000'000ULL);
    EXPECT_EQ(DataController::instance->rewardType, 2);
}

}  // namespace
}  // namespace grim::test
