#include "sqlite_score_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace grim::lb {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// The schema's steps, from version n to n + 1; kMigrations[n] leads to version n + 1. A new
// version appends a step; a released step is never edited, since older files replay it.
//
// Scores are ordered by `rank_key` (the score on boards where lower is better, its negation
// where higher is), so every rank query walks one ascending index whichever way the board
// counts. `reached` is a running count taken when a score is reached: equal scores go by it.
// Period 0 is all time (week 0), period 1 the week starting on day `week`.
const char* const kMigrations[] = {
    R"sql(
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    token_digest TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    created INTEGER NOT NULL
);
CREATE TABLE scores (
    board INTEGER NOT NULL,
    period INTEGER NOT NULL,
    week INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players (id),
    score INTEGER NOT NULL,
    rank_key INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (board, period, week, player)
) WITHOUT ROWID;
CREATE INDEX scores_rank ON scores (board, period, week, rank_key, reached);
CREATE INDEX scores_player ON scores (player, period, week);
CREATE TABLE totals (
    board INTEGER NOT NULL,
    period INTEGER NOT NULL,
    week INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (board, period, week)
) WITHOUT ROWID;
CREATE TRIGGER scores_count AFTER INSERT ON scores BEGIN
    INSERT INTO totals (board, period, week, players) VALUES (NEW.board, NEW.period, NEW.week, 1)
    ON CONFLICT (board, period, week) DO UPDATE SET players = players + 1;
END;
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
INSERT INTO counters (name, value) VALUES ('reached', 1);
)sql",
};
constexpr int kMigrationCount = sizeof kMigrations / sizeof kMigrations[0];
static_assert(kMigrationCount == SqliteScoreStore::kSchemaVersion,
              "one migration step per schema version");

}  // namespace

struct SqliteScoreStore::Connection {
    sqlite3* db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements;

    ~Connection() {
        for (auto& entry : statements) sqlite3_finalize(entry.second);
        sqlite3_close(db);
    }

    void Log(const char* what) const {
        std::fprintf(stderr, "leaderboard store (sqlite): %s: %s\n", what,
                     db ? sqlite3_errmsg(db) : "no connection");
    }

    bool Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
        std::fprintf(stderr, "leaderboard store (sqlite): %s\n", error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        return false;
    }

    sqlite3_stmt* Prepare(const char* sql) {
        if (auto it = statements.find(sql); it != statements.end()) return it->second;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
            Log("prepare");
            return nullptr;
        }
        statements.emplace(sql, s);
        return s;
    }

    bool Open(const std::string& path);
};

