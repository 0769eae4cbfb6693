/*
 * Talks to the leaderboard server on one worker thread, so that a slow network does not hold up
 * the game loop. A request with a valid board becomes a job in jobs_; Work runs the jobs in order
 * on a single Connection, which keeps the HTTP client and the player's token. Answer posts the log
 * lines and the callback back together. mutex_ guards jobs_, stopping_ and connection_. The
 * constructor starts the worker; the destructor interrupts and joins it, and jobs still queued are
 * dropped without an answer.
 */
#include "services/http_leaderboard.hpp"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "progress/game_settings.hpp"
#include "progress/save_system.hpp"

namespace grim {

namespace {
using nlohmann::json;

constexpr size_t kTokenDigits = 64;  // the server's tokens: 256 random bits in hex

// Checks tokens from the file and from the server alike. Since only hex digits pass, no line break
// or space can get into the Authorization header.
bool IsToken(const std::string& s) {
    if (s.size() != kTokenDigits) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// A missing key, a string such as "5" and a fraction such as 5.0 all give nullopt, so callers test
// one thing only.
std::optional<int64_t> Int(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

// Rank, score and player must all be there; LoadBoard refuses the whole answer when one entry
// fails.
std::optional<LeaderboardService::Entry> EntryFrom(const json& j) {
    if (!j.is_object()) return std::nullopt;
    const auto rank = Int(j, "rank"), score = Int(j, "score");
    auto player = j.find("player");
    if (!rank || !score || player == j.end() || !player->is_string()) return std::nullopt;
    return LeaderboardService::Entry{*rank, player->get<std::string>(), *score};
}

// A refusal's error code ("unknown_token"), or "" when the answer has none. Cut short: it goes
// into the log and comes from outside.
std::string ErrorCode(const json& body) {
    if (!body.is_object()) return {};
    auto it = body.find("error");
    if (it == body.end() || !it->is_string()) return {};
    return it->get<std::string>().substr(0, 40);
}

const char* PeriodName(LeaderboardService::Period p) {
    return p == LeaderboardService::Period::Week ? "week" : "all";
}

int64_t Micros(std::chrono::milliseconds ms) {
    return std::chrono::duration_cast<std::chrono::microseconds>(ms).count();
}
}  // namespace

// Lives on the worker thread; only Interrupt() is called from another one.
class HttpLeaderboard::Connection {
public:
    // What a request brought back: the status (0: no answer at all) and the JSON body.
    struct Reply {
        int status = 0;
        json body;
        std::string failure;  // empty when the request worked; never holds the token
        bool ok() const { return failure.empty(); }
    };

    Connection(const WebAddress& server, std::filesystem::path tokenFile, const Timeouts& t)
        : server_(server), tokenFile_(std::move(tokenFile)) {
        // SSLClient derives from ClientImpl, so the rest of the class need not know which one it
        // has.
        if (server.https)
            client_ = std::make_unique<httplib::SSLClient>(server.host, server.port);
        else
            client_ = std::make_unique<httplib::ClientImpl>(server.host, server.port);
        // The client takes whole seconds and the remaining microseconds apart: 1500 ms is
        // 1,500,000 microseconds, passed as 1 and 500,000.
        const int64_t connect = Micros(t.connect), read = Micros(t.read), write = Micros(t.write);
        client_->set_connection_timeout(connect / 1'000'000, connect % 1'000'000);
        client_->set_read_timeout(read / 1'000'000, read % 1'000'000);
        client_->set_write_timeout(write / 1'000'000, write % 1'000'000);
        // The token travels over this connection, so a server whose certificate does not verify
        // must not receive a request.
        if (server.https) client_->enable_server_certificate_verification(true);
    }

    void Interrupt() {
        // stop() ends the request in progress; the flag, set first, makes later ones return
        // "stopped". Without it, the retry in AsPlayer could connect again while the destructor
        // waits.
        stopped_ = true;
        client_->stop();
    }

    // A request that needs no player.
    Reply Plain(const std::string& method, const std::string& path, const std::string& body = {}) {
        return Send(method, path, body, nullptr);
    }

    // A request as this player: registers first when there is no token yet, and once more
    // when the server no longer knows the token.
    Reply AsPlayer(const std::string& method, const std::string& path, const std::string& body = {}) {
        Reply reg;
        // When registration fails, its reply is the answer and the request itself is not sent.
        if (!HaveToken(reg)) return reg;
        Reply r = Send(method, path, body, &*token_);
        // Other refusals, even with status 401, do not lead to a new registration. The request is
        // repeated once only, so a second unknown_token goes back to the caller as a failure.
        if (r.status == 401 && ErrorCode(r.body) == "unknown_token") {
            if (!Register(reg)) return reg;
            // The token's address is taken anew, because Register has just put another token in
            // place.
            r = Send(method, path, body, &*token_);
        }
        return r;
    }

    // The log line after a request about `what`: its failure, or a token that could not be
    // kept (told once); empty when there is nothing to tell.
    std::string LogLine(const std::string& what, const Reply& r) {
        std::string line;
        if (!r.ok()) line = "Leaderboard server " + server_.Text() + ": " + what + " failed (" + r.failure + ")";
        // The exchange empties the note as it is read, which is why it is told once. It also gives
        // a line after a request that worked.
        if (!tokenNote_.empty())
            line += (line.empty() ? "Leaderboard server " + server_.Text() + ": " : "; ") + std::exchange(tokenNote_, {});
        return line;
    }

private:
    Reply Send(const std::string& method, const std::string& path, const std::string& body,
               const std::string* token) {
        Reply r;
        // The comma sets the failure first and then returns r; the status stays 0, as for a
        // request without an answer.
        if (stopped_) return r.failure = "stopped", r;
        httplib::Headers headers{{"Accept", "application/json"}};
        if (token) headers.emplace("Authorization", "Bearer " + *token);
        const std::string target = server_.basePath + path;
        // Anything but POST goes out as GET, and its body is not sent.
        httplib::Result res = method == "POST"
                                  ? client_->Post(target.c_str(), headers, body, "application/json")
                                  : client_->Get(target.c_str(), headers);
        if (!res) return r.failure = "no answer: " + httplib::to_string(res.error()), r;
        r.status = res->status;
        // Parsing without exceptions gives a discarded value for text that is not JSON. It becomes
        // null below, so an HTML page with status 200 fails as a non-object, while one with status
        // 502 is reported by its status.
        r.body = json::parse(res->body, nullptr, false);
        if (r.body.is_discarded()) r.body = json();
        if (r.status < 200 || r.status > 299) {
            r.failure = "status " + std::to_string(r.status);
            if (const std::string code = ErrorCode(r.body); !code.empty()) r.failure += " " + code;
        } else if (!r.body.is_object()) {
            // After this check a reply that is ok has an object as its body, and the callers look
            // up keys in it on that ground.
            r.failure = "an answer that is not a JSON object";
        }
        return r;
    }

    // Looks for a token in memory, then in the file, then asks the server for one. The file is
    // read once at most: if it is missing or damaged, each later call goes straight to
    // registration until one succeeds.
    bool HaveToken(Reply& failed) {
        if (!token_ && !tokenRead_) {
            tokenRead_ = true;
            std::vector<uint8_t> bytes;
            std::string error;
            if (SaveSystem::ReadFile(tokenFile_, bytes, error)) {
                std::string text(bytes.begin(), bytes.end());
                // Register ends the file with a line break, so its 65 bytes must be trimmed to the
                // 64 that IsToken accepts.
                while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
                    text.pop_back();
                if (IsToken(text)) token_ = text;
            }
        }
        return token_ || Register(failed);
    }

    bool Register(Reply& failed) {
        // Sent with Plain, because AsPlayer would ask for the very token that is being fetched.
        Reply r = Plain("POST", "/v1/devices", "{}");
        std::string token;
        if (r.ok()) {
            auto it = r.body.find("token");
            if (it != r.body.end() && it->is_string() && IsToken(it->get<std::string>()))
                token = it->get<std::string>();
            else
                r.failure = "a registration without a token";
        }
        if (!r.ok()) {
            failed = r;
            failed.failure = "registration: " + r.failure;
            return false;
        }
        // Reached only with a checked token. A failed renewal leaves the old one in place, and the
        // next request as the player tries the renewal again.
        token_ = token;
        // Kept for the next runs; without the file the token still serves this one.
        std::string error;
        const std::string text = token + "\n";
        // Mode 0600 lets only the file's owner read the token, which is all that identifies this
        // player to the server.
        if (!SaveSystem::WriteFileAtomic(tokenFile_, std::vector<uint8_t>(text.begin(), text.end()),
                                         error, 0600))
            tokenNote_ = "the device's token was not kept: " + error;
        return true;
    }

    const WebAddress server_;
    const std::filesystem::path tokenFile_;
    std::unique_ptr<httplib::ClientImpl> client_;
    // Atomic because the destructor's thread sets it while the worker reads it in Send.
    std::atomic<bool> stopped_{false};
    std::optional<std::string> token_;
    bool tokenRead_ = false;
    std::string tokenNote_;
};

HttpLeaderboard::HttpLeaderboard(const WebAddress& server, std::filesystem::path tokenFile)
    : HttpLeaderboard(server, std::move(tokenFile), Timeouts{}) {}

HttpLeaderboard::HttpLeaderboard(const WebAddress& server, std::filesystem::path tokenFile,
                                 Timeouts timeouts)
    : server_(server), tokenFile_(std::move(tokenFile)), timeouts_(timeouts) {
    // Started in the body, when the members that Work uses have all been constructed.
    worker_ = std::thread([this] { Work(); });
}

std::unique_ptr<HttpLeaderboard> HttpLeaderboard::InDataFolder(const WebAddress& server) {
    return std::make_unique<HttpLeaderboard>(server, DataFolder::Path() / kTokenFileName);
}

std::unique_ptr<HttpLeaderboard> HttpLeaderboard::ForThisRun(const std::string& commandLineUrl, bool bot) {
    // An address from the command line wins, even for a bot; a bot without one does not fall back
    // on the player's settings. An address that does not parse gives null instead of a service.
    const std::string url = !commandLineUrl.empty() ? commandLineUrl
                            : bot                   ? std::string()
                                                    : GameSettings::current().leaderboardUrl;
    const std::optional<WebAddress> server = WebAddress::Parse(url);
    if (!server) return nullptr;
    Log::Write("Leaderboard server: " + server->Text());
    return InDataFolder(*server);
}

HttpLeaderboard::~HttpLeaderboard() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock that Work takes to publish connection_. Either the worker sees the
        // flag and leaves before its first job, or the connection is already known here and gets
        // interrupted.
        stopping_ = true;
        if (connection_) connection_->Interrupt();
    }
    wake_.notify_all();
    // The running job uses this object, so the members must stay until the worker has returned.
    if (worker_.joinable()) worker_.join();
}

// Accepts "1" to "24" and refuses "", "0", "07" and "25". For "24", n is 2 and then 2 * 10 + 4;
// with two digits at most it cannot overflow.
std::optional<int> HttpLeaderboard::BoardNumber(const std::string& id) {
    if (id.empty() || id.size() > 2 || id[0] == '0') return std::nullopt;
    int n = 0;
    for (char c : id) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 24) return std::nullopt;
    return n;
}

