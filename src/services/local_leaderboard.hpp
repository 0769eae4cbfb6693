#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "services/leaderboard_service.hpp"

struct sqlite3;

namespace grim {

// The leaderboards without a server: this player's submitted bests, kept in an SQLite file
// beside the save (never inside it). Each board keeps its best of all time and the best of
// the current week, which starts on Monday at 00:00 UTC; only a better score replaces a
// kept one (a shorter time on the race boards, a higher wave elsewhere). The player is the
// only one on these boards, so a kept best ranks first of one.
//
// Every request opens the file, does its work in one transaction and closes it, so the file
// follows the data folder and a file that was damaged or unwritable works again once
// mended. A file that cannot be used costs one log line; its requests answer failure (a
// submission stays pending in the progress record) and the game goes on. Answers are
// posted and reach the game from DispatchAnswers.
class LocalLeaderboard : public LeaderboardService {
public:
    static constexpr const char* kFileName = "leaderboards.sqlite";
    static constexpr int kSchemaVersion = 1;

    // The file in the data folder, wherever it is at the time of each request.
    LocalLeaderboard() = default;
    // A file of its own (tools, tests).
    explicit LocalLeaderboard(std::filesystem::path file) : file_(std::move(file)) {}

    void Authenticate(Done done) override;
    void ReportScore(int64_t score, const std::string& boardId, Done done) override;
    void LoadBoard(const std::string& boardId, Period period, int limit, BoardDone done) override;
    void LoadStandings(Period period, StandingsDone done) override;

    std::filesystem::path File() const;
    // The week holding a moment of universal time: the Monday that starts it, in days since
    // 1970-01-01.
    static int64_t WeekOf(int64_t utcTicks);
    // The week now, by the game's clock.
    static int64_t CurrentWeek();

private:
    // An open, migrated connection, or null after one log line.
    sqlite3* Open();
    void Problem(const std::string& what);
    std::optional<std::filesystem::path> file_;
    std::string lastProblem_;  // logged once until a request works again
};

}  // namespace grim
