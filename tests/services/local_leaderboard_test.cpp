// The local boards: bests kept the right way round, the week turning over on Monday at 00:00
// UTC, the file surviving a restart, and a file that cannot be used.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <optional>

#include "platform/core/scene.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"
#include "services/leaderboard_ids.hpp"
#include "services/local_leaderboard.hpp"
#include "services/online_services.hpp"
#include "services/play_services.hpp"
#include "menu/menu_fixture.hpp"

namespace grim::test {
namespace {

using Period = LeaderboardService::Period;

class LocalBoards : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OnlineServices::DetachAll();  // the real glue only
        boards = std::make_unique<LocalLeaderboard>();
    }
    void TearDown() override {
        boards.reset();
        LeaderboardService::SetShared(nullptr);
        MenuTest::TearDown();
    }
    // A submission, answered as the main loop would.
    bool Report(int board, int64_t score, LeaderboardService* s = nullptr) {
        s = s ? s : boards.get();
        std::optional<bool> answer;
        s->ReportScore(score, LeaderboardIds::Id(board), [&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer.has_value()) << "answers wait for the main loop";
        s->DispatchAnswers();
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(false);
    }
    std::optional<LeaderboardService::Board> Read(int board, Period p = Period::AllTime) {
        std::optional<LeaderboardService::Board> out;
        bool answered = false;
        boards->LoadBoard(LeaderboardIds::Id(board), p, 10, [&](auto b) {
            out = std::move(b);
            answered = true;
        });
        boards->DispatchAnswers();
        EXPECT_TRUE(answered);
        return out;
    }
    // The kept score of a board, or -1 when none is kept.
    int64_t Best(int board, Period p = Period::AllTime) {
        auto b = Read(board, p);
        if (!b) return -2;
        return b->me ? b->me->score : -1;
    }
    static void PinUtc(int y, int mo, int d, int h, int mi, int s) {
        LocalClock::SetOverride(LocalClock::FromCivil(y, mo, d, h, mi, s));
    }

    std::unique_ptr<LocalLeaderboard> boards;
};

TEST_F(LocalBoards, OnlyABetterScoreReplacesTheKeptBestWavesUpTimesDown) {
    struct Case {
        int board;
        std::vector<int64_t> scores;
        int64_t kept;
    };
    const Case cases[] = {
        {5, {7, 5, 9, 8}, 9},              // normal mode: waves
        {21, {3, 3, 2}, 3},                // hard mode: waves
        {13, {50000, 70000, 40000, 45000}, 40000},  // race: thousandths of a second
        {9, {12340}, 12340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        for (int64_t s : c.scores) EXPECT_TRUE(Report(c.board, s));
        EXPECT_EQ(Best(c.board), c.kept);
        EXPECT_EQ(Best(c.board, Period::Week), c.kept);
        auto b = Read(c.board);
        ASSERT_TRUE(b && b->me);
        EXPECT_EQ(b->total, 1);
        EXPECT_EQ(b->me->rank, 1);
        ASSERT_EQ(b->top.size(), 1u);
        EXPECT_EQ(b->top[0].score, c.kept);
    }
    EXPECT_EQ(Best(1), -1) << "a board never played keeps nothing";
    // No board of that name, or no result at all: refused, nothing kept.
    std::optional<bool> answer;
    boards->ReportScore(5, "no-such-board", [&](bool ok) { answer = ok; });
    boards->DispatchAnswers();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(Report(2, 0));
    EXPECT_EQ(Best(2), -1);

    std::optional<std::vector<LeaderboardService::Standing>> standings;
    boards->LoadStandings(Period::AllTime, [&](auto s) { standings = std::move(s); });
    boards->DispatchAnswers();
    ASSERT_TRUE(standings);
    std::vector<std::pair<std::string, int64_t>> got;
    for (const auto& s : *standings) got.push_back({s.id, s.score});
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int64_t>>{
                       {"5", 9}, {"9", 12340}, {"13", 40000}, {"21", 3}}));
    // Beside the save, not inside it.
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir() / "leaderboards.sqlite"));
}

