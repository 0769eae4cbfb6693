#include "postgres_score_store.hpp"

#include <libpq-fe.h>
#include <poll.h>

#include <cstdio>
#include <pqxx/pqxx>
#include <utility>

namespace grim::lb {

namespace {

// Every step brings the schema from version i to i + 1; a release only ever appends steps.
// The tables are those of the SQLite store, so one description of the data serves both.
//
// `period` is 0 for the all-time board (its `week` 0) and 1 for the week starting on day
// `week` (days since 1970-01-01). `rank_key` is the score on boards where lower is better and
// its negation elsewhere, so every board ranks by ascending key and one index serves them all;
// `reached` orders equal scores by who reached them first. `totals` keeps each board's player
// count, so a top query does not count the board: a trigger adds a row's player when an upsert
// inserts it (an upsert that updates fires no insert trigger).
const char* const kMigrations[] = {
    R"sql(
    CREATE TABLE players (
        id BIGSERIAL PRIMARY KEY,
        token_digest TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        created BIGINT NOT NULL DEFAULT extract(epoch FROM now())::bigint);
    CREATE SEQUENCE reached;
    CREATE TABLE scores (
        board SMALLINT NOT NULL,
        period SMALLINT NOT NULL,
        week INTEGER NOT NULL,
        player BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
        score BIGINT NOT NULL,
        rank_key BIGINT NOT NULL,
        reached BIGINT NOT NULL,
        PRIMARY KEY (player, period, week, board));
    CREATE INDEX scores_rank ON scores (board, period, week, rank_key, reached) INCLUDE (score, player);
    CREATE TABLE totals (
        board SMALLINT NOT NULL,
        period SMALLINT NOT NULL,
        week INTEGER NOT NULL,
        players BIGINT NOT NULL,
        PRIMARY KEY (board, period, week));
    CREATE FUNCTION scores_count() RETURNS trigger LANGUAGE plpgsql AS $$
    BEGIN
        IF TG_OP = 'INSERT' THEN
            INSERT INTO totals AS t (board, period, week, players)
            VALUES (NEW.board, NEW.period, NEW.week, 1)
            ON CONFLICT (board, period, week) DO UPDATE SET players = t.players + 1;
            RETURN NEW;
        END IF;
        UPDATE totals SET players = players - 1
        WHERE board = OLD.board AND period = OLD.period AND week = OLD.week;
        RETURN OLD;
    END $$;
    CREATE TRIGGER scores_count AFTER INSERT OR DELETE ON scores
        FOR EACH ROW EXECUTE FUNCTION scores_count();
    )sql",
};
static_assert(std::size(kMigrations) == PostgresScoreStore::kSchemaVersion);

// Serialises Migrate across every process sharing the database.
constexpr int64_t kMigrateLock = 0x6772696d6c62;  // "grimlb"

// A submission writes the all-time row and this week's in one statement (one transaction),
// rows in the same order every time so two of them never deadlock. A row changes only when the
// new key is lower, so whichever process commits last cannot undo a better score; the rows it
// returns are the ones that improved.
const char* const kSubmit = R"sql(
    INSERT INTO scores AS s (board, period, week, player, score, rank_key, reached)
    VALUES ($2, 0, 0, $1, $3, $4, nextval('reached')),
           ($2, 1, $5, $1, $3, $4, nextval('reached'))
    ON CONFLICT (player, period, week, board) DO UPDATE
        SET score = EXCLUDED.score, rank_key = EXCLUDED.rank_key, reached = EXCLUDED.reached
        WHERE EXCLUDED.rank_key < s.rank_key
    RETURNING period, score)sql";

// What is stored, for the rows a submission did not improve. A statement of its own, so it sees
// what a racing submission committed after the upsert's snapshot was taken.
const char* const kStored = R"sql(
    SELECT period, score FROM scores
    WHERE player = $1 AND board = $2 AND ((period = 0 AND week = 0) OR (period = 1 AND week = $3)))sql";

// The first `limit` rows straight off the rank index, whatever the planner knows of the table:
// no window over the board, no count. Ranks follow from the order (see Top).
const char* const kTop = R"sql(
    SELECT (SELECT players FROM totals WHERE board = $2 AND period = $4 AND week = $1),
           p.name, s.score, s.rank_key
    FROM (SELECT player, score, rank_key, reached FROM scores
          WHERE board = $2 AND period = $4 AND week = $1
          ORDER BY rank_key, reached
          LIMIT $3) s
    JOIN players p ON p.id = s.player
    ORDER BY s.rank_key, s.reached)sql";

