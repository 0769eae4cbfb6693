// The leaderboard glue against a service the test controls: which score goes to which board,
// what a failed or late answer does to the pending typeLdb, and that each attempt is saved.
#include <gtest/gtest.h>

#include <memory>

#include "menu/menu_controller.hpp"
#include "platform/system/log.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"
#include "services/leaderboard_fake.hpp"
#include "services/leaderboard_ids.hpp"
#include "services/online_services.hpp"
#include "services/play_services.hpp"
#include "menu/menu_fixture.hpp"

namespace grim::test {
namespace {

using Report = FakeLeaderboard::Report;

class PlayServicesTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The real glue only: the menu's stand-ins go.
        OnlineServices::DetachAll();
        auto f = std::make_unique<FakeLeaderboard>();
        fake = f.get();
        LeaderboardService::SetShared(std::move(f));
    }
    void TearDown() override {
        PlayServices::SetPresenter({}, {});
        LeaderboardService::SetShared(nullptr);
        MenuTest::TearDown();
    }
    // A visit to the menu on the record as edited, long enough for its delayed submission.
    void VisitMenu(const std::function<void(DataController&)>& edit = {}) {
        Record([&](DataController& d) {
            d.level = 3;
            if (edit) edit(d);
        });
        engine().LoadSceneNow("Menu");
        Seconds(1.0);
    }
    FakeLeaderboard* fake = nullptr;
};

