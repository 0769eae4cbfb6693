/*
 * Keeps the player's bests in two SQLite tables and lets the upserts decide whether a new score
 * replaces the kept one. ReportScore, LoadBoard and LoadStandings each take a fresh connection
 * from Open, which checks the file and creates missing tables, and hold it in a Db until their
 * work ends. Success or failure, the result then goes out through Post. Between requests only the
 * last logged problem is remembered, so that a lasting fault is not logged each time.
 */
#include "services/local_leaderboard.hpp"

#include <sqlite3.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "services/leaderboard_ids.hpp"

namespace grim {

namespace {
struct CloseDb {
    // The v2 close accepts a connection with unfinalized statements and frees it once the last of
    // them is finalized.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, Finalize>;

// The statements are fixed texts; every value goes in through a bound parameter.
Stmt Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Stmt(s);
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Rolls back unless committed.
class Transaction {
public:
    // IMMEDIATE takes the write lock at once, so a file locked by another writer shows up in
    // open() and not halfway through the writes.
    explicit Transaction(sqlite3* db) : db_(db), open_(Exec(db, "BEGIN IMMEDIATE")) {}
    ~Transaction() {
        if (open_) Exec(db_, "ROLLBACK");
    }
    bool open() const { return open_; }
    bool Commit() {
        // A failed COMMIT leaves open_ set, so the destructor still rolls back.
        if (!open_ || !Exec(db_, "COMMIT")) return false;
        open_ = false;
        return true;
    }

private:
    sqlite3* db_;
    bool open_;
};

// The primary keys are also the conflict targets of the upserts below: one row per board, and one
// per week and board.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS best_all ("
    " board INTEGER PRIMARY KEY, score INTEGER NOT NULL, reached INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS best_week ("
    " week INTEGER NOT NULL, board INTEGER NOT NULL, score INTEGER NOT NULL,"
    " reached INTEGER NOT NULL, PRIMARY KEY (week, board));";

// The better score wins: a higher wave, or a shorter race time.
constexpr const char* kKeepAllHigher =
    "INSERT INTO best_all (board, score, reached) VALUES (?1, ?2, ?3) ON CONFLICT (board) DO "
    "UPDATE SET score = excluded.score, reached = excluded.reached WHERE excluded.score > score";
// The comparison is strict, so a tie keeps the old row and its earlier `reached`. With 95 kept, a
// race time of 90 replaces it, while 95 or 100 changes nothing.
constexpr const char* kKeepAllLower =
    "INSERT INTO best_all (board, score, reached) VALUES (?1, ?2, ?3) ON CONFLICT (board) DO "
    "UPDATE SET score = excluded.score, reached = excluded.reached WHERE excluded.score < score";
// The week is ?4 although it comes first in the row, so ?1 to ?3 mean the same as in the all-time
// statements and ReportScore can bind both in one loop.
constexpr const char* kKeepWeekHigher =
    "INSERT INTO best_week (week, board, score, reached) VALUES (?4, ?1, ?2, ?3) ON CONFLICT "
    "(week, board) DO UPDATE SET score = excluded.score, reached = excluded.reached "
    "WHERE excluded.score > score";
constexpr const char* kKeepWeekLower =
    "INSERT INTO best_week (week, board, score, reached) VALUES (?4, ?1, ?2, ?3) ON CONFLICT "
    "(week, board) DO UPDATE SET score = excluded.score, reached = excluded.reached "
    "WHERE excluded.score < score";

struct Kept {
    int board;
    int64_t score;
};

// This player's kept bests of a period, board by board.
std::optional<std::vector<Kept>> ReadBests(sqlite3* db, LeaderboardService::Period period,
                                           int64_t week, int onlyBoard) {
    // An onlyBoard of 0 selects every board, as LoadStandings asks; LoadBoard passes a real number
    // and gets at most one row. `week` matters only for the weekly table.
    const bool all = period == LeaderboardService::Period::AllTime;
    Stmt s = Prepare(db, all ? "SELECT board, score FROM best_all WHERE ?1 = 0 OR board = ?1 "
                               "ORDER BY board"
                             : "SELECT board, score FROM best_week WHERE week = ?2 AND "
                               "(?1 = 0 OR board = ?1) ORDER BY board");
    if (!s) return std::nullopt;
    sqlite3_bind_int(s.get(), 1, onlyBoard);
    if (!all) sqlite3_bind_int64(s.get(), 2, week);
    std::vector<Kept> out;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const int board = sqlite3_column_int(s.get(), 0);
        // Rows with a number outside 1 to 24 are skipped, so callers can turn each result into an
        // identifier.
        if (LeaderboardIds::Valid(board)) out.push_back({board, sqlite3_column_int64(s.get(), 1)});
    }
    // The loop also ends on an error, and a partly read list is then dropped. Nullopt means the
    // read failed; an empty list means no best is kept.
    if (rc != SQLITE_DONE) return std::nullopt;
    return out;
}
}  // namespace

std::filesystem::path LocalLeaderboard::File() const {
    return file_ ? *file_ : DataFolder::Path() / kFileName;
}

int64_t LocalLeaderboard::WeekOf(int64_t utcTicks) {
    const int64_t sinceEpoch = utcTicks - LocalClock::kUnixEpochTicks;
    // Division truncates toward zero: one tick before 1970 gives day 0 here, and the negative
    // remainder then makes it -1.
    int64_t day = sinceEpoch / LocalClock::kTicksPerDay;
    if (sinceEpoch % LocalClock::kTicksPerDay < 0) --day;  // days count down before 1970
    // 1970-01-01 was a Thursday: three days after a Monday.
    const int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
    // Day 0 is 3 days past its Monday and gives -3; day 4 is a Monday itself, (4 + 3) % 7 = 0, and
    // gives 4. The second modulo keeps the offset in 0 to 6 for negative days: day -4 has offset 6
    // and gives -10.
    return day - sinceMonday;
}

int64_t LocalLeaderboard::CurrentWeek() { return WeekOf(LocalClock::UtcNowTicks()); }

void LocalLeaderboard::Problem(const std::string& what) {
    const std::string line = "Leaderboards file " + File().string() + " cannot be used: " + what;
    // The line holds both path and cause, so another file or another error is logged again.
    if (line == lastProblem_) return;
    lastProblem_ = line;
    Log::Write(line);
}

// The caller owns the returned connection and must close it, which the requests do by wrapping it
// in a Db at once.
sqlite3* LocalLeaderboard::Open() {
    const std::filesystem::path path = File();
    // With an error code the checks don't throw. A missing file passes them and is created by the
    // open below.
    std::error_code ec;
    // A folder or a device in the file's place is no leaderboard file.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        Problem("not a regular file");
        return nullptr;
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
    // SQLite can hand back a handle even when opening fails. It must be closed and holds the error
    // text, so it is wrapped before rc is checked; without a handle the text comes from rc.
    Db db(raw);
    if (rc != SQLITE_OK) {
        Problem(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    // A lock held by another connection is waited for up to 250 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db.get(), 250);
    // The version tells a file of a later game, whose tables this one must not touch.
    Stmt v = Prepare(db.get(), "PRAGMA user_version");
    if (!v || sqlite3_step(v.get()) != SQLITE_ROW) {
        Problem(sqlite3_errmsg(db.get()));
        return nullptr;
    }
    const int version = sqlite3_column_int(v.get(), 0);
    v.reset();
    if (version > kSchemaVersion) {
        Problem("made by a later version of the game (schema " + std::to_string(version) + ")");
        return nullptr;
    }
    if (version < kSchemaVersion) {
        Transaction t(db.get());
        if (!t.open() || !Exec(db.get(), kSchema) ||
            !Exec(db.get(), "PRAGMA user_version = 1") || !t.Commit()) {
            Problem(sqlite3_errmsg(db.get()));
            return nullptr;
        }
    }
    if (!lastProblem_.empty()) {
        // Forgetting the problem lets the same one be logged again if it returns.
        lastProblem_.clear();
        Log::Write("Leaderboards file " + path.string() + " works again");
    }
    return db.release();
}

void LocalLeaderboard::Authenticate(Done done) {
    // The local boards belong to whoever plays on this device: nothing to sign in to.
    Debug("signed in to the local boards");
    Post([done = std::move(done)] {
        if (done) done(true);
    });
}

void LocalLeaderboard::ReportScore(int64_t score, const std::string& boardId, Done done) {
    const int board = LeaderboardIds::BoardOf(boardId);
    bool ok = false;
    if (board == 0) {
        Debug("no board named \"" + Log::Printable(boardId) + "\"");
    } else if (score < 1) {
        Debug("score " + std::to_string(score) + " refused on board " + boardId);
    } else if (Db db{Open()}) {
        const bool lower = LeaderboardIds::LowerIsBetter(board);
        // Read once, so the row written and the pruning agree on the week even if Monday begins in
        // between.
        const int64_t week = CurrentWeek();
        // Declared after db, so a rollback runs while the connection is still open.
        Transaction t(db.get());
        Stmt all = Prepare(db.get(), lower ? kKeepAllLower : kKeepAllHigher);
        Stmt weekly = Prepare(db.get(), lower ? kKeepWeekLower : kKeepWeekHigher);
        Stmt prune = Prepare(db.get(), "DELETE FROM best_week WHERE week < ?1");
        ok = t.open() && all && weekly && prune;
        for (sqlite3_stmt* s : {all.get(), weekly.get()}) {
            if (!ok) break;
            sqlite3_bind_int(s, 1, board);
            sqlite3_bind_int64(s, 2, score);
            sqlite3_bind_int64(s, 3, LocalClock::UtcNowTicks());
            if (s == weekly.get()) sqlite3_bind_int64(s, 4, week);
            // An upsert that leaves a better score in place also ends in SQLITE_DONE, so ok means
            // the report was handled, not that it set a new best.
            ok = sqlite3_step(s) == SQLITE_DONE;
        }
        if (ok) {
            // Past weeks are never shown again.
            sqlite3_bind_int64(prune.get(), 1, week);
            ok = sqlite3_step(prune.get()) == SQLITE_DONE;
        }
        all.reset();
        weekly.reset();
        prune.reset();
        ok = ok && t.Commit();
        if (!ok) Problem(sqlite3_errmsg(db.get()));
        Debug("score " + std::to_string(score) + " on board " + boardId + (ok ? " kept" : " failed"));
    }
    // Refused reports post an answer too, with false.
    Post([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalLeaderboard::LoadBoard(const std::string& boardId, Period period, int limit,
                                 BoardDone done) {
    const int board = LeaderboardIds::BoardOf(boardId);
    std::optional<Board> out;
    if (board != 0) {
        if (Db db{Open()}) {
            if (auto kept = ReadBests(db.get(), period, CurrentWeek(), board)) {
                Board b;
                b.id = boardId;
                b.period = period;
                // A known board without a best is still a successful answer, with total 0 and no
                // entry.
                if (!kept->empty()) {
                    const Entry me{1, "", kept->front().score};
                    b.total = 1;
                    // A limit of 0 or less leaves the top list empty but still fills in the
                    // player's own entry.
                    if (limit > 0) b.top.push_back(me);
                    b.me = me;
                }
                out = std::move(b);
            } else {
                Problem(sqlite3_errmsg(db.get()));
            }
        }
    }
    Debug("board " + boardId + (out ? " read" : " not read"));
    // The lambda is mutable so that the result can be moved out; this relies on each answer
    // running only once.
    Post([done = std::move(done), out = std::move(out)]() mutable {
        if (done) done(std::move(out));
    });
}

void LocalLeaderboard::LoadStandings(Period period, StandingsDone done) {
    std::optional<std::vector<Standing>> out;
    if (Db db{Open()}) {
        if (auto kept = ReadBests(db.get(), period, CurrentWeek(), 0)) {
            std::vector<Standing> list;
            // Boards without a kept best are absent from the list, and the others come in board
            // order.
            for (const Kept& k : *kept) list.push_back({LeaderboardIds::Id(k.board), 1, k.score, 1});
            out = std::move(list);
        } else {
            Problem(sqlite3_errmsg(db.get()));
        }
    }
    Debug(out ? "standings read" : "standings not read");
    Post([done = std::move(done), out = std::move(out)]() mutable {
        if (done) done(std::move(out));
    });
}

}  // namespace grim
