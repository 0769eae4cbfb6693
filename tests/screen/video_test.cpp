/*
 * Plays reward videos to the end, closes them early or makes them fail, and checks what the player
 * is paid. A test installs its video provider before the battle or menu starts, starts a video by
 * button or by call, lets real time pass and then reads the save data. The reward kind in that
 * data ties the two sides together: it is set before the video and decides what is granted after
 * it. The house ads have a player object just while a video is on screen, and the next video is
 * loaded once the last has closed.
 */
#include <gtest/gtest.h>

#include "platform/system/log.hpp"
#include "screen/battle_fixture.hpp"
#include "menu/menu_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "services/house_ad_player.hpp"
#include "services/online_services.hpp"

namespace grim::test {
namespace {

class Videos : public Battle {
protected:
    // UseVideos takes the provider over; the pointer returned is for looking at it and does not
    // own it. Call this before the battle or menu is started.
    HouseAdProvider* HouseAds(float seconds = 2) {
        auto p = std::make_unique<HouseAdProvider>();
        p->duration = seconds;
        return UseVideos(std::move(p));
    }
    // Lost on wave 5 with `coins` collected; the panel is up.
    GameController& Lose(int coins) {
        // Ends with game time almost stopped, so what follows has to wait with RealSeconds.
        GameController& gc = Start({.level = 1});
        gc.wave = 5;
        gc.PlusCoins(coins);
        LoseByHearts(gc);
        Seconds(1.3);  // slow motion, then the near stop
        return gc;
    }
};

TEST_F(Videos, ATripleCoinsVideoWatchedToTheEndAddsTwiceTheBattlesCoins) {
    HouseAdProvider* ads = HouseAds();
    DataController::AddToScene(scene());
    Frames(1);
    // The 100 coins are saved before the battle starts, so that it begins on them and the 40
    // collected make 140.
    data().LoadData();
    data().coins = 100;
    data().SaveData();
    GameController& gc = Lose(40);
    ASSERT_EQ(data().coins, 140);
    ASSERT_TRUE(ads->IsLoaded());
    // The triple-coins button appears after the offer to continue has been turned down.
    gc.CancelContinue();
    ASSERT_TRUE(Shown(gc.x3coinsB));
    // Drops the sounds of the battle, so the list checked below starts with the button's click.
    ClearClips();
    ASSERT_TRUE(screen().Press("X3CoinsB"));
    EXPECT_EQ(data().rewardType, 4);
    ASSERT_NE(ads->player(), nullptr);
    Frames(1);
    // The countdown rounds up: just under 2 seconds left reads 2, and after 1.1 seconds the
    // remaining 0.9 reads 1.
    EXPECT_EQ(ads->player()->countdownText, "Reward in 2");
    RealSeconds(1.1);
    EXPECT_EQ(data().coins, 140);
    EXPECT_EQ(ads->player()->countdownText, "Reward in 1");
    RealSeconds(1);
    EXPECT_EQ(ads->player(), nullptr);
    // The battle's 40 coins are already in the 140, so tripling them adds two more lots: 140 + 2 *
    // 40 = 220.
    EXPECT_EQ(data().coins, 220);
    EXPECT_EQ(gc.coinsText, "220");
    EXPECT_FALSE(Shown(gc.x3coinsB));
    EXPECT_EQ(Clips(gc), (std::vector<std::string>{"click", "chaChing"}));
    // Saved by the glue.
    data().coins = 0;
    // The count in memory was set to zero first, so 220 can only come from the file.
    data().LoadData();
    EXPECT_EQ(data().coins, 220);
    // The next video is on its way.
    Frames(2);
    EXPECT_TRUE(ads->IsLoaded());
}

TEST_F(Videos, AVideoClosedEarlyGrantsNothing) {
    HouseAdProvider* ads = HouseAds(5);
    GameController& gc = Lose(10);
    screen().Press("ContinueB");
    ASSERT_NE(ads->player(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);  // the battle runs on behind the panel
    RealSeconds(4);
    ads->player()->Close();
    // 4 + 3 seconds is well past the video's length of 5, so a reward that was merely delayed
    // would show up here.
    RealSeconds(3);
    EXPECT_TRUE(gc.gameOver);
    EXPECT_FALSE(gc.continued);
    EXPECT_EQ(data().restartTimes, 0);
    EXPECT_TRUE(hero->collapsed());
    // Another video is loaded for the next try, and that one pays.
    EXPECT_TRUE(ads->IsLoaded());
    screen().Press("ContinueB");
    RealSeconds(5.2);
    EXPECT_FALSE(gc.gameOver);
    EXPECT_TRUE(gc.continued);
    EXPECT_EQ(data().restartTimes, 1);
    EXPECT_FALSE(hero->collapsed());
    EXPECT_FALSE(Shown(gc.gameOverPanel));
}

TEST_F(Videos, TheHouseAdCountsRealTimeWhileTheGameStandsStill) {
    HouseAdProvider* ads = HouseAds(3);
    GameController& gc = Lose(0);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.001f);
    gc.X3Coins();  // asked without the button: the panel shows all the same
    ASSERT_NE(ads->player(), nullptr);
    const double gameTime = Time::time();
    RealSeconds(3.1);
    EXPECT_EQ(ads->player(), nullptr);
    // At a scale of 0.001, 3.1 real seconds are about 0.003 seconds of game time. A countdown on
    // game time would still be on screen.
    EXPECT_LT(Time::time() - gameTime, 0.01);
}

TEST_F(Videos, TheHouseAdPanelPresentsItemsOfTheCatalogueInTurn) {
    HouseAdProvider* ads = HouseAds(1);
    GameController& gc = Lose(0);
    std::vector<HouseAdProvider::Promotion::Kind> kinds;
    // One provider serves all four videos, since the turn is kept from one video to the next. Each
    // round waits out the one-second video before asking for another.
    for (int i = 0; i < 4; ++i) {
        gc.X3Coins();
        HouseAdPlayer* p = ads->player();
        ASSERT_NE(p, nullptr);
        Frames(1);
        kinds.push_back(p->promotion.kind);
        EXPECT_FALSE(p->titleText.empty());
        EXPECT_FALSE(p->nameText.empty());
        EXPECT_NE(p->promotion.sprite.find('#'), std::string::npos);
        // The promoted item moves.
        const Vec3 scale = p->picture->transform.localScale;
        Frames(5);
        EXPECT_NE(p->picture->transform.localScale, scale);
        RealSeconds(1.1);
    }
    using K = HouseAdProvider::Promotion::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Character, K::Weapon, K::Camouflage, K::Totem}));
    // The total is 78, and the unsigned first term keeps the sum comparable with size(). Adding or
    // removing a promoted item means changing this line.
    EXPECT_EQ(HouseAdProvider::Catalogue().size(), 32u + 10 + 32 + 4);
}

