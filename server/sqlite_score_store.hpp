#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "score_store.hpp"

namespace grim::lb {

// The scores in one SQLite file, for a server on one machine. The file is in WAL mode, so
// readers never wait for the writer; writers take turns (each submission is one short
// immediate transaction) and wait up to the busy timeout for each other. The worker threads
// share a small pool of connections, each used by one thread at a time.
class SqliteScoreStore : public ScoreStore {
public:
    static constexpr int kSchemaVersion = 1;

    // Opens nothing yet: the first call opens the file (created when missing).
    explicit SqliteScoreStore(std::string path, int maxConnections = 16);
    ~SqliteScoreStore() override;

    SqliteScoreStore(const SqliteScoreStore&) = delete;
    SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

    bool Migrate() override;
    std::optional<Player> AddPlayer(const std::string& tokenDigest, const std::string& name) override;
    std::optional<std::optional<Player>> FindPlayer(const std::string& tokenDigest) override;
    std::optional<Submitted> Submit(int64_t player, int board, int64_t score, int64_t week) override;
    std::optional<BoardPage> Top(int board, Period period, int64_t week, int limit) override;
    std::optional<BoardPage> Around(int64_t player, int board, Period period, int64_t week,
                                    int radius) override;
    std::optional<std::vector<MyBoard>> Mine(int64_t player, Period period, int64_t week) override;

    struct Connection;

private:
    // A connection lent to one call; it goes back to the pool when the lease ends.
    class Lease;

    std::unique_ptr<Connection> Acquire();
    void Release(std::unique_ptr<Connection> c);

    std::string path_;
    int maxConnections_;
    // This process's writers queue here rather than in SQLite's busy handler, which sleeps
    // and polls; the busy timeout still covers writers in other processes.
    std::mutex writing_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    int open_ = 0;  // connections alive, idle or lent
};

}  // namespace grim::lb
