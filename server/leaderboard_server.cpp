#include "leaderboard_server.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "device_tokens.hpp"

namespace grim::lb {

using nlohmann::json;

namespace {

void Reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& res, int status, const char* error) { Reply(res, status, json{{"error", error}}); }

void Unavailable(httplib::Response& res) { Refuse(res, 503, "unavailable"); }

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A decimal number of at most `digits` digits, nothing else (no sign, no spaces).
std::optional<int64_t> SmallNumber(const std::string& text, size_t digits) {
    if (text.empty() || text.size() > digits) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A JSON integer as int64; nullopt for any other type, and `tooBig` for integers beyond it.
std::optional<int64_t> JsonInteger(const json& value, bool& tooBig) {
    tooBig = false;
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        tooBig = true;
        return std::nullopt;
    }
    return value.get<int64_t>();
}

struct Query {
    Period period = Period::AllTime;
    int count = 0;  // limit or radius
};

// period=all|week and, unless `countName` is null, the named count within [low, high]
// (default `fallback`).
std::optional<Query> ReadQuery(const httplib::Request& req, const char* countName = nullptr, int low = 0,
                               int high = 0, int fallback = 0) {
    Query q;
    q.count = fallback;
    if (req.has_param("period")) {
        const std::string p = req.get_param_value("period");
        if (p == "week") q.period = Period::Week;
        else if (p != "all") return std::nullopt;
    }
    if (countName && req.has_param(countName)) {
        const auto n = SmallNumber(req.get_param_value(countName), 3);
        if (!n || *n < low || *n > high) return std::nullopt;
        q.count = static_cast<int>(*n);
    }
    return q;
}

std::optional<int> PathBoard(const httplib::Request& req) {
    const auto n = SmallNumber(req.matches[1].str(), 2);
    if (!n || !Boards::Valid(static_cast<int>(*n))) return std::nullopt;
    return static_cast<int>(*n);
}

json EntryJson(const Entry& e) { return json{{"rank", e.rank}, {"player", e.player}, {"score", e.score}}; }

json PageJson(int board, const Query& q, int64_t week, const BoardPage& page) {
    json entries = json::array();
    for (const Entry& e : page.entries) entries.push_back(EntryJson(e));
    return json{{"board", board},
                {"period", q.period == Period::Week ? "week" : "all"},
                {"week", WeekClock::DateText(week)},
                {"total", page.total},
                {"entries", std::move(entries)}};
}

}  // namespace

LeaderboardServer::LeaderboardServer(ScoreStore& store, ServerConfig config)
    : store_(store),
      config_(std::move(config)),
      perAddress_(config_.perAddress, config_.rateKeys),
      perToken_(config_.perToken, config_.rateKeys),
      registrations_(config_.registrations, config_.rateKeys),
      http_(std::make_unique<httplib::Server>()) {
    Route();
}

LeaderboardServer::~LeaderboardServer() { Stop(); }

int LeaderboardServer::Bind(const std::string& address, int port) {
    const int bound = port == 0 ? http_->bind_to_any_port(address) : (http_->bind_to_port(address, port) ? port : -1);
    // The HTTP layer listens with a backlog of 5: a burst of clients connecting at once
    // would overflow it, and each dropped connection waits a second before it tries again.
    // Listening again on the same socket only makes the queue longer.
    if (bound > 0 && listenSocket_ >= 0) ::listen(listenSocket_, kListenBacklog);
    return bound;
}

bool LeaderboardServer::Run() { return http_->listen_after_bind(); }

void LeaderboardServer::Stop() { http_->stop(); }

bool LeaderboardServer::IsRunning() const { return http_->is_running(); }

bool LeaderboardServer::Limit(RateLimiter& limiter, const std::string& key, httplib::Response& res) {
    const int wait = limiter.Take(key, SteadySeconds());
    if (wait == 0) return true;
    res.set_header("Retry-After", std::to_string(wait));
    Refuse(res, 429, "rate_limited");
    return false;
}

std::optional<Player> LeaderboardServer::Authenticate(const httplib::Request& req, httplib::Response& res) {
    const std::string header = req.get_header_value("Authorization");
    static const std::string kBearer = "Bearer ";
    if (header.compare(0, kBearer.size(), kBearer) != 0 || header.size() == kBearer.size()) {
        Refuse(res, 401, "no_token");
        return std::nullopt;
    }
    const std::string token = header.substr(kBearer.size());
    if (!DeviceTokens::LooksLikeToken(token)) {
        Refuse(res, 401, "unknown_token");
        return std::nullopt;
    }
    const std::string digest = DeviceTokens::Digest(token);
    // The limit comes before the lookup, so a flood with one token never reaches the store.
    if (!Limit(perToken_, digest, res)) return std::nullopt;
    const auto found = store_.FindPlayer(digest);
    if (!found) {
        Unavailable(res);
        return std::nullopt;
    }
    if (!*found) {
        Refuse(res, 401, "unknown_token");
        return std::nullopt;
    }
    return **found;
}

