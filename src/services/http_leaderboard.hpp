#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/system/web_address.hpp"
#include "services/leaderboard_service.hpp"

namespace grim {

// The leaderboards of the game's own leaderboard server, over its HTTP API. Every request
// runs on a worker thread of this provider's, one after the other in the order asked, with
// connect, read and write timeouts, so no call ever waits for the network; each answer comes
// back through Post, so the game sees it on its main loop. A failure of any kind (no server,
// a timeout, a refusal, an answer that is not what the API promises) answers false or
// nullopt. Board identifiers are the board numbers in decimal, "1" to "24"; any other
// identifier fails without a request.
//
// The player is an anonymous device: on the first request that needs it the provider
// registers one and keeps the server's token in `tokenFile` (the data folder's
// kTokenFileName, never the save), readable by its owner only, and reuses it on every later
// run. A token the server no longer knows is replaced by one new registration. The token is
// never written to the log.
class HttpLeaderboard final : public LeaderboardService {
public:
    static constexpr const char* kTokenFileName = "leaderboard_token";

    struct Timeouts {
        std::chrono::milliseconds connect{3000};
        std::chrono::milliseconds read{5000};
        std::chrono::milliseconds write{5000};
    };

    HttpLeaderboard(const WebAddress& server, std::filesystem::path tokenFile);
    HttpLeaderboard(const WebAddress& server, std::filesystem::path tokenFile, Timeouts timeouts);
    // The provider for this run's data folder.
    static std::unique_ptr<HttpLeaderboard> InDataFolder(const WebAddress& server);
    // This run's provider, when it has a server: `commandLineUrl` (--leaderboard-url, already
    // checked) when given, else the player's setting, except for a bot, which talks to a
    // network only when the command line asks. Null: no server, the game's default answers.
    static std::unique_ptr<HttpLeaderboard> ForThisRun(const std::string& commandLineUrl, bool bot);
    // Stops the worker: a request under way is cut off (at worst it ends by its timeouts), the
    // ones still waiting are dropped, and none of their answers is ever run.
    ~HttpLeaderboard() override;

    HttpLeaderboard(const HttpLeaderboard&) = delete;
    HttpLeaderboard& operator=(const HttpLeaderboard&) = delete;

    void Authenticate(Done done) override;
    void ReportScore(int64_t score, const std::string& boardId, Done done) override;
    void LoadBoard(const std::string& boardId, Period period, int limit, BoardDone done) override;
    void LoadStandings(Period period, StandingsDone done) override;

    // The board number 1..24 an identifier names: plain decimal digits, no sign or leading zero.
    static std::optional<int> BoardNumber(const std::string& id);

private:
    class Connection;  // the worker's HTTP client and the player's token

    void Enqueue(std::function<void(Connection&)> job);
    // Posts `answer` for the main loop with its log line (empty: none) and, when `ok`, its
    // debug line.
    void Answer(bool ok, std::string logLine, std::string debugLine, std::function<void()> answer);
    void Work();

    const WebAddress server_;
    const std::filesystem::path tokenFile_;
    const Timeouts timeouts_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void(Connection&)>> jobs_;
    bool stopping_ = false;
    Connection* connection_ = nullptr;  // while the worker runs; reached under mutex_ to stop it
    std::thread worker_;
};

}  // namespace grim