TEST_F(Videos, InTheMenuTheGiftVideoShortensTheGiftAndOtherKindsGoElsewhere) {
    HouseAdProvider* ads = HouseAds(1);
    DataController::AddToScene(scene());
    Frames(1);
    data().LoadData();
    data().level = 1;
    data().giftTime = 100'000'000'000;
    data().SaveData();
    engine().LoadSceneNow("Menu");
    ADManager::AddToScene(scene());
    Frames(3);
    MenuController* menu = MenuController::instance.get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(OnlineServices::HasVideos());
    // Stands in for the store as the owner of the coin reward: the callback is tied to this
    // object's lifetime, not to the menu's.
    auto store = std::make_shared<int>(0);
    int coinVideos = 0;
    ADManager::SetCoinVideoReward(store, [&] { ++coinVideos; });
    // The counts are running totals after the case, not what it adds. Kind 2 comes first and
    // brings giftTimes to 1, which then has to stay at 1 through the other kinds.
    struct Case {
        int kind;
        int coinVideos, giftTimes;
    };
    // Continue and triple coins need a battle: in the menu they grant nothing.
    for (const Case c : {Case{2, 0, 1}, Case{0, 1, 1}, Case{3, 1, 1}, Case{4, 1, 1}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.kind);
        data().rewardType = c.kind;
        // Holds in the later rounds because the wait at the end of a round also leaves time for
        // the next video to load.
        ASSERT_TRUE(ads->IsLoaded());
        ASSERT_TRUE(OnlineServices::DisplayVideo());
        Frames(2);
        if (AudioSource* music = menu->audfond.get()) {
            EXPECT_EQ(music->volume, 0);  // held
        }
        RealSeconds(1.2);
        EXPECT_EQ(coinVideos, c.coinVideos);
        EXPECT_EQ(data().giftTimes, c.giftTimes);
    }
    // 24'000'000'000 ticks are 40 minutes at 10'000'000 a second. The starting time is large
    // enough for the unsigned subtraction to stay above zero.
    EXPECT_EQ(data().giftTime, 100'000'000'000u - 24'000'000'000u);
    data().LoadData();
    EXPECT_EQ(data().giftTimes, 1);
    store.reset();  // the store is gone: its reward no longer runs
    data().rewardType = 0;
    OnlineServices::DisplayVideo();
    RealSeconds(1.2);
    EXPECT_EQ(coinVideos, 1);
}

