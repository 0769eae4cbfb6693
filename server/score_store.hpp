#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boards.hpp"

namespace grim::lb {

// Which copy of a board: all time, or the current week's (which starts empty every Monday).
enum class Period { AllTime, Week };

struct Player {
    int64_t id = 0;
    std::string name;  // the display name shown on the boards
};

struct Entry {
    int64_t rank = 0;  // 1 + the number of players with a strictly better score
    std::string player;
    int64_t score = 0;
};

struct BoardPage {
    int64_t total = 0;           // players with a score on the board (this period)
    std::vector<Entry> entries;  // best first; equal scores by who reached them first
    std::optional<Entry> me;     // the asking player's entry, when asked and present
};

struct Submitted {
    int64_t best = 0;      // all-time best after the submission
    int64_t weekBest = 0;  // this week's best after the submission
    bool improved = false;
};

struct MyBoard {
    int board = 0;
    int64_t rank = 0;
    int64_t score = 0;
    int64_t total = 0;
};

// How both stores file a score: period 0 is all time (always week 0), period 1 the week
// starting on day `week`; within one, rows go by the rank key, which is the score on boards
// where lower is better and its negation where higher is, so every ranking reads ascending.
inline int PeriodCode(Period p) { return p == Period::AllTime ? 0 : 1; }
inline int64_t WeekCode(Period p, int64_t week) { return p == Period::AllTime ? 0 : week; }
inline int64_t RankKey(int board, int64_t score) { return Boards::LowerIsBetter(board) ? score : -score; }

// Where the server keeps players and their bests. One SQLite file for one machine, or a
// PostgreSQL database shared by several stateless server processes. The store does not judge
// scores: the server has already refused boards outside 1 to 24 and implausible values.
//
// Every call may come from any of the server's worker threads at the same time. A call that
// fails (database gone, disk full) returns nullopt (or false) after one log line, and the
// server answers 503; nothing half-done stays behind.
//
// `week` is the Monday starting the current week, in days since 1970-01-01 (UTC), chosen by
// the server's clock. Which way a board counts comes from `Boards::LowerIsBetter`.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Creates the schema, or migrates an older one to the current version.
    virtual bool Migrate() = 0;

    // A new player known by the digest of its token.
    virtual std::optional<Player> AddPlayer(const std::string& tokenDigest,
                                            const std::string& name) = 0;
    // The player whose token has this digest; an optional holding nullopt when none has.
    virtual std::optional<std::optional<Player>> FindPlayer(const std::string& tokenDigest) = 0;

    // Keeps the better of the stored and the given score, all time and for `week`, in one
    // transaction, so concurrent submissions of one player keep the best of them.
    virtual std::optional<Submitted> Submit(int64_t player, int board, int64_t score, int64_t week) = 0;

    // The first `limit` entries.
    virtual std::optional<BoardPage> Top(int board, Period period, int64_t week,
                                         int limit) = 0;
    // The entries from `radius` places above `player` to `radius` below, and `me`; with no
    // score of that player, no entries and no `me`.
    virtual std::optional<BoardPage> Around(int64_t player, int board, Period period,
                                            int64_t week, int radius) = 0;
    // Every board where `player` has a score, with rank and total.
    virtual std::optional<std::vector<MyBoard>> Mine(int64_t player, Period period,
                                                     int64_t week) = 0;
};

}  // namespace grim::lb