namespace {

using Connection = SqliteScoreStore::Connection;

// One statement's run: binds its arguments, steps through its rows, and leaves the cached
// statement reset for the next caller.
class Query {
public:
    template <typename... Args>
    Query(Connection& c, const char* sql, const Args&... args) : c_(c), s_(c.Prepare(sql)) {
        ok_ = s_ != nullptr;
        int index = 1;
        (Bind(index++, args), ...);
    }
    ~Query() {
        if (s_) {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // The next row: false at the end, or on a failure (then ok() turns false).
    bool Next() {
        if (!ok_) return false;
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) {
            ok_ = false;
            c_.Log("step");
        }
        return false;
    }
    // Runs a statement that returns no rows.
    bool Run() {
        Next();
        return ok_;
    }
    bool ok() const { return ok_; }
    int64_t Int(int column) const { return sqlite3_column_int64(s_, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s_, column))) : std::string();
    }

private:
    void Check(int rc) {
        if (ok_ && rc != SQLITE_OK) {
            ok_ = false;
            c_.Log("bind");
        }
    }
    void Bind(int i, int v) { Bind(i, static_cast<int64_t>(v)); }
    void Bind(int i, int64_t v) {
        if (ok_) Check(sqlite3_bind_int64(s_, i, v));
    }
    void Bind(int i, const std::string& v) {
        if (ok_) Check(sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    }

    Connection& c_;
    sqlite3_stmt* s_;
    bool ok_ = false;
};

// A transaction that rolls back unless committed. Writers begin IMMEDIATE, taking the write
// lock at once, so two writers never both read and then fail to upgrade.
class Transaction {
public:
    Transaction(Connection& c, bool write) : c_(c), ok_(c.Exec(write ? "BEGIN IMMEDIATE" : "BEGIN")) {}
    ~Transaction() {
        if (ok_ && !finished_) c_.Exec("ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool ok() const { return ok_; }
    bool Commit() {
        finished_ = true;
        if (c_.Exec("COMMIT")) return true;
        c_.Exec("ROLLBACK");
        return false;
    }

private:
    Connection& c_;
    bool ok_;
    bool finished_ = false;
};

// Players on a board (this period) whose score is strictly better than `rankKey`.
std::optional<int64_t> CountBetter(Connection& c, int board, int period, int64_t week, int64_t rankKey) {
    Query q(c, "SELECT count(*) FROM scores WHERE board = ?1 AND period = ?2 AND week = ?3 AND rank_key < ?4",
            board, period, week, rankKey);
    if (!q.Next()) return std::nullopt;
    return q.Int(0);
}

std::optional<int64_t> CountPlayers(Connection& c, int board, int period, int64_t week) {
    Query q(c, "SELECT players FROM totals WHERE board = ?1 AND period = ?2 AND week = ?3", board, period, week);
    if (q.Next()) return q.Int(0);
    if (!q.ok()) return std::nullopt;
    return 0;
}

// `limit` entries of a board from place `offset` (0 the best) in listing order, with ranks:
// an entry shares the rank of the one above it when their scores are equal, and otherwise
// every entry above it is strictly better, so its rank is its place + 1.
bool ReadEntries(Connection& c, int board, int period, int64_t week, int64_t offset, int64_t limit,
                 std::vector<Entry>& out) {
    int64_t firstKey = 0;
    {
        Query q(c,
                "SELECT p.name, s.score, s.rank_key FROM scores s JOIN players p ON p.id = s.player "
                "WHERE s.board = ?1 AND s.period = ?2 AND s.week = ?3 "
                "ORDER BY s.rank_key, s.reached LIMIT ?4 OFFSET ?5",
                board, period, week, limit, offset);
        while (q.Next()) {
            if (out.empty()) firstKey = q.Int(2);
            out.push_back(Entry{0, q.Text(0), q.Int(1)});
        }
        if (!q.ok()) return false;
    }
    if (out.empty()) return true;
    int64_t firstRank = 1;
    if (offset > 0) {
        const auto better = CountBetter(c, board, period, week, firstKey);
        if (!better) return false;
        firstRank = *better + 1;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        if (i == 0) out[i].rank = firstRank;
        else if (out[i].score == out[i - 1].score) out[i].rank = out[i - 1].rank;
        else out[i].rank = offset + static_cast<int64_t>(i) + 1;
    }
    return true;
}

}  // namespace

bool SqliteScoreStore::Connection::Open(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Log("open");
        return false;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    {
        // WAL lets the readers go on while one submission writes. It can be refused (a file
        // system without shared memory): then the server would serialise everything, so it
        // stops instead.
        Query q(*this, "PRAGMA journal_mode = WAL");
        if (!q.Next() || q.Text(0) != "wal") {
            std::fprintf(stderr, "leaderboard store (sqlite): %s cannot use write-ahead logging\n", path.c_str());
            return false;
        }
    }
    // In WAL mode NORMAL never corrupts the file; a power cut may lose the last commits.
    return Exec("PRAGMA synchronous = NORMAL") && Exec("PRAGMA foreign_keys = ON");
}

class SqliteScoreStore::Lease {
public:
    explicit Lease(SqliteScoreStore& store) : store_(store), c_(store.Acquire()) {}
    ~Lease() {
        if (c_) store_.Release(std::move(c_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    explicit operator bool() const { return c_ != nullptr; }
    Connection& operator*() const { return *c_; }

private:
    SqliteScoreStore& store_;
    std::unique_ptr<Connection> c_;
};

SqliteScoreStore::SqliteScoreStore(std::string path, int maxConnections)
    : path_(std::move(path)), maxConnections_(std::max(1, maxConnections)) {}

SqliteScoreStore::~SqliteScoreStore() = default;

std::unique_ptr<SqliteScoreStore::Connection> SqliteScoreStore::Acquire() {
    {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [&] { return !idle_.empty() || open_ < maxConnections_; });
        if (!idle_.empty()) {
            auto c = std::move(idle_.back());
            idle_.pop_back();
            return c;
        }
        ++open_;
    }
    auto c = std::make_unique<Connection>();
    if (c->Open(path_)) return c;
    std::lock_guard lock(mutex_);
    --open_;
    returned_.notify_one();
    return nullptr;
}

void SqliteScoreStore::Release(std::unique_ptr<Connection> c) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(c));
    returned_.notify_one();
}

bool SqliteScoreStore::Migrate() {
    Lease lease(*this);
    if (!lease) return false;
    Connection& c = *lease;
    std::lock_guard writing(writing_);
    Transaction tx(c, true);
    if (!tx.ok() || !c.Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)")) return false;
    int64_t version = 0;
    bool recorded = false;
    {
        Query q(c, "SELECT max(version), count(*) FROM schema_version");
        if (!q.Next()) return false;
        version = q.Int(0);
        recorded = q.Int(1) > 0;
    }
    if (version > kSchemaVersion) {
        std::fprintf(stderr,
                     "leaderboard store (sqlite): %s has schema version %lld, newer than this server's %d\n",
                     path_.c_str(), static_cast<long long>(version), kSchemaVersion);
        return false;
    }
    if (version < 0) version = 0;
    for (int64_t step = version; step < kSchemaVersion; ++step) {
        if (!c.Exec(kMigrations[step])) return false;
    }
    if (version != kSchemaVersion || !recorded) {
        if (!c.Exec("DELETE FROM schema_version")) return false;
        Query q(c, "INSERT INTO schema_version (version) VALUES (?1)", kSchemaVersion);
        if (!q.Run()) return false;
    }
    return tx.Commit();
}

std::optional<Player> SqliteScoreStore::AddPlayer(const std::string& tokenDigest, const std::string& name) {
    Lease lease(*this);
    if (!lease) return std::nullopt;
    Connection& c = *lease;
    std::lock_guard writing(writing_);
    Query q(c, "INSERT INTO players (token_digest, name, created) VALUES (?1, ?2, unixepoch())", tokenDigest,
            name);
    if (!q.Run()) return std::nullopt;
    return Player{sqlite3_last_insert_rowid(c.db), name};
}

std::optional<std::optional<Player>> SqliteScoreStore::FindPlayer(const std::string& tokenDigest) {
    Lease lease(*this);
    if (!lease) return std::nullopt;
    Query q(*lease, "SELECT id, name FROM players WHERE token_digest = ?1", tokenDigest);
    if (q.Next()) return std::optional<Player>(Player{q.Int(0), q.Text(1)});
    if (!q.ok()) return std::nullopt;
    return std::optional<Player>();
}

std::optional<Submitted> SqliteScoreStore::Submit(int64_t player, int board, int64_t score, int64_t week) {
    Lease lease(*this);
    if (!lease) return std::nullopt;
    Connection& c = *lease;
    std::lock_guard writing(writing_);
    Transaction tx(c, true);
    if (!tx.ok()) return std::nullopt;
    int64_t tick = 0;
    {
        Query q(c, "SELECT value FROM counters WHERE name = 'reached'");
        if (!q.Next()) return std::nullopt;
        tick = q.Int(0);
    }
    // Keeps the better score (the smaller rank key): a worse or equal one changes nothing, so
    // the first to reach a score keeps its place among equals.
    const int64_t key = RankKey(board, score);
    // The all-time copy and this week's, as the scores table files them.
    const std::pair<int, int64_t> copies[] = {{PeriodCode(Period::AllTime), WeekCode(Period::AllTime, week)},
                                              {PeriodCode(Period::Week), WeekCode(Period::Week, week)}};
    int changed = 0;
    for (const auto& [period, w] : copies) {
        Query q(c,
                "INSERT INTO scores (board, period, week, player, score, rank_key, reached) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                "ON CONFLICT (board, period, week, player) DO UPDATE SET "
                "score = excluded.score, rank_key = excluded.rank_key, reached = excluded.reached "
                "WHERE excluded.rank_key < scores.rank_key",
                board, period, w, player, score, key, tick);
        if (!q.Run()) return std::nullopt;
        changed += sqlite3_changes(c.db);
    }
    if (changed > 0) {
        Query q(c, "UPDATE counters SET value = value + 1 WHERE name = 'reached'");
        if (!q.Run()) return std::nullopt;
    }
    Submitted out;
    out.improved = changed > 0;
    for (const auto& [period, w] : copies) {
        Query q(c, "SELECT score FROM scores WHERE board = ?1 AND period = ?2 AND week = ?3 AND player = ?4", board,
                period, w, player);
        if (!q.Next()) {
            if (q.ok()) c.Log("a kept score is missing");
            return std::nullopt;
        }
        (period == PeriodCode(Period::AllTime) ? out.best : out.weekBest) = q.Int(0);
    }
    if (!tx.Commit()) return std::nullopt;
    return out;
}

std::optional<BoardPage> SqliteScoreStore::Top(int board, Period period, int64_t week, int limit) {
    Lease lease(*this);
    if (!lease) return std::nullopt;
    Connection& c = *lease;
    const int p = PeriodCode(period);
    const int64_t w = WeekCode(period, week);
    Transaction tx(c, false);  // one snapshot for the count and the entries
    if (!tx.ok()) return std::nullopt;
    BoardPage page;
    const auto total = CountPlayers(c, board, p, w);
    if (!total || !ReadEntries(c, board, p, w, 0, std::max(0, limit), page.entries)) return std::nullopt;
    page.total = *total;
    tx.Commit();
    return page;
}

std::optional<BoardPage> SqliteScoreStore::Around(int64_t player, int board, Period period, int64_t week,
                                                  int radius) {
    Lease lease(*this);
    if (!lease) return std::nullopt;
    Connection& c = *lease;
    const int p = PeriodCode(period);
    const int64_t w = WeekCode(period, week);
    Transaction tx(c, false);
    if (!tx.ok()) return std::nullopt;
    BoardPage page;
    const auto total = CountPlayers(c, board, p, w);
    if (!total) return std::nullopt;
    page.total = *total;
    Entry me;
    int64_t key = 0, reached = 0;
    {
        Query q(c,
                "SELECT p.name, s.score, s.rank_key, s.reached FROM scores s JOIN players p ON p.id = s.player "
                "WHERE s.board = ?1 AND s.period = ?2 AND s.week = ?3 AND s.player = ?4",
                board, p, w, player);
        if (!q.Next()) {
            if (!q.ok()) return std::nullopt;
            tx.Commit();
            return page;
        }
        me.player = q.Text(0);
        me.score = q.Int(1);
        key = q.Int(2);
        reached = q.Int(3);
    }
    const auto better = CountBetter(c, board, p, w, key);
    if (!better) return std::nullopt;
    int64_t place = *better;  // 0-based place in the listing: after the better, and the equal who came first
    {
        Query q(c,
                "SELECT count(*) FROM scores WHERE board = ?1 AND period = ?2 AND week = ?3 "
                "AND rank_key = ?4 AND reached < ?5",
                board, p, w, key, reached);
        if (!q.Next()) return std::nullopt;
        place += q.Int(0);
    }
    me.rank = *better + 1;
    const int64_t r = std::max(0, radius);
    const int64_t first = std::max<int64_t>(0, place - r);
    if (!ReadEntries(c, board, p, w, first, place - first + r + 1, page.entries)) return std::nullopt;
    page.me = me;
    tx.Commit();
    return page;
}

std::optional<std::vector<MyBoard>> SqliteScoreStore::Mine(int64_t player, Period period, int64_t week) {
    Lease lease(*this);
    if (!lease) return std::nullopt;
    Connection& c = *lease;
    const int p = PeriodCode(period);
    const int64_t w = WeekCode(period, week);
    Transaction tx(c, false);
    if (!tx.ok()) return std::nullopt;
    std::vector<MyBoard> out;
    std::vector<int64_t> keys;
    {
        Query q(c, "SELECT board, score, rank_key FROM scores WHERE player = ?1 AND period = ?2 AND week = ?3 "
                   "ORDER BY board",
                player, p, w);
        while (q.Next()) {
            MyBoard b;
            b.board = static_cast<int>(q.Int(0));
            b.score = q.Int(1);
            out.push_back(b);
            keys.push_back(q.Int(2));
        }
        if (!q.ok()) return std::nullopt;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const auto better = CountBetter(c, out[i].board, p, w, keys[i]);
        const auto total = CountPlayers(c, out[i].board, p, w);
        if (!better || !total) return std::nullopt;
        out[i].rank = *better + 1;
        out[i].total = *total;
    }
    tx.Commit();
    return out;
}

}  // namespace grim::lb