void HttpLeaderboard::Enqueue(std::function<void(Connection&)> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HttpLeaderboard::Work() {
    // A server that drops the connection while a request is written must not end the game
    // with SIGPIPE; blocked here, the write fails instead. Only this thread is affected.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    // Lives on the worker's stack; connection_ only lends it to the destructor and must be cleared
    // before this scope ends.
    Connection connection(server_, tokenFile_, timeouts_);
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        connection_ = &connection;
    }
    for (;;) {
        std::function<void(Connection&)> job;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested before sleeping as well, so a job queued while the worker
            // was busy is not missed.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before the queue, so that closing the game does not wait for the remaining
            // requests.
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock. Otherwise Enqueue would wait for the network, and the destructor
        // could not reach Interrupt during a request.
        job(connection);
    }
    std::lock_guard lock(mutex_);
    // Done under the lock, so the destructor finds either a live connection or null.
    connection_ = nullptr;
}

void HttpLeaderboard::Answer(bool ok, std::string logLine, std::string debugLine,
                             std::function<void()> answer) {
    // The log is the main loop's: the lines go with the answer. A failure is always told; a
    // success only with the service's debug logging on.
    Post([this, ok, logLine = std::move(logLine), debugLine = std::move(debugLine),
          answer = std::move(answer)]() mutable {
        // A success can have a line here too, when the token could not be kept.
        if (!logLine.empty()) Log::Write(logLine);
        if (ok) Debug(debugLine);
        answer();
    });
}

