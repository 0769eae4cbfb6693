#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "platform/system/web_address.hpp"

namespace grim::test {

// A small leaderboard server on 127.0.0.1 (a free port) that speaks the server's API: device
// registration, scores kept as each player's best (higher is better), a board's top and the
// player's place, the player's standings. It records every request, and tests bend it: an
// answer of their own for a path, requests held until released, tokens forgotten.
class FakeLeaderboardServer {
public:
    struct Seen {
        std::string method, target, authorization, body;  // target: the path and its query
    };
    // Answers a request itself when it returns true; otherwise the server does.
    using Override = std::function<bool(const httplib::Request&, httplib::Response&)>;

    // Plain HTTP; with `selfSignedTls`, HTTPS under a certificate nobody vouches for.
    explicit FakeLeaderboardServer(bool selfSignedTls = false);
    ~FakeLeaderboardServer();

    int port() const { return port_; }
    WebAddress address() const;

    void SetOverride(Override o);
    // Requests wait inside the server until Release() (or the server stops).
    void Hold();
    void Release();
    // The server forgets every token it issued; with `forever`, also those it issues later.
    void ForgetTokens(bool forever = false);

    std::vector<Seen> seen() const;
    std::vector<Seen> seen(const std::string& path) const;  // those whose path starts so
    std::vector<std::string> issuedTokens() const;
    // Whether a request is (or was) held inside the server; waits at most `seconds`.
    bool WaitUntilHeld(double seconds = 10) const;

private:
    void Answer(const httplib::Request& req, httplib::Response& res);
    std::optional<std::string> Player(const httplib::Request& req, httplib::Response& res);

    const bool tls_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Override override_;
    bool hold_ = false, stopping_ = false, forgetForever_ = false;
    int held_ = 0;
    std::vector<Seen> seen_;
    std::vector<std::string> issued_;
    std::set<std::string> known_;
    std::map<int, std::map<std::string, int64_t>> bests_;  // board -> token -> best
};

}  // namespace grim::test