TEST_F(LocalBoards, TheWeekTurnsOverOnMondayAtMidnightUtc) {
    // 2026-01-05 is a Monday: 20458 days after 1970-01-01.
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t week;
    };
    const Case weeks[] = {{2026, 1, 5, 0, 0, 0, 20458},   {2026, 1, 11, 23, 59, 59, 20458},
                          {2026, 1, 4, 23, 59, 59, 20451}, {2026, 1, 12, 0, 0, 0, 20465},
                          {1970, 1, 1, 0, 0, 0, -3},        {1969, 12, 28, 23, 0, 0, -10}};
    for (const Case& c : weeks)
        EXPECT_EQ(LocalLeaderboard::WeekOf(LocalClock::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s)),
                  c.week)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi;

    PinUtc(2026, 1, 4, 23, 59, 59);  // the last second of a Sunday
    ASSERT_TRUE(Report(3, 10));
    ASSERT_TRUE(Report(11, 30000));
    EXPECT_EQ(Best(3, Period::Week), 10);
    LocalClock::Advance(LocalClock::kTicksPerSecond);  // Monday, 00:00
    EXPECT_EQ(Best(3, Period::Week), -1) << "a new week starts empty";
    EXPECT_EQ(Best(3), 10);
    // A lesser result is this week's best, and leaves the all-time one alone.
    ASSERT_TRUE(Report(3, 4));
    ASSERT_TRUE(Report(11, 35000));
    EXPECT_EQ(Best(3, Period::Week), 4);
    EXPECT_EQ(Best(3), 10);
    EXPECT_EQ(Best(11, Period::Week), 35000);
    EXPECT_EQ(Best(11), 30000);
    LocalClock::Advance(6 * LocalClock::kTicksPerDay);  // Sunday again, same week
    EXPECT_EQ(Best(3, Period::Week), 4);
}

TEST_F(LocalBoards, ARestartKeepsTheBoards) {
    ASSERT_TRUE(Report(7, 15));
    ASSERT_TRUE(Report(15, 61000));
    boards = std::make_unique<LocalLeaderboard>();  // the next run
    EXPECT_EQ(Best(7), 15);
    EXPECT_EQ(Best(15, Period::Week), 61000);
    EXPECT_TRUE(Report(7, 14)) << "taken, and not kept: not better";
    EXPECT_EQ(Best(7), 15);
}

// A damaged file, or none that can be written: one log line, submissions fail, so the best
// stays pending in the record, and the save is untouched.
TEST_F(LocalBoards, AFileThatCannotBeUsedFailsSubmissionsAndSparesTheSave) {
    std::filesystem::path file;  // in the data folder of each case's run
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> mend;
    };
    const Case cases[] = {
        {"damaged",
         [&] { std::ofstream(file, std::ios::binary) << std::string(4096, 'x'); },
         [&] { std::filesystem::remove(file); }},
        {"a folder in its place", [&] { std::filesystem::create_directory(file); },
         [&] { std::filesystem::remove(file); }},
        {"a later game's file",
         [&] {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
             sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         [&] { std::filesystem::remove(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        file = dataDir() / LocalLeaderboard::kFileName;
        c.spoil();
        LeaderboardService::SetShared(std::make_unique<LocalLeaderboard>());
        DataController& d = Record([](DataController& r) {
            r.level = 3;
            r.coins = 321;
            r.waveBest[3] = 8;
            r.typeLdb = 4;
        });
        Log::Clear();
        engine().LoadSceneNow("Menu");
        Seconds(1);
        EXPECT_EQ(d.typeLdb, 4) << "still pending";
        PlayServices::instance->UpdateLeaderboard(4);
        Frames(1);
        EXPECT_EQ(d.typeLdb, 4);
        int lines = 0;
        for (const auto& l : Log::Lines()) lines += l.find("Leaderboards file") == 0;
        EXPECT_EQ(lines, 1) << "one line for two failed submissions";
        auto saved = SaveSystem::LoadData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->coins, 321);
        EXPECT_EQ(saved->typeLdb, 4);
        // Mended, the next try goes through.
        c.mend();
        PlayServices::instance->UpdateLeaderboard(4);
        Frames(1);
        EXPECT_EQ(d.typeLdb, 0);
    }
}

}  // namespace
}  // namespace grim::test