// The player's row, `radius` rows above it and below it, each side one walk along the rank
// index from the player's place; then, from one range count below the page's first row, how
// many players are strictly better than it and how many come before it (see Around).
const char* const kAround = R"sql(
    WITH me AS (
        SELECT rank_key, reached FROM scores
        WHERE player = $3 AND period = $5 AND week = $1 AND board = $2),
    above AS (
        SELECT s.player, s.score, s.rank_key, s.reached FROM scores s, me
        WHERE s.board = $2 AND s.period = $5 AND s.week = $1
          AND (s.rank_key, s.reached) < (me.rank_key, me.reached)
        ORDER BY s.rank_key DESC, s.reached DESC
        LIMIT $4),
    below AS (
        SELECT s.player, s.score, s.rank_key, s.reached FROM scores s, me
        WHERE s.board = $2 AND s.period = $5 AND s.week = $1
          AND (s.rank_key, s.reached) >= (me.rank_key, me.reached)
        ORDER BY s.rank_key, s.reached
        LIMIT $4 + 1),
    page AS (SELECT * FROM above UNION ALL SELECT * FROM below),
    first AS (SELECT rank_key, reached FROM page ORDER BY rank_key, reached LIMIT 1),
    ahead AS (
        SELECT count(*) FILTER (WHERE s.rank_key < first.rank_key) AS better, count(*) AS before
        FROM scores s, first
        WHERE s.board = $2 AND s.period = $5 AND s.week = $1
          AND (s.rank_key, s.reached) < (first.rank_key, first.reached))
    SELECT (SELECT players FROM totals WHERE board = $2 AND period = $5 AND week = $1),
           e.better, e.before, e.player, e.name, e.score, e.rank_key
    FROM (SELECT 1) one LEFT JOIN LATERAL (
        SELECT ahead.better, ahead.before, page.player, p.name, page.score, page.rank_key, page.reached
        FROM page JOIN players p ON p.id = page.player, ahead) e ON true
    ORDER BY e.rank_key, e.reached)sql";

const char* const kMine = R"sql(
    SELECT s.board, s.score,
           1 + (SELECT count(*) FROM scores o
                WHERE o.board = s.board AND o.period = s.period AND o.week = s.week
                  AND o.rank_key < s.rank_key),
           (SELECT t.players FROM totals t
            WHERE t.board = s.board AND t.period = s.period AND t.week = s.week)
    FROM scores s WHERE s.player = $1 AND s.period = $3 AND s.week = $2
    ORDER BY s.board)sql";

const char* const kStatements[] = {"add_player", "find_player", "submit", "stored", "top", "around", "mine"};

void PrepareAll(pqxx::connection& c) {
    c.prepare("add_player", "INSERT INTO players (token_digest, name) VALUES ($1, $2) RETURNING id");
    c.prepare("find_player", "SELECT id, name FROM players WHERE token_digest = $1");
    c.prepare("submit", kSubmit);
    c.prepare("stored", kStored);
    c.prepare("top", kTop);
    c.prepare("around", kAround);
    c.prepare("mine", kMine);
}

std::string OneLine(std::string s) {
    for (char& ch : s)
        if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

// A pooled connection prepares every statement as soon as it opens, while it is known to be
// alive: libpqxx, when it prepares lazily on a connection that has meanwhile broken, leaks the
// failed answer. Migrate's connection prepares nothing (the tables may not exist yet) and is
// closed after it.
struct PostgresScoreStore::Connection {
    Connection(const std::string& conninfo, bool pooled) : c(conninfo), pooled(pooled) {
        if (!pooled) return;
        PrepareAll(c);
        for (const char* name : kStatements) c.prepare_now(name);
    }
    // Between calls a connection has nothing to read: a closed socket or a message the server
    // sent unasked (the goodbye of a backend that was ended) means it is gone. Using it anyway
    // would fail the call, and libpqxx would leak the failed answer.
    bool Idle() {
        pollfd p{c.sock(), POLLIN, 0};
        return p.fd >= 0 && poll(&p, 1, 0) == 0;
    }
    pqxx::connection c;
    bool pooled;
};

PostgresScoreStore::PostgresScoreStore(std::string conninfo, int connections)
    : conninfo_(std::move(conninfo)), maxConnections_(connections < 1 ? 1 : connections) {
    // libpq's own parser reads both forms; its error text may quote the address, so it is not
    // passed on.
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo_.c_str(), &error);
    if (error) PQfreemem(error);
    if (!options) {
        target_ = "an unreadable PostgreSQL address";
        return;
    }
    parsed_ = true;
    std::string host, port, db, user;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val) continue;
        const std::string k = o->keyword;
        if (k == "host" || (k == "hostaddr" && host.empty())) host = o->val;
        else if (k == "port") port = o->val;
        else if (k == "dbname") db = o->val;
        else if (k == "user") user = o->val;
        else if (k == "password") password_ = o->val;
    }
    PQconninfoFree(options);
    target_ = "PostgreSQL " + (host.empty() ? std::string("local socket") : host) +
              (port.empty() ? "" : ":" + port) + "/" + db + (user.empty() ? "" : " as " + user);
}

