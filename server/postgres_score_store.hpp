#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "score_store.hpp"

namespace grim::lb {

// The store in a PostgreSQL database that several stateless server processes may share. Each
// player's best is kept by the database itself (an upsert that only ever moves a score the
// better way), so submissions racing through different processes keep the best of them.
//
// Calls borrow a connection from a small pool, opening one when none is free and fewer than
// `connections` are open, else waiting for one (Migrate opens one more of its own). An idle
// connection the server has closed is dropped before use. One that breaks during a call is
// dropped with every idle one (the database most likely restarted) and the call is tried once
// more on a fresh connection; after that the call fails and the next one connects again.
// Failures log one line naming the database without its password.
class PostgresScoreStore : public ScoreStore {
public:
    // `conninfo`: a libpq address, "postgresql://user@host:port/db" or "host=... dbname=...".
    explicit PostgresScoreStore(std::string conninfo, int connections = 16);
    ~PostgresScoreStore() override;
    PostgresScoreStore(const PostgresScoreStore&) = delete;
    PostgresScoreStore& operator=(const PostgresScoreStore&) = delete;

    bool Migrate() override;
    std::optional<Player> AddPlayer(const std::string& tokenDigest, const std::string& name) override;
    std::optional<std::optional<Player>> FindPlayer(const std::string& tokenDigest) override;
    std::optional<Submitted> Submit(int64_t player, int board, int64_t score, int64_t week) override;
    std::optional<BoardPage> Top(int board, Period period, int64_t week, int limit) override;
    std::optional<BoardPage> Around(int64_t player, int board, Period period, int64_t week,
                                    int radius) override;
    std::optional<std::vector<MyBoard>> Mine(int64_t player, Period period, int64_t week) override;

    // The schema this build writes; Migrate brings older ones up to it.
    static constexpr int kSchemaVersion = 1;
    // "host:port/dbname as user", for log lines: never the password.
    const std::string& Target() const { return target_; }

private:
    struct Connection;  // one open libpqxx connection, with its statements prepared when pooled
    // Runs `work` on a pooled connection (or, not `pooled`, on one of its own, closed after it);
    // nullopt, after one log line naming `what`, on failure.
    template <class T>
    std::optional<T> Run(const char* what, const std::function<T(Connection&)>& work, bool pooled = true);
    std::unique_ptr<Connection> Acquire(bool pooled);
    void Release(std::unique_ptr<Connection> c, bool broken);
    void LogFailure(const char* what, const std::string& message) const;

    std::string conninfo_;
    std::string target_;
    std::string password_;  // only to blank it out of error messages
    bool parsed_ = false;
    int maxConnections_;

    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> idle_;
    int open_ = 0;
};

}  // namespace grim::lb