void HttpLeaderboard::Authenticate(Done done) {
    Enqueue([this, done = std::move(done)](Connection& c) mutable {
        // Signing in is an ordinary request as the player, which registers on the way if needed;
        // the standings it brings back are not used.
        const Connection::Reply r = c.AsPlayer("GET", "/v1/me?period=all");
        Answer(r.ok(), c.LogLine("sign-in", r), "signed in to " + server_.Text(), [done = std::move(done), ok = r.ok()] {
            if (done) done(ok);
        });
    });
}

void HttpLeaderboard::ReportScore(int64_t score, const std::string& boardId, Done done) {
    const std::optional<int> board = BoardNumber(boardId);
    if (!board) {
        // Even a wrong identifier is answered through Answer, so the callback is posted like the
        // others and does not run inside this call.
        Answer(false, "Leaderboard identifier \"" + boardId + "\" is not a board number from 1 to 24", {},
               [done = std::move(done)] {
                   if (done) done(false);
               });
        return;
    }
    Enqueue([this, done = std::move(done), score, board = *board](Connection& c) mutable {
        Connection::Reply r =
            c.AsPlayer("POST", "/v1/scores", json{{"board", board}, {"score", score}}.dump());
        // A missing board is nullopt, which also differs from the number sent, so one comparison
        // covers both cases.
        if (r.ok() && (Int(r.body, "board") != board || !Int(r.body, "best")))
            r.failure = "an answer for another board or without the best";
        Answer(r.ok(), c.LogLine("a score for board " + std::to_string(board), r),
               "score " + std::to_string(score) + " on board " + std::to_string(board) + " kept",
               [done = std::move(done), ok = r.ok()] {
                   if (done) done(ok);
               });
    });
}

