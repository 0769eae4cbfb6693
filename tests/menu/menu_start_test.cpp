/*
 * Drives the main menu by writing a player record, building a MenuController from it and letting
 * time pass in frames or seconds, then compares three things: the menu's widgets, the live record
 * in data() and the stored one in Saved(). Tests that plant their own objects, such as a gift or
 * badges, use Load and assign them before the first Frames(1); tests that start from Open find the
 * menu already set up. Many loops build a new menu per case, so counts of sounds and scene loads
 * are compared as differences there. Delays are checked from both sides, shortly before and
 * shortly after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "autoplay/autoplay_battle.hpp"
#include "director/game_controller.hpp"
#include "menu/menu_controller.hpp"
#include "menu_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/save_system.hpp"

namespace grim {
namespace {

using test::MenuTest;

TEST_F(MenuTest, NewPlayerSeesLocksTutorialAndNoGift) {
    MenuController& m = Load();
    GameObject* gift = scene().CreateObject("Gift");
    // Assigned before the first frame, because that is where the menu decides whether the gift
    // shows.
    m.gift = gift;
    Frames(1);

    for (const auto& lock : m.btnLocks) EXPECT_TRUE(Active(lock));
    EXPECT_FALSE(gift->activeSelf());
    EXPECT_FALSE(Active(m.tutoP));
    // Together the two waits bracket the tutorial's delay: nothing at 0.9 s, shown by 1.1 s.
    // Neither check depends on the exact frame in which the panel appears.
    Seconds(0.9);
    EXPECT_FALSE(Active(m.tutoP));
    Seconds(0.2);
    EXPECT_TRUE(Active(m.tutoP));

    // Race needs level 2, hard and online level 3; each refusal waits out the message.
    struct Case {
        int panel;
        const char* text;
        // A pointer to the member, not the panel itself: the row names the field and m.*c.opened
        // reads it from the menu under test.
        Weak<GameObject> MenuController::*opened;
    };
    const Case cases[] = {{1, "Unlock at level 2", &MenuController::raceP},
                          {2, "Unlock at level 3", &MenuController::hardP},
                          {3, "Unlock at level 3", &MenuController::onlineP}};
    for (const Case& c : cases) {
        // Read anew in each round, since the refusals of the earlier rounds have already raised
        // the count.
        const size_t errors = Played("Sounds/error");
        m.SetPanel(c.panel);
        EXPECT_EQ(m.unlockText->text, c.text) << c.panel;
        EXPECT_EQ(Played("Sounds/error"), errors + 1);
        EXPECT_FALSE(Active(m.*c.opened)) << c.panel;
        // A refusal during the lockout leaves the old text standing. Without this wait the second
        // round would still read "Unlock at level 2" instead of level 3.
        Seconds(0.85);
    }
    // A refused panel must not close the one that was open, so normal mode is still showing after
    // three refusals.
    EXPECT_TRUE(Active(m.normalP));
}

TEST_F(MenuTest, LocksFollowTheLevelAndTheGiftComesAtLevelOne) {
    struct Case {
        int level;
        bool race, hard, online;
    };
    // Levels 1, 2 and 3 lie on the two thresholds: race opens at 2, hard and online together at 3.
    // Level 6 shows that the locks stay off above the threshold, so they are not tied to one exact
    // level.
    for (const Case& c : {Case{1, true, true, true}, Case{2, false, true, true},
                          Case{3, false, false, false}, Case{6, false, false, false}}) {
        MenuController& m = Load([&](DataController& d) { d.level = c.level; });
        GameObject* gift = scene().CreateObject("Gift");
        // Switched off first, so that the check below passes only if the menu itself turns the
        // gift on.
        gift->SetActive(false);
        m.gift = gift;
        Frames(1);
        EXPECT_EQ(Active(m.btnLocks[0]), c.race) << c.level;
        EXPECT_EQ(Active(m.btnLocks[1]), c.hard) << c.level;
        EXPECT_EQ(Active(m.btnLocks[2]), c.online) << c.level;
        EXPECT_TRUE(gift->activeSelf());
        // Longer than the 1.1 s after which a level 0 player sees the tutorial, so a hidden panel
        // here means that it is not coming, rather than not yet.
        Seconds(1.2);
        EXPECT_FALSE(Active(m.tutoP)) << "the first-start tutorial is for level 0 only";
    }
}

TEST_F(MenuTest, OpenModePanelsAtTheirLevel) {
    // Level 3 is the lowest at which both hard and race open, so the calls below switch panels
    // instead of being refused.
    MenuController& m = Open([](DataController& d) { d.level = 3; });
    m.SetPanel(2);
    EXPECT_TRUE(Active(m.hardP));
    EXPECT_FALSE(Active(m.normalP));
    m.SetPanel(1);
    EXPECT_TRUE(Active(m.raceP));
    EXPECT_FALSE(Active(m.hardP));
    EXPECT_EQ(m.unlockText->text, "");
    // The chosen mode's button shows it: bright and marked, the others dimmed.
    m.SetPanel(2);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        const auto i = static_cast<size_t>(mode);
        EXPECT_EQ(Active(m.modeChosen[i]), mode == 2);
        // The comparison is made first and its result checked: red must be exactly 1 on the chosen
        // button and anything else on the others, which leaves open how far they are dimmed.
        EXPECT_EQ(m.modeImages[i]->color.r == 1, mode == 2);
    }
}

// RaceTime takes hundredths of a second and pads nothing with zeros. 12345 is 2 * 6000 + 3 * 100 +
// 45, hence "2:3:45"; 5999 is the last value before the minutes step up.
TEST_F(MenuTest, RaceBestsAsMinutesSecondsHundredths) {
    EXPECT_EQ(MenuController::RaceTime(0), "0:0:0");
    EXPECT_EQ(MenuController::RaceTime(6000), "1:0:0");
    EXPECT_EQ(MenuController::RaceTime(12345), "2:3:45");
    EXPECT_EQ(MenuController::RaceTime(5999), "0:59:99");

    MenuController& m = Open([](DataController& d) {
        d.level = 3;
        d.raceBest[0] = 12345;
        d.raceBest[7] = 6000;
        d.waveBest[2] = 17;
        d.hardBest[4] = 9;
    });
    // Stops the test here if the list is shorter, because index 7 is read below.
    ASSERT_EQ(m.raceBestText.size(), 8u);
    EXPECT_EQ(m.raceBestText[0]->text, "2:3:45");
    // A map without a best shows the zero time instead of a blank.
    EXPECT_EQ(m.raceBestText[1]->text, "0:0:0");
    EXPECT_EQ(m.raceBestText[7]->text, "1:0:0");
    EXPECT_EQ(m.waveBestText[2]->text, "17");
    EXPECT_EQ(m.hardBest[4]->text, "9");
}

// The record and the row count in opposite directions. The record holds normal, rare, epic as 0,
// 1, 2, while the widgets m.chests and m.chestC hold epic, rare, normal, so widget index = 2 -
// record index. m.chestPos is indexed by place in the row, not by kind.
TEST_F(MenuTest, ChestRowPacksVisibleChestsEpicFirst) {
    MenuController& m = Open([](DataController& d) {
        d.level = 2;
        d.chest = {1, 3, 0};  // normal, rare, epic
    });
    // Counts the kinds on show, not the chests: one normal and three rare make 2, not 4.
    EXPECT_EQ(m.lchest, 2);
    EXPECT_FALSE(Active(m.chests[0]));
    ASSERT_TRUE(Active(m.chests[1]));
    ASSERT_TRUE(Active(m.chests[2]));
    const auto at = [](const Weak<GameObject>& c) {
        return c->GetComponent<UiRect>()->anchoredPosition();
    };
    // A missing kind leaves no gap. With no epic chest the rare one moves up to place 0 and the
    // normal one to place 1.
    EXPECT_EQ(at(m.chests[1]), m.chestPos[0]);
    EXPECT_EQ(at(m.chests[2]), m.chestPos[1]);
    EXPECT_EQ(m.chestC[1]->text, "3");
    EXPECT_EQ(m.chestC[2]->text, "1");

    // Another epic chest (the share reward) takes the first place.
    m.FShare();
    // The two epic chests of the share make a third kind visible, so the rare chest gives up place
    // 0 and moves to place 1.
    EXPECT_EQ(m.lchest, 3);
    EXPECT_EQ(at(m.chests[0]), m.chestPos[0]);
    EXPECT_EQ(at(m.chests[1]), m.chestPos[1]);
    EXPECT_EQ(m.chestC[0]->text, "2");
    EXPECT_EQ(Saved().chest[2], 2);
    // The chest hint follows the row, right of its last chest.
    EXPECT_GT(m.tutChes->GetComponent<UiRect>()->anchoredPosition().x, m.chestPos[2].x);
}

TEST_F(MenuTest, ChestButtonsOpenTheirOwnKind) {
    MenuController& m = Open([](DataController& d) {
        d.level = 2;
        d.chest = {0, 1, 0};
    });
    // OpenChest takes the record's index, so 0 is the normal chest, of which there is none here.
    m.OpenChest(0);
    // Two frames are enough to show a wrongly started load: the accepted request below loads its
    // scene within one.
    Frames(2);
    EXPECT_EQ(Loads("Chest"), 0u);
    EXPECT_TRUE(Log::Contains("No chest 0: 0"));
    m.OpenChest(1);
    Frames(1);
    EXPECT_EQ(Loads("Chest"), 1u);
    // The chosen kind travels to the chest scene through the record, which is why it must be in
    // the file as well as in memory.
    EXPECT_EQ(data().cChest, 1);
    EXPECT_EQ(Saved().cChest, 1);
    EXPECT_EQ(data().chest[1], 1) << "the chest screen takes the chest when it is done";
}

// The first press fixes both map and scene, and later presses inside the delay are dropped.
// Presses come at 0 and 0.2 s, the scene loads between 0.4 and 0.5 s. Had the second press
// restarted the 0.45 s delay, the load would come at 0.65 s and the check at 0.5 s would fail.
TEST_F(MenuTest, TwoMapButtonsWithinTheDelayStartOneBattleOnTheFirstMap) {
    struct Case {
        void (MenuController::*start)(int);
        const char* scene;
    };
    for (const Case& c :
         {Case{&MenuController::LoadGame, "Prueba"}, Case{&MenuController::LoadHard, "Hard"},
          Case{&MenuController::LoadRace, "Race0"}}) {
        MenuController& m = Open([](DataController& d) { d.level = 3; });
        const size_t before = Loads(c.scene);
        // The sum over the three battle scenes also catches the LoadGame press starting a normal
        // battle beside the hard or race one.
        const size_t all = Loads("Prueba") + Loads("Hard") + Loads("Race0");
        (m.*c.start)(2);
        EXPECT_EQ(Saved().cMap, 3) << "saved before the scene changes";
        Seconds(0.2);
        (m.*c.start)(5);
        m.LoadGame(6);
        Seconds(0.2);
        EXPECT_EQ(Loads(c.scene), before) << "not before 0.45 s";
        Seconds(0.1);
        EXPECT_EQ(Loads(c.scene), before + 1);
        EXPECT_EQ(Loads("Prueba") + Loads("Hard") + Loads("Race0"), all + 1) << "one start only";
        EXPECT_EQ(data().cMap, 3);
        EXPECT_EQ(scene().name(), c.scene);
        // Leaves the battle at once, so that the next case does not open its menu from inside it.
        engine().LoadSceneNow("Menu");
    }
}

// With a data folder that takes no save the battle still plays the map the player chose,
// from the menu and from the command line alike; each failed save says so in one line.
TEST_F(MenuTest, AFailedSaveStillStartsTheChosenMap) {
    struct Case {
        const char* route;
        std::function<void()> choose;  // map 6 in the normal mode
    };
    const Case cases[] = {
        {"menu",
         [&] {
             Open([](DataController& d) { d.level = 3; }).LoadGame(5);
             // Outlasts the 0.45 s start delay, so the battle scene is loaded when this route
             // returns.
             Seconds(0.5);
         }},
        {"command line",
         [&] {
             // Takes the map's own number, whereas LoadGame(5) above takes the button's index, one
             // lower. Both mean map 6.
             ChooseBattleMap(engine(), 6);
             engine().LoadSceneNow("Prueba");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // Map 1 in the file and map 6 chosen tell the sources apart: a battle that read the choice
        // back from the file would play map 1.
        Record([](DataController& d) { d.level = 3; d.cMap = 1; });
        const std::filesystem::path file = SaveSystem::DATA_PATH();
        // Every temporary name a save could take is occupied: no save can complete.
        for (int n = 0; n < SaveSystem::kTemporaryNames; ++n)
            std::filesystem::create_directory(SaveSystem::TemporaryName(file, n));
        // Cleared after the preparation, so the lines counted below come from the chosen route
        // alone.
        Log::Clear();
        c.choose();
        Frames(2);
        ASSERT_EQ(scene().name(), "Prueba");
        ASSERT_NE(GameController::instance.get(), nullptr);
        EXPECT_EQ(GameController::instance->currentMap, 6);
        EXPECT_EQ(SaveSystem::LoadData()->cMap, 1) << "the file kept the earlier record";
        int failed = 0, others = 0;
        for (const auto& line : Log::Lines()) {
            // The leaderboard glue signing in writes lines of its own.
            if (line == "Logged in" || line.rfind("Leaderboards: ", 0) == 0) continue;
            // rfind with position 0 can match only at the start of the line, so this is a "starts
            // with" test and the rest of the line may vary.
            const bool save = line.rfind("Save failed, " + file.string() + " keeps the previous record", 0) == 0;
            (save ? failed : others) += 1;
        }
        // A lower bound, because how many saves a route attempts is not part of the rule; that
        // each one writes a single known line is.
        EXPECT_GE(failed, 1);
        EXPECT_EQ(others, 0) << "one line per failed save, nothing else";
        // The directories have to go before the SaveData below, which would otherwise fail like
        // the saves before it.
        for (int n = 0; n < SaveSystem::kTemporaryNames; ++n)
            std::filesystem::remove(SaveSystem::TemporaryName(file, n));
        data().SaveData();
        engine().LoadSceneNow("Menu");
    }
}

TEST_F(MenuTest, UnlockMessageLocksOutForItsTime) {
    MenuController& m = Open([](DataController& d) { d.level = 1; });
    // A message asked for during the lockout is dropped, not queued, and does not prolong it: the
    // request at 0.3 s changes nothing, and the menu is ready at 0.3 + 0.55 = 0.85 s after the
    // first.
    m.Unlock(2);
    Seconds(0.3);
    m.Unlock(3);
    EXPECT_EQ(m.unlockText->text, "Unlock at level 2");
    EXPECT_FALSE(m.isReadyUnlock);
    Seconds(0.55);
    EXPECT_TRUE(m.isReadyUnlock);

    struct Case {
        int x, idiom;
        const char* text;
    };
    // The rows share one menu and depend on their order. Number 42 runs in English yet expects the
    // Spanish text left by the row before it, so it can be neither moved nor run alone.
    const Case cases[] = {{3, 0, "Unlock at level 3"},     {5, 1, "Desbloqueo a nivel 5"},
                          {6, 0, "Unlock at level x"},     {7, 1, "Dlesboqueo a nivel x"},
                          {42, 0, "Dlesboqueo a nivel x"},  // no message for 42: the text stays
                          {0, 0, "Unlock at level 0"}};
    for (const Case& c : cases) {
        data().idiom = c.idiom;
        m.Unlock(c.x);
        EXPECT_EQ(m.unlockText->text, c.text) << c.x;
        // After the call the trigger may still be waiting or the animator may already have moved
        // to "Show"; either proves that the message started.
        EXPECT_TRUE(m.unlockAnim->IsTriggerSet("Unlock") || m.unlockAnim->IsInState("Show"));
        Seconds(0.85);
    }
}

TEST_F(MenuTest, ShareOfferComesBackAfterSixDays) {
    struct Case {
        int days, xp;
        bool offered;
    };
    // Both limits are tested at their edge: five days are too few and six enough, 120 xp is too
    // little and 121 enough.
    for (const Case& c :
         {Case{5, 500, false}, Case{6, 500, true}, Case{6, 120, false}, Case{6, 121, true}}) {
        MenuController& m = Open([&](DataController& d) {
            d.level = 2;
            d.xp = c.xp;
            d.shareDate =
                DateTime::Local(LocalClock::NowTicks() - c.days * LocalClock::kTicksPerDay);
        });
        EXPECT_FALSE(Active(m.shareB));
        // The offer is late even when it is due: still hidden at 1.4 s, shown by 1.6 s.
        Seconds(1.4);
        EXPECT_FALSE(Active(m.shareB));
        Seconds(0.2);
        EXPECT_EQ(Active(m.shareB), c.offered) << c.days << " days, xp " << c.xp;
    }
}

TEST_F(MenuTest, ShareRewardPaysTwoEpicChestsAndStoresTheDate) {
    MenuController& m = Open([](DataController& d) { d.level = 2; });
    m.FShare();
    EXPECT_FALSE(Active(m.shareB));
    const GameData saved = Saved();
    EXPECT_EQ(saved.chest[2], 2);
    // Equal to the tick, which holds only while the clock stands still between the share and this
    // line.
    EXPECT_EQ(saved.shareDate.ticks, LocalClock::NowTicks());
    // Next visit, the same day: no offer.
    MenuController& again = Open();
    Seconds(2);
    EXPECT_FALSE(Active(again.shareB));
}

TEST_F(MenuTest, LinkRewardsPayOnceEach) {
    MenuController& m = Open([](DataController& d) {
        d.level = 1;
        d.coins = 10;
    });
    for (int round = 0; round < 2; ++round)
        for (int x = 0; x < 5; ++x) m.CheckCoins(x);
    // Ten calls, but each of the five links pays its 50 coins once: 10 + 250 = 260. Paying in both
    // rounds would give 510.
    EXPECT_EQ(data().coins, 10 + 5 * 50);
    const GameData saved = Saved();
    EXPECT_EQ(saved.coins, 260);
    for (bool open : saved.urlOpen) EXPECT_TRUE(open);
    for (const auto& badge : m.plusCoinsUrl) EXPECT_FALSE(Active(badge));
    EXPECT_EQ(Played("Sounds/chaChing"), 5u);
    EXPECT_EQ(m.coinsText->text, "260");

    // Paid badges stay away at the next start; opening a link pays nothing.
    MenuController& again = Open();
    for (const auto& badge : again.plusCoinsUrl) EXPECT_FALSE(Active(badge));
    again.OpenUrl(3);
    EXPECT_EQ(Browser::LastOpened(), again.web[3]);
    EXPECT_EQ(data().coins, 260);
}

TEST_F(MenuTest, MegaHackRaisesToLevelFiveWithoutRewards) {
    MenuController& m = Open([](DataController& d) { d.level = 2; });
    // A copy by value, so the comparison below is with the counts before the call.
    const auto chests = data().chest;
    m.MegaHack();
    EXPECT_EQ(data().level, 5);
    // A set levelUp flag makes the menu hand out the level's rewards at its next start, so raising
    // the level must leave it off.
    EXPECT_FALSE(data().levelUp);
    EXPECT_EQ(data().chest, chests);
    EXPECT_TRUE(Active(m.hackBtn));
    EXPECT_EQ(Saved().level, 5);

    MenuController& top = Open([](DataController& d) { d.level = 6; });
    // Level 6 must come through unchanged: the call raises to 5 and never lowers.
    top.MegaHack();
    EXPECT_EQ(data().level, 6);

    // A cheat redeemed earlier works at every start.
    MenuController& redeemed = Open([](DataController& d) {
        d.level = 1;
        d.codes[11] = true;
    });
    EXPECT_EQ(data().level, 5);
    EXPECT_TRUE(Active(redeemed.hackBtn));
    EXPECT_FALSE(Active(redeemed.btnLocks[1]));
}

TEST_F(MenuTest, NewDayGivesTheContinuesBack) {
    // The limit is a full 24 hours: at 23 the four used restarts stay, at 24 they go back to 0.
    for (int hours : {23, 24}) {
        Open([&](DataController& d) {
            d.restartTimes = 4;
            d.date = DateTime::Local(LocalClock::NowTicks() -
                                     hours * 3600 * LocalClock::kTicksPerSecond);
        });
        EXPECT_EQ(Saved().restartTimes, hours == 24 ? 0 : 4) << hours;
    }
    // Refers to the last round, the one of 24 hours: the reset also moves the stored date to now,
    // from which the next day is counted.
    EXPECT_EQ(Saved().date.ticks, LocalClock::NowTicks());
}

TEST_F(MenuTest, PendingResultIsSubmittedAfterADelay) {
    Open([](DataController& d) {
        d.level = 2;
        // Any result type other than 0 would be pending in the same field; 0, used below, means
        // that nothing waits.
        d.typeLdb = 13;
    });
    Seconds(0.7);
    EXPECT_TRUE(uploads.empty());
    Seconds(0.2);
    EXPECT_EQ(uploads, std::vector<int>{13});

    uploads.clear();
    Open([](DataController& d) { d.typeLdb = 0; });
    Seconds(2);
    EXPECT_TRUE(uploads.empty());
}

// One setting rules both music and clips. BackSound(false) silences the music and BackSound(true)
// restores 0.5, but only while the sound is on; sprite 1 stands for on and sprite 0 for off.
TEST_F(MenuTest, SoundSettingMusicAndClips) {
    MenuController& m = Open([](DataController& d) { d.level = 1; });
    EXPECT_FLOAT_EQ(m.audfond->volume, 0.5f);
    EXPECT_EQ(m.soundI->sprite, m.soundSprite[1]);
    m.SetSound();
    EXPECT_FALSE(Saved().sound);
    EXPECT_FLOAT_EQ(m.audfond->volume, 0);
    EXPECT_EQ(m.soundI->sprite, m.soundSprite[0]);
    // A video closing leaves the music silent while the sound is off.
    m.BackSound(false);
    m.BackSound(true);
    EXPECT_FLOAT_EQ(m.audfond->volume, 0);
    const size_t before = Played("");
    m.PlaySound(0);
    m.PlaySound(1);
    m.MenuClick();
    m.Unlock(2);
    EXPECT_EQ(Played(""), before);

    m.SetSound();
    m.BackSound(false);
    EXPECT_FLOAT_EQ(m.audfond->volume, 0);
    m.BackSound(true);
    EXPECT_FLOAT_EQ(m.audfond->volume, 0.5f);
    m.PlaySound(0);
    m.PlaySound(1);
    m.PlaySound(2);
    m.MenuClick();
    // These counts run from the start of the test, so they also cover the muted calls above: a
    // clip played then would make 2 here. PlaySound(2) and MenuClick together give a single click.
    EXPECT_EQ(Played("Sounds/chaChing"), 1u);
    EXPECT_EQ(Played("Sounds/error"), 1u);
    EXPECT_EQ(Played("Sounds/click"), 1u);
}

TEST_F(MenuTest, GiftShorteningAtMostThreeTimes) {
    MenuController& m = Open([](DataController& d) {
        d.level = 1;
        d.giftTimes = 2;
        d.giftTime = 30'000'000'000;
    });
    int completed = 0;
    m.giftComplete = [&] { ++completed; };
    // MinusGift only starts the video and stores the reward type; the shortening itself is the
    // separate MinusTimeGiftVideo call, which the test makes in the video's place.
    m.MinusGift();
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(Saved().rewardType, 2);
    m.MinusTimeGiftVideo();
    // Forty minutes are 2400 s or 24,000,000,000 ticks, so 30,000,000,000 leaves 6,000,000,000.
    EXPECT_EQ(data().giftTime, 6'000'000'000u);
    EXPECT_EQ(data().giftTimes, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Saved().giftTimes, 3);

    m.MinusGift();
    EXPECT_EQ(videos, 1) << "no fourth video";
    EXPECT_EQ(Played("Sounds/error"), 1u);

    // A gift time nearer the calendar's start than 40 minutes does not wrap round.
    data().giftTime = 1000;
    // Called directly, past the limit that MinusGift keeps. 1000 less 24,000,000,000 would wrap in
    // an unsigned number, so the result stops at 0.
    m.MinusTimeGiftVideo();
    EXPECT_EQ(data().giftTime, 0u);
}

TEST_F(MenuTest, LevelDisplayAndBar) {
    struct Case {
        int level, xp;
        float fill;
        const char* label;
    };
    // The bar covers the current level's own stretch of xp: 23 fills level 0 and is the empty
    // start of level 1, which is full at 100. More xp than the level needs stays at 1, and level 2
    // is half full at 225.
    const Case cases[] = {{0, 0, 0, "0"},     {0, 23, 1, "0"},   {1, 23, 0, "1"},
                          {1, 100, 1, "1"},   {1, 200, 1, "1"},  {2, 225, 0.5f, "2"},
                          {5, 15000, 1, "5"}, {6, 16000, 1, "x"}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MenuController::LevelFill(c.level, c.xp), c.fill) << c.level << " " << c.xp;
    }
    MenuController& m = Open([](DataController& d) {
        d.level = 6;
        d.xp = 20000;
    });
    EXPECT_EQ(m.levelT->text, "x");
    EXPECT_FLOAT_EQ(m.levelI->fillAmount, 1);
    MenuController& m2 = Open([](DataController& d) {
        d.level = 2;
        d.xp = 225;
    });
    EXPECT_EQ(m2.levelT->text, "2");
    EXPECT_FLOAT_EQ(m2.levelI->fillAmount, 0.5f);
}

TEST_F(MenuTest, BadgesCountTheNewItemAlerts) {
    MenuController& m = Load([](DataController& d) {
        d.level = 3;
        d.playerAlert[0] = d.playerAlert[4] = d.playerAlert[19] = true;
        d.playerAlert[20] = true;  // not one of the player screen's
        d.playerAlert[31] = true;
        d.weaponAlert[3][4] = d.weaponAlert[9][9] = true;
        d.towerAlert[2][0] = true;
        d.playerAlert[47] = true;
    });
    std::array<GameObject*, 4> badges{};
    for (size_t i = 0; i < 4; ++i) {
        badges[i] = scene().CreateObject("Badge" + std::to_string(i));
        // The count is written into a text below the badge, so this child has to exist before the
        // first frame.
        scene().CreateObject("Count", badges[i])->AddComponent<UiText>();
        m.unlockAlerts[i] = badges[i];
    }
    Frames(1);
    const auto count = [&](size_t i) {
        return badges[i]->GetComponentInChildren<UiText>(true)->text;
    };
    // Badge 0 counts player alerts 0, 4 and 19. Badge 2 adds player alert 31 to two weapon alerts,
    // and badge 3 adds player alert 47 to one tower alert. Badge 1 has nothing to count and is
    // hidden.
    EXPECT_EQ(count(0), "3");
    EXPECT_FALSE(badges[1]->activeSelf());
    EXPECT_EQ(count(2), "3");
    EXPECT_EQ(count(3), "2");
    data().weaponAlert = {};
    data().playerAlert[31] = false;
    // Changing the record does not redraw the badges; they follow at the next CheckAlerts. Both
    // sources of badge 2 were cleared, since either alone would keep it lit.
    m.CheckAlerts();
    EXPECT_FALSE(badges[2]->activeSelf());
}

TEST_F(MenuTest, CountersOnEveryPanel) {
    MenuController& m = Load([](DataController& d) {
        d.level = 1;
        d.coins = 120;
        d.gems = 7;
    });
    GameObject* extra = scene().CreateObject("Copies");
    // The lists must be filled before the first frame, which writes the counters into the main
    // texts and these copies alike.
    m.coinsTexts = {extra->AddComponent<UiText>()};
    m.gemsTexts = {scene().CreateObject("Gems", extra)->AddComponent<UiText>()};
    Frames(1);
    EXPECT_EQ(m.coinsText->text, "120");
    EXPECT_EQ(m.gemsText->text, "7");
    EXPECT_EQ(m.coinsTexts[0]->text, "120");
    EXPECT_EQ(m.gemsTexts[0]->text, "7");
    m.PlusCoins(30);
    EXPECT_EQ(m.coinsTexts[0]->text, "150");
    EXPECT_EQ(Saved().coins, 150);
}

}  // namespace
}  // namespace grim
