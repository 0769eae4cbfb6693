#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "leaderboard_server.hpp"

namespace grim::lb::test {

// 2026-12-23 12:00 UTC, a Wednesday: the week of Monday 2026-12-21.
constexpr int64_t kWednesdayNoon = 1798027200;

// One answer, its body parsed (null when it was not JSON).
struct Answer {
    int status = 0;
    nlohmann::json body;
    std::string retryAfter;  // the Retry-After header, when sent
};

// The real server on a free loopback port, serving from its own thread, with a clock the
// test moves. Requests go through a real HTTP client.
class TestServer {
public:
    // The rate limits off unless the test sets them: the suites send faster than any player.
    static ServerConfig QuietConfig();

    TestServer(ScoreStore& store, ServerConfig config = QuietConfig());
    ~TestServer();

    int port() const { return port_; }
    void SetNow(int64_t unixSeconds) { now_->store(unixSeconds); }
    int64_t Now() const { return now_->load(); }

    httplib::Client Client() const;
    Answer Post(const std::string& path, const std::string& body, const std::string& token = "") const;
    Answer Get(const std::string& path, const std::string& token = "") const;
    // A new device's token; fails the test when the server refuses.
    std::string Register() const;
    Answer Submit(const std::string& token, int board, int64_t score) const;

    static Answer Read(const httplib::Result& result);
    static httplib::Headers Bearer(const std::string& token);

private:
    std::shared_ptr<std::atomic<int64_t>> now_ = std::make_shared<std::atomic<int64_t>>(kWednesdayNoon);
    std::unique_ptr<LeaderboardServer> server_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace grim::lb::test