// Makes two requests: the top list, which needs no player, and then the player's own place. The
// caller gets a board only when both succeed, never half of one.
void HttpLeaderboard::LoadBoard(const std::string& boardId, Period period, int limit, BoardDone done) {
    const std::optional<int> board = BoardNumber(boardId);
    if (!board) {
        Answer(false, "Leaderboard identifier \"" + boardId + "\" is not a board number from 1 to 24", {},
               [done = std::move(done)] {
                   if (done) done(std::nullopt);
               });
        return;
    }
    // A limit of 0 becomes 1 and 500 becomes 100.
    limit = std::clamp(limit, 1, 100);
    Enqueue([this, done = std::move(done), boardId, period, limit, board = *board](Connection& c) mutable {
        const std::string base = "/v1/boards/" + std::to_string(board);
        const std::string query = std::string("?period=") + PeriodName(period);
        Connection::Reply r = c.Plain("GET", base + "/top" + query + "&limit=" + std::to_string(limit));
        std::optional<Board> out;
        if (r.ok()) {
            // A missing total becomes -1, which the check below refuses together with any negative
            // one.
            Board b{boardId, period, Int(r.body, "total").value_or(-1), {}, std::nullopt};
            auto entries = r.body.find("entries");
            bool good = b.total >= 0 && entries != r.body.end() && entries->is_array();
            for (size_t i = 0; good && i < entries->size(); ++i) {
                auto e = EntryFrom((*entries)[i]);
                // The first malformed entry ends the loop, and the whole board is refused rather
                // than shown with a gap.
                good = e.has_value();
                if (good) b.top.push_back(std::move(*e));
            }
            if (!good) r.failure = "a board without its total or entries";
            if (good) {
                // Replaces the first reply, so the log line and the result below tell of this
                // request.
                r = c.AsPlayer("GET", base + "/around" + query + "&radius=0");
                auto me = r.ok() ? r.body.find("me") : r.body.end();
                // The key must be present, but null is a valid answer: b.me then stays empty and
                // the load still succeeds.
                if (r.ok() && (me == r.body.end() || (!me->is_null() && !EntryFrom(*me))))
                    r.failure = "an answer without the player's place";
                if (r.ok()) {
                    if (!me->is_null()) b.me = EntryFrom(*me);
                    out = std::move(b);
                }
            }
        }
        Answer(r.ok(), c.LogLine("board " + std::to_string(board), r), "board " + std::to_string(board) + " read",
               [done = std::move(done), out = std::move(out)]() mutable {
                   if (done) done(std::move(out));
               });
    });
}

// One request brings the player's place on several boards; a malformed row refuses them all, as in
// LoadBoard.
void HttpLeaderboard::LoadStandings(Period period, StandingsDone done) {
    Enqueue([this, done = std::move(done), period](Connection& c) mutable {
        Connection::Reply r = c.AsPlayer("GET", std::string("/v1/me?period=") + PeriodName(period));
        std::optional<std::vector<Standing>> out;
        if (r.ok()) {
            std::vector<Standing> all;
            auto boards = r.body.find("boards");
            bool good = boards != r.body.end() && boards->is_array();
            for (size_t i = 0; good && i < boards->size(); ++i) {
                const json& b = (*boards)[i];
                const auto board = b.is_object() ? Int(b, "board") : std::nullopt;
                const auto rank = b.is_object() ? Int(b, "rank") : std::nullopt;
                const auto score = b.is_object() ? Int(b, "score") : std::nullopt;
                const auto total = b.is_object() ? Int(b, "total") : std::nullopt;
                // The tests run from left to right, so board is read only after it is known to
                // hold a number.
                good = board && *board >= 1 && *board <= 24 && rank && score && total;
                // The number goes back to text, in the form that BoardNumber accepts.
                if (good) all.push_back({std::to_string(*board), *rank, *score, *total});
            }
            if (good)
                out = std::move(all);
            else
                r.failure = "standings without their boards";
        }
        Answer(r.ok(), c.LogLine("the player's standings", r), "standings read",
               [done = std::move(done), out = std::move(out)]() mutable {
                   if (done) done(std::move(out));
               });
    });
}

}  // namespace grim