TEST_F(Videos, AFailingServiceShowsNothingAndRetriesOncePerFrame) {
    auto* ads = UseVideos(std::make_unique<FailingVideoProvider>());
    GameController& gc = Lose(50);
    // Loading has already been tried during the battle, so the count is taken here and the ten
    // frames below are measured from it.
    const int loads = ads->loads;
    EXPECT_GE(loads, 1);
    EXPECT_EQ(ads->appId, "grimstake-desktop");
    gc.CancelContinue();
    screen().Press("X3CoinsB");
    EXPECT_EQ(ads->shows, 0);
    Frames(10);
    EXPECT_EQ(ads->loads, loads + 10);
    EXPECT_EQ(data().coins, 50);
    EXPECT_TRUE(Log::Contains("Video failed to load: No fill"));
}

TEST_F(Videos, TheGlueOutlivesTheBattleAndOnlyOneExists) {
    HouseAds(1);
    GameController& gc = Lose(0);
    // The address is kept to show that the same object survives both scene changes, not an equal
    // one made anew.
    ADManager* glue = ADManager::instance.get();
    ASSERT_NE(glue, nullptr);
    gc.GoMenu();
    Frames(1);
    EXPECT_EQ(ADManager::instance.get(), glue);
    engine().LoadSceneNow("Prueba");
    Frames(1);
    EXPECT_EQ(ADManager::instance.get(), glue);
    int count = 0;
    // Loading the battle scene again must not leave a second one behind; objects already marked as
    // destroyed do not count.
    for (const auto& o : scene().objects())
        if (!o->destroyed() && o->GetComponent<ADManager>()) ++count;
    EXPECT_EQ(count, 1);
}

TEST_F(Videos, AScoreChangeDuringThePanelCannotLeaveItOpen) {
    HouseAdProvider* ads = HouseAds(5);
    GameController& gc = Lose(10);
    gc.Continue();
    ASSERT_NE(ads->player(), nullptr);
    gc.GoMenu();  // the panel goes with the battle
    Frames(3);
    EXPECT_EQ(ads->player(), nullptr);
    EXPECT_TRUE(ads->IsLoaded());  // closed, so the next one was asked for
    // A video cut off by leaving the battle counts as not watched, so no restart is recorded.
    EXPECT_EQ(data().restartTimes, 0);
}

}  // namespace
}  // namespace grim::test