void LeaderboardServer::Route() {
    httplib::Server& s = *http_;
    const int threads = std::max(1, config_.threads);
    s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    s.set_payload_max_length(config_.maxBody);
    // An answer's head and body leave in separate writes; without this the body waits for
    // the client's delayed acknowledgement (tens of milliseconds a request).
    s.set_tcp_nodelay(true);
    // A client that keeps its connection need not open a new one every five requests.
    s.set_keep_alive_max_count(1000);
    // An idle kept connection holds a worker thread: not for long.
    s.set_keep_alive_timeout(2);
    // The listening socket, remembered for Bind. Only SO_REUSEADDR, as the HTTP layer's
    // default has it, but not SO_REUSEPORT: a second server on a busy port must fail to
    // start rather than quietly take half of the first one's connections.
    s.set_socket_options([this](int socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = socket;
    });

    // Every request counts against its address before anything else is read.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (!Limit(perAddress_, req.remote_addr, res)) return httplib::Server::HandlerResponse::Handled;
        // A registration may come without a body and without a length; the HTTP layer would
        // refuse a POST like that, so it is answered here, before any body is read.
        if (req.method == "POST" && req.path == "/v1/devices" && !req.has_header("Content-Length") &&
            !req.has_header("Transfer-Encoding")) {
            Register(req, res);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The refusals the HTTP layer makes itself get the API's JSON shape.
    s.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        switch (res.status) {
            case 404: Refuse(res, 404, "not_found"); break;
            case 413: Refuse(res, 413, "too_large"); break;
            case 400: Refuse(res, 400, "malformed"); break;
            default: return httplib::Server::HandlerResponse::Unhandled;
        }
        return httplib::Server::HandlerResponse::Handled;
    }));
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Refuse(res, 500, "internal");
    });

    // Bodies are read here, not by the HTTP layer: it checks a declared length against the
    // limit before reading, but reads a chunked body whole, whatever its size, and only then
    // looks. Every method that may carry a body therefore has a reading route, the last of
    // them for any other path.
    using Handler = void (LeaderboardServer::*)(const httplib::Request&, httplib::Response&);
    const auto bounded = [this](Handler handler) {
        return httplib::Server::HandlerWithContentReader(
            [this, handler](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                httplib::Request withBody = req;
                switch (ReadBody(read, res, withBody.body)) {
                    case BodyRead::Whole: return (this->*handler)(withBody, res);
                    case BodyRead::TooLarge: return Refuse(res, 413, "too_large");
                    case BodyRead::Broken: return Refuse(res, 400, "malformed");
                }
            });
    };
    s.Post("/v1/devices", bounded(&LeaderboardServer::Register));
    s.Post("/v1/scores", bounded(&LeaderboardServer::SubmitScore));
    // Any other path is not found, whatever its body's size; the body is read all the same.
    const auto elsewhere = httplib::Server::HandlerWithContentReader(
        [this](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& read) {
            std::string ignored;
            ReadBody(read, res, ignored);
            Refuse(res, 404, "not_found");
        });
    s.Post(".*", elsewhere);
    s.Put(".*", elsewhere);
    s.Patch(".*", elsewhere);
    s.Delete(".*", elsewhere);
    s.Get(R"(/v1/boards/([^/]+)/top)", [this](const auto& req, auto& res) { Top(req, res); });
    s.Get(R"(/v1/boards/([^/]+)/around)", [this](const auto& req, auto& res) { Around(req, res); });
    s.Get("/v1/me", [this](const auto& req, auto& res) { Me(req, res); });
    s.Get("/v1/health", [](const auto&, auto& res) { Reply(res, 200, json{{"ok", true}}); });
}

