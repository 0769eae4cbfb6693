/*
 * Answers the leaderboard API from memory: the tokens issued, the tokens still accepted and each
 * board's best scores. Every GET and POST ends in Answer, on the HTTP library's threads; it
 * records the request, waits while the server is held, offers it to the test's override and only
 * then gives the built-in answer. One mutex guards this state against the test's own thread. One
 * condition variable carries news both ways: that a request is held, and that the hold is over or
 * the server is stopping.
 */
#include "fake_leaderboard_server.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace grim::test {

namespace {
using nlohmann::json;

void Reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// An HTTPS server with a fresh key and a certificate for 127.0.0.1 signed by itself.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, far longer than a test runs.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer is the certificate's own subject, and its own key signs it, so no known authority
    // stands behind it. Signing comes last because the signature covers the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);  // holds its own references
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}
}  // namespace

FakeLeaderboardServer::FakeLeaderboardServer(bool selfSignedTls)
    : tls_(selfSignedTls),
      server_(selfSignedTls ? SelfSignedServer() : std::make_unique<httplib::Server>()) {
    auto answer = [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); };
    server_->Get(".*", answer);
    server_->Post(".*", answer);
    // Bound here and not in the thread, so that port_ is set before anyone can ask for the
    // address; the thread then only runs the blocking listen loop.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Bounded: a server that never comes up fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeLeaderboardServer::~FakeLeaderboardServer() {
    {
        // A held request sleeps until hold_ ends or stopping_ is set. Setting the flag and waking
        // it before the stop lets its handler return; otherwise the join below could wait forever.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

WebAddress FakeLeaderboardServer::address() const {
    return *WebAddress::Parse(std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_));
}

void FakeLeaderboardServer::SetOverride(Override o) {
    std::lock_guard lock(mutex_);
    override_ = std::move(o);
}

void FakeLeaderboardServer::Hold() {
    std::lock_guard lock(mutex_);
    hold_ = true;
}

void FakeLeaderboardServer::Release() {
    {
        std::lock_guard lock(mutex_);
        hold_ = false;
    }
    changed_.notify_all();
}

void FakeLeaderboardServer::ForgetTokens(bool forever) {
    std::lock_guard lock(mutex_);
    // issued_ and bests_ stay: tests can still count registrations, the next token is still a new
    // one, and old scores keep their place on the boards.
    known_.clear();
    forgetForever_ = forever;
}

std::vector<FakeLeaderboardServer::Seen> FakeLeaderboardServer::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

std::vector<FakeLeaderboardServer::Seen> FakeLeaderboardServer::seen(const std::string& path) const {
    std::vector<Seen> out;
    // seen() takes the lock and hands out a copy, so the filter runs without the mutex. The target
    // includes the query, so "/v1/boards/3/top" also matches
    // "/v1/boards/3/top?period=week&limit=5".
    for (const Seen& s : seen())
        if (s.target.rfind(path, 0) == 0) out.push_back(s);
    return out;
}

std::vector<std::string> FakeLeaderboardServer::issuedTokens() const {
    std::lock_guard lock(mutex_);
    return issued_;
}

bool FakeLeaderboardServer::WaitUntilHeld(double seconds) const {
    std::unique_lock lock(mutex_);
    // held_ only counts up, so once a request has been held, later calls return true at once, even
    // after Release().
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return held_ > 0; });
}

// The bearer token's player, or a 401 answer and nothing.
std::optional<std::string> FakeLeaderboardServer::Player(const httplib::Request& req,
                                                        httplib::Response& res) {
    const std::string auth = req.get_header_value("Authorization");
    if (auth.rfind("Bearer ", 0) != 0) {
        Reply(res, 401, {{"error", "no_token"}});
        return std::nullopt;
    }
    const std::string token = auth.substr(7);
    // known_ is read without locking here: Answer calls this with the mutex already held. The
    // token itself serves as the player's identity.
    if (!known_.count(token)) {
        Reply(res, 401, {{"error", "unknown_token"}});
        return std::nullopt;
    }
    return token;
}

