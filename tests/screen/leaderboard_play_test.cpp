// The leaderboard screens played as a player does: a best made in a battle reaches the local
// boards at the next menu visit and shows there with its rank, all time and this week; a
// board that cannot be read says so and can be tried again; the keys find their way back.
#include <gtest/gtest.h>

#include <fstream>

#include "menu/leaderboard_screen.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "screen/ui_fixture.hpp"
#include "services/leaderboard_service.hpp"
#include "services/local_leaderboard.hpp"

namespace grim::test {
namespace {

using Row = std::array<std::string, 3>;

class LeaderboardPlay : public UiFixture {
protected:
    void TearDown() override {
        LeaderboardService::SetShared(nullptr);
        UiFixture::TearDown();
    }
    // The menu after a battle that set bests on map 5 in normal mode (11 waves, pending) and
    // earlier in the race (1:23.45, already on the board): the pending one goes out 0.8 s in.
    MenuController& AfterABattle(int idiom = 0) {
        LeaderboardService::SetShared(std::make_unique<LocalLeaderboard>());
        LeaderboardService::Shared().ReportScore(83450, "13", {});
        return Menu(5, [idiom](DataController& d) {
            d.idiom = idiom;
            d.waveBest[4] = 11;
            d.raceBest[4] = 8345;
            d.typeLdb = 5;
        }, 1.0);
    }
    LeaderboardScreen& Screen() {
        GameObject* o = Named("Canvas/LeaderboardScreen");
        EXPECT_NE(o, nullptr);
        return *o->GetComponent<LeaderboardScreen>();
    }
    void OpenAll() {
        TapOn("Canvas/Mode3");
        TapOn("Online/All");
    }
};

TEST_F(LeaderboardPlay, ABestFromBattleShowsWithItsRankOnBothScreensInBothLanguages) {
    struct Case {
        int idiom;
        const char* you;
        const char* mine;
        const char* raceMine;
    };
    const Case cases[] = {{0, "You", "Your rank: 1 of 1   11", "Your rank: 1 of 1   83.45 s"},
                          {1, "Tu", "Tu puesto: 1 de 1   11", "Tu puesto: 1 de 1   83.45 s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idiom);
        TearDown();
        SetUp();
        AfterABattle(c.idiom);
        EXPECT_EQ(data().typeLdb, 0) << "the local board took the best";
        OpenAll();
        LeaderboardScreen& s = Screen();
        ASSERT_EQ(s.state(), LeaderboardScreen::State::Shown);
        EXPECT_EQ(s.CellText(5), "11 #1");
        EXPECT_EQ(s.CellText(13), "83.45 s #1");
        EXPECT_EQ(s.CellText(21), "-");
        // Each cell opens its board.
        TapOn("Leaderboards/Window/Body/Board5");
        ASSERT_TRUE(Shown(s.boardWindow()));
        EXPECT_FALSE(Shown(s.allWindow()));
        EXPECT_EQ(s.Rows(), (std::vector<Row>{{"1", c.you, "11"}}));
        EXPECT_EQ(s.MineText(), c.mine);
        TapOn("Leaderboard/Window/Back");
        ASSERT_TRUE(Shown(s.allWindow()));
        TapOn("Leaderboards/Window/Close");
        EXPECT_FALSE(Shown(s.allWindow()));
        // The race row of the Online panel opens its map's board straight away.
        TapOn("Online/Race/Map5");
        ASSERT_TRUE(Shown(s.boardWindow()));
        EXPECT_EQ(s.board(), 13);
        EXPECT_EQ(s.MineText(), c.raceMine);
    }
}

TEST_F(LeaderboardPlay, ThisWeekStartsEmptyOnMondayWhileAllTimeKeepsTheBest) {
    // The fixture's clock reads Thursday 2026-01-01; the next week starts on the 5th.
    AfterABattle();
    OpenAll();
    LeaderboardScreen& s = Screen();
    TapOn("Leaderboards/Window/ThisWeek");
    EXPECT_EQ(s.period(), LeaderboardService::Period::Week);
    EXPECT_EQ(s.CellText(5), "11 #1");
    LocalClock::SetOverride(LocalClock::FromCivil(2026, 1, 5, 0, 0, 0));
    TapOn("Leaderboards/Window/AllTime");
    TapOn("Leaderboards/Window/ThisWeek");
    EXPECT_EQ(s.CellText(5), "-");
    TapOn("Leaderboards/Window/Body/Board5");
    EXPECT_TRUE(s.Rows().empty());
    EXPECT_EQ(s.MineText(), "No scores yet");
    TapOn("Leaderboard/Window/AllTime");
    EXPECT_EQ(s.Rows(), (std::vector<Row>{{"1", "You", "11"}}));
}

TEST_F(LeaderboardPlay, ABoardThatCannotBeReadSaysSoAndCanBeTriedAgain) {
    AfterABattle();
    const std::filesystem::path file = dataDir() / LocalLeaderboard::kFileName;
    std::filesystem::rename(file, dataDir() / "kept.sqlite");
    std::ofstream(file) << std::string(2048, '#');
    OpenAll();
    LeaderboardScreen& s = Screen();
    EXPECT_EQ(s.state(), LeaderboardScreen::State::Failed);
    EXPECT_EQ(s.StatusText(), "Could not reach the leaderboards");
    EXPECT_FALSE(Named("Leaderboards/Window/Body/Board5")) << "no stale scores";
    ASSERT_TRUE(Named("Leaderboards/Window/Retry"));
    std::filesystem::rename(dataDir() / "kept.sqlite", file);
    TapOn("Leaderboards/Window/Retry");
    EXPECT_EQ(s.state(), LeaderboardScreen::State::Shown);
    EXPECT_EQ(s.StatusText(), "");
    EXPECT_EQ(s.CellText(5), "11 #1");
}

TEST_F(LeaderboardPlay, TheKeysOpenABoardAndEscapeGoesBackThenCloses) {
    AfterABattle();
    OpenAll();
    LeaderboardScreen& s = Screen();
    // Enter on the highlighted cell opens it: walk to board 13 with Tab.
    UiButton* cell = Named("Leaderboards/Window/Body/Board13")->GetComponent<UiButton>();
    for (int i = 0; i < 40 && UiKeyboard::Target() != cell; ++i) PressKey(Key::Tab);
    ASSERT_EQ(UiKeyboard::Target(), cell);
    PressKey(Key::Enter);
    ASSERT_EQ(s.board(), 13);
    PressKey(Key::Escape);
    EXPECT_TRUE(Shown(s.allWindow())) << "back to all boards";
    EXPECT_EQ(s.board(), 0);
    PressKey(Key::Escape);
    EXPECT_FALSE(Shown(s.allWindow()));
    EXPECT_EQ(s.state(), LeaderboardScreen::State::Closed);
    // A board opened from the Online panel closes at once; the pad's B does the same.
    TapOn("Canvas/Mode3");
    TapOn("Online/Hard/Map2");
    ASSERT_TRUE(Shown(s.boardWindow()));
    PressKey(Key::PadB);
    EXPECT_FALSE(Shown(s.boardWindow()));
}

TEST(LeaderboardScreenText, ScoresShowAsWavesOrSecondsWithHundredths) {
    struct Case {
        int board;
        int64_t score;
        const char* shown;
    };
    const Case cases[] = {{5, 11, "11"},           {21, 3, "3"},          {13, 83450, "83.45 s"},
                          {9, 61230, "61.23 s"},   {16, 5, "0.00 s"},    {12, 100000, "100.00 s"},
                          {10, 60050, "60.05 s"}};
    for (const Case& c : cases) EXPECT_EQ(LeaderboardScreen::ScoreText(c.board, c.score), c.shown);
}

}  // namespace
}  // namespace grim::test
