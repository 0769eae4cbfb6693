#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "rate_limiter.hpp"
#include "score_limits.hpp"
#include "score_store.hpp"
#include "week_clock.hpp"

namespace httplib {
class ContentReader;
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace grim::lb {

// How the server runs. The rate defaults are far above what a player's game sends (a few
// requests each time the menu or a board opens), and far below a flood.
struct ServerConfig {
    int threads = 64;        // worker threads; each serves one connection at a time
    size_t maxBody = 1024;   // bytes; a larger body is refused with 413
    RateLimiter::Settings perAddress{20, 200};       // every request from one address
    RateLimiter::Settings perToken{5, 60};           // every request made with one token
    RateLimiter::Settings registrations{1.0 / 60, 20};  // new devices from one address
    size_t rateKeys = 100000;  // buckets kept per limit
    ScoreLimits limits;
    WeekClock clock;
};

// The leaderboard API over HTTP (docs/leaderboard_api.md) on one store. The store does the
// keeping; this class checks who asks and what they send, and refuses before storing.
class LeaderboardServer {
public:
    LeaderboardServer(ScoreStore& store, ServerConfig config);
    ~LeaderboardServer();

    LeaderboardServer(const LeaderboardServer&) = delete;
    LeaderboardServer& operator=(const LeaderboardServer&) = delete;

    // Binds the listening socket; port 0 takes a free one. The port bound, or -1.
    int Bind(const std::string& address, int port);
    // Serves until Stop(); false when it could not serve at all.
    bool Run();
    // Ends Run() from any thread (or a signal's waiter); requests in flight finish.
    void Stop();
    bool IsRunning() const;

private:
    enum class BodyRead { Whole, TooLarge, Broken };

    void Route();
    // Reads a request's body, at most `maxBody` bytes of it.
    BodyRead ReadBody(const httplib::ContentReader& read, httplib::Response& res, std::string& body) const;
    void Register(const httplib::Request& req, httplib::Response& res);
    void SubmitScore(const httplib::Request& req, httplib::Response& res);
    void Top(const httplib::Request& req, httplib::Response& res);
    void Around(const httplib::Request& req, httplib::Response& res);
    void Me(const httplib::Request& req, httplib::Response& res);

    // The player behind the request's bearer token, after the per-token limit; on a refusal
    // the response is already written and the result is empty.
    std::optional<Player> Authenticate(const httplib::Request& req, httplib::Response& res);
    bool Limit(RateLimiter& limiter, const std::string& key, httplib::Response& res);

    static constexpr int kListenBacklog = 1024;

    ScoreStore& store_;
    ServerConfig config_;
    RateLimiter perAddress_;
    RateLimiter perToken_;
    RateLimiter registrations_;
    std::unique_ptr<httplib::Server> http_;
    int listenSocket_ = -1;
};

}  // namespace grim::lb