TEST_F(PlayServicesTest, EachBoardTakesItsScoreFromTheRecord) {
    struct Case {
        int x;
        int64_t score;  // what the board receives
    };
    // Map 3: 7 waves in normal mode, 4 in hard mode, and a race in 1:02.34 (6234 hundredths),
    // which the board takes in thousandths.
    const Case cases[] = {{3, 7}, {11, 62340}, {19, 4}, {1, 0}, {24, 0}};
    DataController& d = Record([](DataController& r) {
        r.waveBest[2] = 7;
        r.raceBest[2] = 6234;
        r.hardBest[2] = 4;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(PlayServices::ScoreOf(d, c.x), c.score);
    }
    for (int x : {0, 25, -1}) EXPECT_EQ(PlayServices::ScoreOf(d, x), 0) << x;

    engine().LoadSceneNow("Menu");
    Frames(1);
    ASSERT_NE(PlayServices::instance.get(), nullptr);
    for (const Case& c : cases) PlayServices::instance->UpdateLeaderboard(c.x);
    std::vector<Report> expected;
    for (const Case& c : cases) expected.push_back({c.score, LeaderboardIds::Id(c.x)});
    EXPECT_EQ(fake->reports, expected);
    EXPECT_EQ(LeaderboardIds::Id(11), "11");  // the build's default identifiers
}

TEST_F(PlayServicesTest, AFailedMapThreeBestWaitsWhileTheNewerRaceBestGoesOut) {
    fake->accept = false;
    VisitMenu([](DataController& d) {
        d.waveBest[2] = 7;
        d.typeLdb = 3;
    });
    EXPECT_EQ(fake->reports, (std::vector<Report>{{7, "3"}}));
    EXPECT_EQ(data().typeLdb, 3);
    EXPECT_EQ(Saved().typeLdb, 3);

    // A race best on map 5 replaces the pending board, as the race does.
    fake->accept = true;
    VisitMenu([](DataController& d) {
        d.raceBest[4] = 4321;
        d.typeLdb = 13;
    });
    EXPECT_EQ(fake->reports, (std::vector<Report>{{7, "3"}, {43210, "13"}}));
    EXPECT_EQ(data().typeLdb, 0);
    // Later visits submit nothing: the map-3 best waits for its own next best. (The cleared
    // board is saved with the next save, a battle start's here.)
    data().SaveData();
    VisitMenu();
    EXPECT_EQ(fake->reports.size(), 2u);
}

TEST_F(PlayServicesTest, AFailureStaysPendingAndTheNextVisitSendsTheCurrentBest) {
    fake->accept = false;
    VisitMenu([](DataController& d) {
        d.waveBest[0] = 5;
        d.typeLdb = 1;
    });
    ASSERT_EQ(data().typeLdb, 1);
    // Better meanwhile; the next visit sends what the record holds then.
    fake->accept = true;
    VisitMenu([](DataController& d) { d.waveBest[0] = 9; });
    EXPECT_EQ(fake->reports, (std::vector<Report>{{5, "1"}, {9, "1"}}));
    EXPECT_EQ(data().typeLdb, 0);
    // The cleared board is saved with the next save, not by the answer.
    EXPECT_EQ(Saved().typeLdb, 1);
    data().SaveData();
    EXPECT_EQ(Saved().typeLdb, 0);
}

TEST_F(PlayServicesTest, NothingPendingSubmitsNothing) {
    VisitMenu([](DataController& d) {
        d.waveBest[0] = 5;
        d.typeLdb = 0;
    });
    Seconds(2);
    EXPECT_TRUE(fake->reports.empty());
}

TEST_F(PlayServicesTest, EachAttemptIsSavedAtOnceAndALateSuccessClearsThePendingBoard) {
    fake->hold = true;
    Record([](DataController& d) {
        d.hardBest[1] = 12;
        d.typeLdb = 18;
    });
    engine().LoadSceneNow("Menu");
    Frames(1);
    MenuController::instance->CancelInvoke("UploadScores");
    data().coins = 77;  // a change only the attempt's save writes
    const int64_t saves = SaveSystem::SavesWritten();
    MenuController::instance->UploadScores();
    EXPECT_EQ(SaveSystem::SavesWritten(), saves + 1);
    EXPECT_EQ(Saved().coins, 77);
    EXPECT_EQ(Saved().typeLdb, 18);
    Seconds(3);
    EXPECT_EQ(data().typeLdb, 18) << "no answer yet";
    fake->Release();
    Frames(1);
    EXPECT_EQ(data().typeLdb, 0);

    // Numbers outside the boards only save.
    for (int x : {0, 25}) {
        const int64_t before = SaveSystem::SavesWritten();
        PlayServices::instance->UpdateLeaderboard(x);
        EXPECT_EQ(SaveSystem::SavesWritten(), before + 1) << x;
    }
    EXPECT_EQ(fake->reports.size(), 1u);
}

TEST_F(PlayServicesTest, ASuccessArrivingAfterANewerBestLeavesTheNewerOnePending) {
    fake->hold = true;
    Record([](DataController& d) {
        d.waveBest[4] = 10;
        d.waveBest[5] = 3;
        d.typeLdb = 5;
    });
    engine().LoadSceneNow("Menu");
    Frames(1);
    PlayServices::instance->UpdateLeaderboard(5);
    struct Case {
        const char* what;
        std::function<void(DataController&)> meanwhile;
        int pending;
    };
    const Case cases[] = {
        {"a better wave on the same board", [](DataController& d) { d.waveBest[4] = 11; }, 5},
        {"a best on another board", [](DataController& d) { d.typeLdb = 6; }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().waveBest[4] = 10;
        data().typeLdb = 5;
        PlayServices::instance->UpdateLeaderboard(5);
        c.meanwhile(data());
        fake->Release();
        Frames(1);
        EXPECT_EQ(data().typeLdb, c.pending);
    }
}

TEST_F(PlayServicesTest, SignInIsLoggedOnlyAndTheServiceIsSetUpOncePerRun) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        TearDown();  // a run of its own
        SetUp();
        fake->signIn = ok;
        Log::Clear();
        engine().LoadSceneNow("Menu");
        Frames(2);
        EXPECT_TRUE(Log::Contains(ok ? "Logged in" : "Failed to login"));
        EXPECT_FALSE(Log::Contains(ok ? "Failed to login" : "Logged in"));
        EXPECT_EQ(PlayServices::platform, fake);
        EXPECT_EQ(fake->initialized, 1);
        EXPECT_TRUE(fake->debugLogging());
        // The glue outlives the menu; coming back builds no second one.
        PlayServices* glue = PlayServices::instance.get();
        engine().LoadSceneNow("Menu");
        Frames(2);
        EXPECT_EQ(PlayServices::instance.get(), glue);
        EXPECT_EQ(fake->initialized, 1);
        EXPECT_TRUE(OnlineServices::HasLeaderboards());
        // The menu still works with a failed sign-in: the pending best is still tried.
        fake->reports.clear();
        EXPECT_TRUE(OnlineServices::UpdateLeaderboard(2));
        EXPECT_EQ(fake->reports.size(), 1u);
    }
}

TEST_F(PlayServicesTest, OpenLeaderboardShowsAllBoardsOrOneAndIgnoresOtherNumbers) {
    engine().LoadSceneNow("Menu");
    Frames(1);
    std::vector<int> shown;
    auto owner = std::make_shared<int>(0);
    PlayServices::SetPresenter(owner, [&shown](int x) { shown.push_back(x); });
    for (int x : {0, 1, 13, 24, -1, 25, 99}) OnlineServices::OpenLeaderboard(x);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 13, 24}));
    owner.reset();  // the screens are gone with their menu
    OnlineServices::OpenLeaderboard(0);
    EXPECT_EQ(shown.size(), 4u);
}

}  // namespace
}  // namespace grim::test
