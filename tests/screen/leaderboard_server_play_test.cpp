// The game against its real leaderboard server: the server executable runs on loopback with a
// fresh SQLite file, a best made in battle goes out at the next menu visit through the game's
// leaderboard glue, and the menu's leaderboard screens read it back with its rank.
#include <gtest/gtest.h>

#include <optional>

#include "menu/leaderboard_screen.hpp"
#include "screen/leaderboard_server_process.hpp"
#include "screen/ui_fixture.hpp"
#include "services/http_leaderboard.hpp"
#include "services/leaderboard_service.hpp"
#include "support/step_until.hpp"

// Only in a build that made the server.
#ifdef GRIM_LEADERBOARD_SERVER

namespace grim::test {
namespace {

using Row = std::array<std::string, 3>;

class LeaderboardServerPlay : public UiFixture {
protected:
    void TearDown() override {
        LeaderboardService::SetShared(nullptr);
        UiFixture::TearDown();
    }
    // Frames go on, as the game's loop runs them, until `done` holds.
    template <class Done>
    bool FramesUntil(Done done) {
        return StepUntil([this] { Frames(1); }, done);
    }
    // Another device's best, sent straight through a provider of its own.
    static bool AnotherPlayer(const WebAddress& server, const std::filesystem::path& token,
                              int64_t score, const std::string& board) {
        HttpLeaderboard other(server, token);
        std::optional<bool> ok;
        other.ReportScore(score, board, [&](bool answer) { ok = answer; });
        StepUntil([&] { other.DispatchAnswers(); }, [&] { return ok.has_value(); });
        return ok.value_or(false);
    }
    LeaderboardScreen& Screen() { return *Named("Canvas/LeaderboardScreen")->GetComponent<LeaderboardScreen>(); }
};

TEST_F(LeaderboardServerPlay, ABestFromBattleReachesTheServerAndShowsThereWithItsRank) {
    TempDir folder;
    LeaderboardServerProcess server(GRIM_LEADERBOARD_SERVER, folder.path());
    ASSERT_TRUE(server.running()) << server.output();
    // Someone else has 12 waves on map 5 already.
    ASSERT_TRUE(AnotherPlayer(server.address(), folder.path() / "other_token", 12, "5"));

    // A run with the server configured, after a battle that made 11 waves on map 5 and a
    // 1:23.45 race there; the wave best is the pending one.
    LeaderboardService::SetShared(HttpLeaderboard::InDataFolder(server.address()));
    Menu(5, [](DataController& d) {
        d.waveBest[4] = 11;
        d.raceBest[4] = 8345;
        d.typeLdb = 5;
    }, 1.0);
    ASSERT_TRUE(FramesUntil([&] { return data().typeLdb == 0; })) << "the server did not take the best";

    // The race best made next goes out at the visit after.
    data().typeLdb = 13;
    data().SaveData();
    engine().LoadSceneNow("Menu");
    RealSeconds(1.0);
    ASSERT_TRUE(FramesUntil([&] { return data().typeLdb == 0; }));

    TapOn("Canvas/Mode3");
    TapOn("Online/All");
    LeaderboardScreen& s = Screen();
    ASSERT_TRUE(FramesUntil([&] { return s.state() != LeaderboardScreen::State::Loading; }));
    ASSERT_EQ(s.state(), LeaderboardScreen::State::Shown);
    EXPECT_EQ(s.CellText(5), "11 #2");
    EXPECT_EQ(s.CellText(13), "83.45 s #1");
    EXPECT_EQ(s.CellText(21), "-");

    TapOn("Leaderboards/Window/Body/Board5");
    ASSERT_TRUE(FramesUntil([&] { return s.state() != LeaderboardScreen::State::Loading; }));
    ASSERT_EQ(s.state(), LeaderboardScreen::State::Shown);
    const std::vector<Row> rows = s.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][2], "12");
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][2], "11");
    EXPECT_NE(rows[0][1], rows[1][1]);  // two players, by their names on the server
    EXPECT_EQ(s.MineText(), "Your rank: 2 of 2   11");
    // The same this week: both bests were made in it.
    TapOn("Leaderboard/Window/ThisWeek");
    ASSERT_TRUE(FramesUntil([&] { return s.state() != LeaderboardScreen::State::Loading; }));
    EXPECT_EQ(s.MineText(), "Your rank: 2 of 2   11");

    EXPECT_TRUE(server.Stop());
}

}  // namespace
}  // namespace grim::test

#endif  // GRIM_LEADERBOARD_SERVER
