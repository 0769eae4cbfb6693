// The game's pending best going to a leaderboard server over HTTP, as a run with a server
// configured does it: the menu's delayed submission, the answer on a later frame, and a
// server that is not there leaving the best pending for the next visit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fake_leaderboard_server.hpp"
#include "menu/menu_fixture.hpp"
#include "platform/system/log.hpp"
#include "services/http_leaderboard.hpp"
#include "services/leaderboard_service.hpp"
#include "services/online_services.hpp"
#include "services/play_services.hpp"
#include "support/step_until.hpp"

namespace grim::test {
namespace {

class HttpPlayServicesTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OnlineServices::DetachAll();  // the real glue, not the menu's stand-ins
    }
    void TearDown() override {
        LeaderboardService::SetShared(nullptr);
        MenuTest::TearDown();
    }
    static void UseServer(const WebAddress& server) {
        LeaderboardService::SetShared(HttpLeaderboard::InDataFolder(server));
    }
    // A menu visit on the record as edited, long enough for its delayed submission.
    void VisitMenu(const std::function<void(DataController&)>& edit) {
        Record([&](DataController& d) {
            d.level = 3;
            edit(d);
        });
        engine().LoadSceneNow("Menu");
        Seconds(1.0);
    }
    // Frames go on, as the game's loop runs them, until `done` holds.
    template <class Done>
    bool FramesUntil(Done done) {
        return StepUntil([this] { Frames(1); }, done);
    }
    static bool Logged(const std::string& text) {
        for (const auto& line : Log::Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HttpPlayServicesTest, APendingBestReachesTheServerAndIsClearedByItsAnswer) {
    FakeLeaderboardServer server;
    UseServer(server.address());
    VisitMenu([](DataController& d) {
        d.waveBest[2] = 7;
        d.typeLdb = 3;
    });
    ASSERT_TRUE(FramesUntil([&] { return data().typeLdb == 0; }));
    const auto scores = server.seen("/v1/scores");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(scores[0].body), (nlohmann::json{{"board", 3}, {"score", 7}}));
    EXPECT_TRUE(Log::Contains("Logged in"));
    // The attempt was saved with the board still pending; the next save clears it.
    EXPECT_EQ(Saved().typeLdb, 3);
}

TEST_F(HttpPlayServicesTest, AServerThatIsNotThereLeavesTheBestPendingForTheNextVisit) {
    WebAddress gone;
    {
        FakeLeaderboardServer closed;
        gone = closed.address();
    }
    UseServer(gone);
    VisitMenu([](DataController& d) {
        d.raceBest[4] = 4321;
        d.typeLdb = 13;
    });
    ASSERT_TRUE(FramesUntil([] { return Logged("a score for board 13 failed"); }));
    EXPECT_EQ(data().typeLdb, 13);
    EXPECT_TRUE(Log::Contains("Failed to login"));

    // The server is up by the next visit: the race time goes out, in thousandths.
    FakeLeaderboardServer server;
    UseServer(server.address());
    VisitMenu([](DataController&) {});
    ASSERT_TRUE(FramesUntil([&] { return data().typeLdb == 0; }));
    ASSERT_EQ(server.seen("/v1/scores").size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(server.seen("/v1/scores")[0].body),
              (nlohmann::json{{"board", 13}, {"score", 43210}}));
}

}  // namespace
}  // namespace grim::test