PostgresScoreStore::~PostgresScoreStore() = default;

void PostgresScoreStore::LogFailure(const char* what, const std::string& message) const {
    std::string m = OneLine(message);
    if (!password_.empty())
        for (size_t at; (at = m.find(password_)) != std::string::npos;) m.replace(at, password_.size(), "***");
    std::fprintf(stderr, "leaderboard store: %s failed on %s: %s\n", what, target_.c_str(), m.c_str());
}

std::unique_ptr<PostgresScoreStore::Connection> PostgresScoreStore::Acquire(bool pooled) {
    // Migrate's connection is one more, outside the pool's count.
    if (!pooled) return std::make_unique<Connection>(conninfo_, false);
    for (;;) {
        std::unique_ptr<Connection> c;
        {
            std::unique_lock lock(mutex_);
            freed_.wait(lock, [&] { return !idle_.empty() || open_ < maxConnections_; });
            if (!idle_.empty()) {
                c = std::move(idle_.back());
                idle_.pop_back();
            } else {
                ++open_;  // this slot is ours while we connect, outside the lock
            }
        }
        if (c) {
            if (c->Idle()) return c;
            // Closed by the server (a restart, an idle timeout): dropped before it is used.
            c.reset();
            std::lock_guard lock(mutex_);
            --open_;
            freed_.notify_one();
            continue;
        }
        try {
            return std::make_unique<Connection>(conninfo_, true);
        } catch (...) {
            std::lock_guard lock(mutex_);
            --open_;
            freed_.notify_one();
            throw;
        }
    }
}

void PostgresScoreStore::Release(std::unique_ptr<Connection> c, bool broken) {
    if (!c->pooled) return;  // Migrate's: closed here
    std::vector<std::unique_ptr<Connection>> dropped;
    {
        std::lock_guard lock(mutex_);
        if (broken || !c->c.is_open()) {
            dropped = std::move(idle_);  // they lost the same server
            idle_.clear();
            open_ -= 1 + static_cast<int>(dropped.size());
            dropped.push_back(std::move(c));
        } else {
            idle_.push_back(std::move(c));
        }
    }
    // One connection back, or one slot free per connection dropped: as many waiters go on.
    if (dropped.size() > 1) freed_.notify_all();
    else freed_.notify_one();
    // `dropped` closes outside the lock.
}

template <class T>
std::optional<T> PostgresScoreStore::Run(const char* what, const std::function<T(Connection&)>& work,
                                         bool pooled) {
    if (!parsed_) {
        LogFailure(what, "the address does not parse");
        return std::nullopt;
    }
    for (int attempt = 0;; ++attempt) {
        std::unique_ptr<Connection> c;
        try {
            c = Acquire(pooled);
            T result = work(*c);
            Release(std::move(c), false);
            return result;
        } catch (const pqxx::in_doubt_error& e) {
            // The commit may or may not have happened: not tried again.
            if (c) Release(std::move(c), true);
            LogFailure(what, e.what());
            return std::nullopt;
        } catch (const pqxx::broken_connection& e) {
            // A connection that broke before its work was committed: nothing was done, so the
            // work runs once more on a new connection.
            if (c) Release(std::move(c), true);
            if (attempt == 0) continue;
            LogFailure(what, e.what());
            return std::nullopt;
        } catch (const std::exception& e) {
            if (c) Release(std::move(c), false);
            LogFailure(what, e.what());
            return std::nullopt;
        }
    }
}

bool PostgresScoreStore::Migrate() {
    auto done = Run<bool>("migrate", [](Connection& c) {
        pqxx::work tx(c.c);
        tx.exec("SET LOCAL client_min_messages = warning");
        tx.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kMigrateLock) + ")");
        tx.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        const pqxx::result r = tx.exec("SELECT max(version) FROM schema_version");
        const int version = r[0][0].is_null() ? 0 : r[0][0].as<int>();
        if (version > kSchemaVersion)
            throw std::runtime_error("the database has schema version " + std::to_string(version) +
                                     ", newer than this server's " + std::to_string(kSchemaVersion));
        if (version == kSchemaVersion) return true;
        for (int v = version; v < kSchemaVersion; ++v) tx.exec(kMigrations[v]);
        tx.exec("DELETE FROM schema_version");
        tx.exec("INSERT INTO schema_version (version) VALUES (" + std::to_string(kSchemaVersion) + ")");
        tx.commit();
        return true;
    }, false);
    return done.value_or(false);
}