void FakeLeaderboardServer::Answer(const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    // Recorded before the hold and the override, so seen() also lists requests that are still held
    // or that a test answers itself.
    seen_.push_back({req.method, req.target, req.get_header_value("Authorization"), req.body});
    if (hold_) {
        ++held_;
        changed_.notify_all();
        // The wait gives up the mutex, so the test can still call Release() or seen() and other
        // requests can come in.
        changed_.wait(lock, [this] { return !hold_ || stopping_; });
    }
    if (override_) {
        // A copy is called with the mutex released, so the override may use this object's own
        // methods, and SetOverride may replace it meanwhile. If it declines, the lock is taken
        // again for the state used below.
        Override o = override_;
        lock.unlock();
        if (o(req, res)) return;
        lock.lock();
    }
    // A board's number from "/v1/boards/B/...".
    auto board = [&]() -> int {
        // "/v1/boards/3/top" gives 3; a path of another form gives 0, which the routes below treat
        // as no board.
        int b = 0;
        return std::sscanf(req.path.c_str(), "/v1/boards/%d/", &b) == 1 ? b : 0;
    };
    // Board b's entries, best first.
    auto ranked = [&](int b) {
        // The map is ordered by token, and tokens grow with each registration, so the stable sort
        // leaves equal scores in order of registration.
        std::vector<std::pair<std::string, int64_t>> all(bests_[b].begin(), bests_[b].end());
        std::stable_sort(all.begin(), all.end(), [](auto& x, auto& y) { return x.second > y.second; });
        return all;
    };
    auto entry = [&](const std::vector<std::pair<std::string, int64_t>>& all, size_t i) {
        int64_t better = 0;
        // The rank is one more than the number of strictly better scores, so ties share it: 12, 7,
        // 7 rank 1, 2, 2.
        for (const auto& e : all) better += e.second > all[i].second;
        // The player's number is the token's place in issued_, so the first device registered is
        // "Player 1" on every board.
        const auto player = std::find(issued_.begin(), issued_.end(), all[i].first) - issued_.begin();
        return json{{"rank", better + 1}, {"player", "Player " + std::to_string(player + 1)},
                    {"score", all[i].second}};
    };

    if (req.method == "POST" && req.path == "/v1/devices") {
        char token[65];
        // Padded to 64 hex digits, plus the terminating null. The count makes each token differ:
        // the first ends in a11, the next in a12.
        std::snprintf(token, sizeof token, "%064zx", issued_.size() + 0xa11);
        issued_.push_back(token);
        // After ForgetTokens(true) the device still gets its 201 and a token, but using that token
        // brings a 401.
        if (!forgetForever_) known_.insert(token);
        Reply(res, 201, {{"token", token}, {"player", "Player " + std::to_string(issued_.size())}});
    } else if (req.method == "POST" && req.path == "/v1/scores") {
        const auto token = Player(req, res);
        if (!token) return;
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("board") || !body["board"].is_number_integer() ||
            !body.contains("score") || !body["score"].is_number_integer())
            return Reply(res, 400, {{"error", "malformed"}});
        const int b = body["board"];
        const int64_t score = body["score"];
        if (b < 1 || b > 24) return Reply(res, 400, {{"error", "bad_board"}});
        // A player new to the board starts at 0, so a first score of 7 improves and a first score
        // of 0 does not. `best` refers to the stored value, so `improved` has to be worked out
        // before it is raised.
        auto& best = bests_[b][*token];
        const bool improved = score > best;
        best = std::max(best, score);
        Reply(res, 200, {{"board", b}, {"best", best}, {"week_best", best}, {"improved", improved}});
    } else if (req.method == "GET" && board() && req.path.ends_with("/top")) {
        const auto all = ranked(board());
        const size_t limit = req.has_param("limit") ? std::stoul(req.get_param_value("limit")) : 10;
        json entries = json::array();
        for (size_t i = 0; i < all.size() && i < limit; ++i) entries.push_back(entry(all, i));
        // The period is only echoed: the week's and the all-time board show the same scores.
        Reply(res, 200, {{"board", board()}, {"period", req.get_param_value("period")},
                         {"week", "2026-12-21"}, {"total", all.size()}, {"entries", entries}});
    } else if (req.method == "GET" && board() && req.path.ends_with("/around")) {
        const auto token = Player(req, res);
        if (!token) return;
        const auto all = ranked(board());
        // Stays null for a player without a score here; "entries" is then empty, otherwise it
        // holds the player's own row and no neighbours.
        json me = nullptr;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].first == *token) me = entry(all, i);
        Reply(res, 200, {{"board", board()}, {"period", req.get_param_value("period")},
                         {"week", "2026-12-21"}, {"total", all.size()},
                         {"entries", me.is_null() ? json::array() : json::array({me})}, {"me", me}});
    } else if (req.method == "GET" && req.path == "/v1/me") {
        const auto token = Player(req, res);
        if (!token) return;
        json boards = json::array();
        // The map goes by board number, so the standings list board 3 before board 20.
        for (auto& [b, players] : bests_) {
            const auto all = ranked(b);
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i].first == *token) {
                    json e = entry(all, i);
                    boards.push_back({{"board", b}, {"rank", e["rank"]}, {"score", e["score"]},
                                      {"total", all.size()}});
                }
        }
        Reply(res, 200, {{"period", req.get_param_value("period")}, {"week", "2026-12-21"},
                         {"boards", boards}});
    } else {
        Reply(res, 404, {{"error", "not_found"}});
    }
}

}  // namespace grim::test