LeaderboardServer::BodyRead LeaderboardServer::ReadBody(const httplib::ContentReader& read, httplib::Response& res,
                                                        std::string& body) const {
    // Past the limit the rest is still read (and dropped) up to a point, so that a client
    // still sending gets its answer instead of a broken connection; beyond that the
    // connection is closed unread.
    const size_t drainLimit = std::max<size_t>(64 * 1024, 16 * config_.maxBody);
    size_t seen = 0;
    const bool whole = read([&](const char* data, size_t length) {
        seen += length;
        if (seen <= config_.maxBody) body.append(data, length);
        return seen <= drainLimit;
    });
    // A declared length over the limit is refused unread: the HTTP layer has set 413.
    if (seen > config_.maxBody || res.status == 413) {
        if (!whole) res.set_header("Connection", "close");
        body.clear();
        return BodyRead::TooLarge;
    }
    return whole ? BodyRead::Whole : BodyRead::Broken;
}

void LeaderboardServer::Register(const httplib::Request& req, httplib::Response& res) {
    if (!req.body.empty()) {
        const json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) return Refuse(res, 400, "malformed");
    }
    if (!Limit(registrations_, req.remote_addr, res)) return;
    const auto token = DeviceTokens::NewToken();
    const auto name = DeviceTokens::NewDisplayName();
    if (!token || !name) return Unavailable(res);
    const auto player = store_.AddPlayer(DeviceTokens::Digest(*token), *name);
    if (!player) return Unavailable(res);
    Reply(res, 201, json{{"token", *token}, {"player", player->name}});
}

void LeaderboardServer::SubmitScore(const httplib::Request& req, httplib::Response& res) {
    const auto caller = Authenticate(req, res);
    if (!caller) return;
    const json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object() || !body.contains("board") || !body.contains("score")) {
        return Refuse(res, 400, "malformed");
    }
    bool boardTooBig = false, scoreTooBig = false;
    const auto board = JsonInteger(body["board"], boardTooBig);
    const auto score = JsonInteger(body["score"], scoreTooBig);
    if ((!board && !boardTooBig) || (!score && !scoreTooBig)) return Refuse(res, 400, "malformed");
    if (boardTooBig || *board < 1 || *board > Boards::kCount) return Refuse(res, 400, "bad_board");
    const int b = static_cast<int>(*board);
    if (scoreTooBig || !config_.limits.Plausible(b, *score)) return Refuse(res, 422, "implausible");
    const auto kept = store_.Submit(caller->id, b, *score, config_.clock.CurrentWeek());
    if (!kept) return Unavailable(res);
    Reply(res, 200, json{{"board", b}, {"best", kept->best}, {"week_best", kept->weekBest}, {"improved", kept->improved}});
}

void LeaderboardServer::Top(const httplib::Request& req, httplib::Response& res) {
    const auto board = PathBoard(req);
    if (!board) return Refuse(res, 400, "bad_board");
    const auto q = ReadQuery(req, "limit", 1, 100, 10);
    if (!q) return Refuse(res, 400, "bad_query");
    const int64_t week = config_.clock.CurrentWeek();
    const auto page = store_.Top(*board, q->period, week, q->count);
    if (!page) return Unavailable(res);
    Reply(res, 200, PageJson(*board, *q, week, *page));
}

void LeaderboardServer::Around(const httplib::Request& req, httplib::Response& res) {
    const auto caller = Authenticate(req, res);
    if (!caller) return;
    const auto board = PathBoard(req);
    if (!board) return Refuse(res, 400, "bad_board");
    const auto q = ReadQuery(req, "radius", 0, 25, 5);
    if (!q) return Refuse(res, 400, "bad_query");
    const int64_t week = config_.clock.CurrentWeek();
    const auto page = store_.Around(caller->id, *board, q->period, week, q->count);
    if (!page) return Unavailable(res);
    json out = PageJson(*board, *q, week, *page);
    out["me"] = page->me ? EntryJson(*page->me) : json(nullptr);
    Reply(res, 200, out);
}

void LeaderboardServer::Me(const httplib::Request& req, httplib::Response& res) {
    const auto caller = Authenticate(req, res);
    if (!caller) return;
    const auto q = ReadQuery(req);
    if (!q) return Refuse(res, 400, "bad_query");
    const int64_t week = config_.clock.CurrentWeek();
    const auto mine = store_.Mine(caller->id, q->period, week);
    if (!mine) return Unavailable(res);
    json boards = json::array();
    for (const MyBoard& b : *mine) {
        boards.push_back(json{{"board", b.board}, {"rank", b.rank}, {"score", b.score}, {"total", b.total}});
    }
    Reply(res, 200, json{{"period", q->period == Period::Week ? "week" : "all"},
                         {"week", WeekClock::DateText(week)},
                         {"boards", std::move(boards)}});
}

}  // namespace grim::lb