std::optional<Player> PostgresScoreStore::AddPlayer(const std::string& tokenDigest,
                                                    const std::string& name) {
    return Run<Player>("adding a player", [&](Connection& c) {
        pqxx::nontransaction tx(c.c);
        const pqxx::row r = tx.exec_prepared1("add_player", tokenDigest, name);
        return Player{r[0].as<int64_t>(), name};
    });
}

std::optional<std::optional<Player>> PostgresScoreStore::FindPlayer(const std::string& tokenDigest) {
    return Run<std::optional<Player>>("finding a player", [&](Connection& c) {
        pqxx::nontransaction tx(c.c);
        const pqxx::result r = tx.exec_prepared("find_player", tokenDigest);
        if (r.empty()) return std::optional<Player>{};
        return std::optional<Player>{Player{r[0][0].as<int64_t>(), r[0][1].as<std::string>()}};
    });
}

std::optional<Submitted> PostgresScoreStore::Submit(int64_t player, int board, int64_t score,
                                                    int64_t week) {
    const int64_t key = RankKey(board, score);
    return Run<Submitted>("a submission", [&](Connection& c) {
        pqxx::nontransaction tx(c.c);
        Submitted out;
        bool haveAll = false, haveWeek = false;
        for (const auto& row : tx.exec_prepared("submit", player, board, score, key, week)) {
            // Column 0 is the period: 0 all time, 1 this week.
            (row[0].as<int64_t>() == 0 ? haveAll : haveWeek) = true;
            (row[0].as<int64_t>() == 0 ? out.best : out.weekBest) = row[1].as<int64_t>();
        }
        out.improved = haveAll || haveWeek;
        if (!haveAll || !haveWeek) {
            for (const auto& row : tx.exec_prepared("stored", player, board, week)) {
                const bool all = row[0].as<int64_t>() == 0;
                if (all && !haveAll) out.best = row[1].as<int64_t>();
                if (!all && !haveWeek) out.weekBest = row[1].as<int64_t>();
            }
        }
        return out;
    });
}

std::optional<BoardPage> PostgresScoreStore::Top(int board, Period period, int64_t week, int limit) {
    return Run<BoardPage>("a top query", [&](Connection& c) {
        pqxx::nontransaction tx(c.c);
        BoardPage page;
        int64_t lastKey = 0;
        for (const auto& row : tx.exec_prepared("top", WeekCode(period, week), board, limit, PeriodCode(period))) {
            if (!row[0].is_null()) page.total = row[0].as<int64_t>();
            // From the top of the board, the players strictly better than an entry are all those
            // listed before it, unless it ties the one above and so shares its rank.
            const int64_t key = row[3].as<int64_t>();
            const int64_t rank = !page.entries.empty() && key == lastKey
                                     ? page.entries.back().rank
                                     : static_cast<int64_t>(page.entries.size()) + 1;
            page.entries.push_back(Entry{rank, row[1].as<std::string>(), row[2].as<int64_t>()});
            lastKey = key;
        }
        return page;
    });
}

std::optional<BoardPage> PostgresScoreStore::Around(int64_t player, int board, Period period,
                                                    int64_t week, int radius) {
    return Run<BoardPage>("an around query", [&](Connection& c) {
        pqxx::nontransaction tx(c.c);
        BoardPage page;
        int64_t lastKey = 0;
        for (const auto& row : tx.exec_prepared("around", WeekCode(period, week), board, player, radius,
                                                PeriodCode(period))) {
            if (!row[0].is_null()) page.total = row[0].as<int64_t>();
            if (row[3].is_null()) continue;  // the player has no score here
            // The first row's rank is counted; after it, an entry that does not tie the one above
            // has every row before it strictly better.
            const int64_t key = row[6].as<int64_t>();
            const auto i = static_cast<int64_t>(page.entries.size());
            const int64_t rank = i == 0 ? row[1].as<int64_t>() + 1
                                 : key == lastKey ? page.entries.back().rank
                                                  : row[2].as<int64_t>() + i + 1;
            Entry e{rank, row[4].as<std::string>(), row[5].as<int64_t>()};
            if (row[3].as<int64_t>() == player) page.me = e;
            page.entries.push_back(std::move(e));
            lastKey = key;
        }
        return page;
    });
}

std::optional<std::vector<MyBoard>> PostgresScoreStore::Mine(int64_t player, Period period,
                                                             int64_t week) {
    return Run<std::vector<MyBoard>>("a player's boards", [&](Connection& c) {
        pqxx::nontransaction tx(c.c);
        std::vector<MyBoard> out;
        for (const auto& row : tx.exec_prepared("mine", player, WeekCode(period, week), PeriodCode(period)))
            out.push_back(MyBoard{row[0].as<int>(), row[2].as<int64_t>(), row[1].as<int64_t>(),
                                  row[3].as<int64_t>()});
        return out;
    });
}

}  // namespace grim::lb
