// The server through a real HTTP client on loopback, once per kind of store.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "device_tokens.hpp"
#include "store_factories.hpp"
#include "test_server.hpp"

namespace grim::lb::test {
namespace {

using nlohmann::json;

// Whether `text` is `prefix` and then `count` of the `digits`.
bool HexAfter(const std::string& text, const std::string& prefix, size_t count, const std::string& digits) {
    return text.size() == prefix.size() + count && text.compare(0, prefix.size(), prefix) == 0 &&
           text.find_first_not_of(digits, prefix.size()) == std::string::npos;
}

// A Retry-After for a bucket that refills one request every 100 s, less the few seconds a
// slow machine may take to run the test.
bool AboutAHundredSeconds(const std::string& header) {
    return header == "100" || header == "99" || header == "98" || header == "97";
}

class LeaderboardServerTest : public StoreKindTest {
protected:
    // Nothing on any board, in either period: what every refusal must leave behind.
    void ExpectEveryBoardEmpty(const TestServer& server) {
        for (int board = 1; board <= Boards::kCount; ++board) {
            for (const char* period : {"all", "week"}) {
                const Answer a = server.Get("/v1/boards/" + std::to_string(board) + "/top?period=" + period);
                ASSERT_EQ(a.status, 200);
                EXPECT_EQ(a.body["total"], 0) << "board " << board << " " << period;
            }
        }
    }
};

TEST_P(LeaderboardServerTest, ARegisteredDeviceGetsARandomTokenAndAMadeUpName) {
    TestServer server(*store_);
    const Answer first = server.Post("/v1/devices", "");
    const Answer second = server.Post("/v1/devices", R"({"name": "<script>", "player": "Admin"})");
    const Answer noLength = TestServer::Read(server.Client().Post("/v1/devices"));
    for (const Answer* a : {&first, &second, &noLength}) {
        ASSERT_EQ(a->status, 201);
        EXPECT_TRUE(HexAfter(a->body["token"].get<std::string>(), "", 64, "0123456789abcdef")) << a->body;
        EXPECT_TRUE(HexAfter(a->body["player"].get<std::string>(), "Survivor ", 6, "0123456789ABCDEF"))
            << "the name is the server's, whatever the device sends: " << a->body;
    }
    EXPECT_NE(first.body["token"], second.body["token"]);

    // Only the digest is kept: the token itself finds nobody in the store.
    const std::string token = first.body["token"];
    const auto byDigest = store_->FindPlayer(DeviceTokens::Digest(token));
    ASSERT_TRUE(byDigest && *byDigest);
    EXPECT_EQ((*byDigest)->name, first.body["player"]);
    const auto byToken = store_->FindPlayer(token);
    ASSERT_TRUE(byToken);
    EXPECT_FALSE(*byToken);

    EXPECT_EQ(server.Post("/v1/devices", "[1]").body, (json{{"error", "malformed"}}));
    EXPECT_EQ(server.Post("/v1/devices", "{").status, 400);
    EXPECT_EQ(server.Get("/v1/health").body, (json{{"ok", true}}));
}

TEST_P(LeaderboardServerTest, EveryRefusalStoresNothing) {
    TestServer server(*store_);
    const std::string token = server.Register();
    ASSERT_FALSE(token.empty());
    std::string upper = token;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string stranger(64, 'a');
    const std::string padded = R"({"board": 3, "score": 5, "pad": ")" + std::string(1024, 'x') + "\"}";

    const struct {
        const char* what;
        std::string method, path, body, auth;  // auth: the whole Authorization header, or empty
        int status;
        const char* error;
    } cases[] = {
        {"no token", "POST", "/v1/scores", R"({"board": 3, "score": 5})", "", 401, "no_token"},
        {"another scheme", "POST", "/v1/scores", R"({"board": 3, "score": 5})", "Basic " + token, 401, "no_token"},
        {"an empty bearer", "POST", "/v1/scores", R"({"board": 3, "score": 5})", "Bearer ", 401, "no_token"},
        {"a token never issued", "POST", "/v1/scores", R"({"board": 3, "score": 5})", "Bearer " + stranger, 401,
         "unknown_token"},
        {"a token of the wrong shape", "POST", "/v1/scores", R"({"board": 3, "score": 5})", "Bearer abc", 401,
         "unknown_token"},
        {"the token in capitals", "POST", "/v1/scores", R"({"board": 3, "score": 5})", "Bearer " + upper, 401,
         "unknown_token"},
        {"board 0", "POST", "/v1/scores", R"({"board": 0, "score": 5})", "Bearer " + token, 400, "bad_board"},
        {"board 25", "POST", "/v1/scores", R"({"board": 25, "score": 5})", "Bearer " + token, 400, "bad_board"},
        {"a negative board", "POST", "/v1/scores", R"({"board": -3, "score": 5})", "Bearer " + token, 400, "bad_board"},
        {"a board past 64 bits", "POST", "/v1/scores", R"({"board": 18446744073709551615, "score": 5})",
         "Bearer " + token, 400, "bad_board"},
        {"a board as text", "POST", "/v1/scores", R"({"board": "3", "score": 5})", "Bearer " + token, 400, "malformed"},
        {"a fractional board", "POST", "/v1/scores", R"({"board": 3.5, "score": 5})", "Bearer " + token, 400,
         "malformed"},
        {"no board", "POST", "/v1/scores", R"({"score": 5})", "Bearer " + token, 400, "malformed"},
        {"no score", "POST", "/v1/scores", R"({"board": 3})", "Bearer " + token, 400, "malformed"},
        {"a score as text", "POST", "/v1/scores", R"({"board": 3, "score": "5"})", "Bearer " + token, 400, "malformed"},
        {"a null score", "POST", "/v1/scores", R"({"board": 3, "score": null})", "Bearer " + token, 400, "malformed"},
        {"a true score", "POST", "/v1/scores", R"({"board": 3, "score": true})", "Bearer " + token, 400, "malformed"},
        {"a fractional score", "POST", "/v1/scores", R"({"board": 3, "score": 5.5})", "Bearer " + token, 400,
         "malformed"},
        {"not JSON", "POST", "/v1/scores", "board=3&score=5", "Bearer " + token, 400, "malformed"},
        {"an array", "POST", "/v1/scores", "[3, 5]", "Bearer " + token, 400, "malformed"},
        {"an empty body", "POST", "/v1/scores", "", "Bearer " + token, 400, "malformed"},
        {"a body over 1 KiB", "POST", "/v1/scores", padded, "Bearer " + token, 413, "too_large"},
        {"wave 0", "POST", "/v1/scores", R"({"board": 3, "score": 0})", "Bearer " + token, 422, "implausible"},
        {"a negative wave", "POST", "/v1/scores", R"({"board": 17, "score": -4})", "Bearer " + token, 422,
         "implausible"},
        {"a wave past the ceiling", "POST", "/v1/scores", R"({"board": 24, "score": 1001})", "Bearer " + token, 422,
         "implausible"},
        {"a score past 64 bits", "POST", "/v1/scores", R"({"board": 3, "score": 18446744073709551615})",
         "Bearer " + token, 422, "implausible"},
        {"a race under the floor", "POST", "/v1/scores", R"({"board": 9, "score": 7999})", "Bearer " + token, 422,
         "implausible"},
        {"a race time of 0", "POST", "/v1/scores", R"({"board": 16, "score": 0})", "Bearer " + token, 422,
         "implausible"},
        {"a race of ten minutes", "POST", "/v1/scores", R"({"board": 12, "score": 600001})", "Bearer " + token, 422,
         "implausible"},
        {"top of board 0", "GET", "/v1/boards/0/top", "", "", 400, "bad_board"},
        {"top of board x", "GET", "/v1/boards/x/top", "", "", 400, "bad_board"},
        {"top of board 25", "GET", "/v1/boards/25/top", "", "", 400, "bad_board"},
        {"limit 0", "GET", "/v1/boards/3/top?limit=0", "", "", 400, "bad_query"},
        {"limit 101", "GET", "/v1/boards/3/top?limit=101", "", "", 400, "bad_query"},
        {"limit -1", "GET", "/v1/boards/3/top?limit=-1", "", "", 400, "bad_query"},
        {"limit in words", "GET", "/v1/boards/3/top?limit=ten", "", "", 400, "bad_query"},
        {"a month", "GET", "/v1/boards/3/top?period=month", "", "", 400, "bad_query"},
        {"around without a token", "GET", "/v1/boards/3/around", "", "", 401, "no_token"},
        {"around a stranger", "GET", "/v1/boards/3/around", "", "Bearer " + stranger, 401, "unknown_token"},
        {"radius 26", "GET", "/v1/boards/3/around?radius=26", "", "Bearer " + token, 400, "bad_query"},
        {"around board 30", "GET", "/v1/boards/30/around", "", "Bearer " + token, 400, "bad_board"},
        {"me without a token", "GET", "/v1/me", "", "", 401, "no_token"},
        {"me by the day", "GET", "/v1/me?period=day", "", "Bearer " + token, 400, "bad_query"},
        {"another path", "GET", "/v1/scores", "", "Bearer " + token, 404, "not_found"},
        {"another version", "POST", "/v2/scores", R"({"board": 3, "score": 5})", "Bearer " + token, 404, "not_found"},
    };
    for (const auto& c : cases) {
        httplib::Headers headers;
        if (!c.auth.empty()) headers.emplace("Authorization", c.auth);
        auto client = server.Client();
        const Answer a = TestServer::Read(c.method == "POST"
                                              ? client.Post(c.path.c_str(), headers, c.body, "application/json")
                                              : client.Get(c.path.c_str(), headers));
        EXPECT_EQ(a.status, c.status) << c.what;
        EXPECT_EQ(a.body, (json{{"error", c.error}})) << c.what;
    }
    // A body that does not say its length (sent in chunks) is held to the same limit.
    // Elsewhere it is never read (the HTTP layer would read it whole, whatever its size, and
    // only then answer 413).
    const struct {
        const char* path;
        size_t pad;
        int status;
        json body;
    } chunked[] = {{"/v1/scores", 4096, 413, {{"error", "too_large"}}},
                   {"/v1/scores", 0, 401, {{"error", "unknown_token"}}},
                   {"/v1/anything", 4096, 404, {{"error", "not_found"}}}};
    for (const auto& c : chunked) {
        const std::string body = R"({"board": 3, "score": 5, "pad": ")" + std::string(c.pad, 'x') + "\"}";
        const httplib::ContentProviderWithoutLength chunks = [&](size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        };
        const auto auth = TestServer::Bearer(c.status == 413 ? token : stranger);
        const Answer a = TestServer::Read(server.Client().Post(c.path, auth, chunks, "application/json"));
        EXPECT_EQ(a.status, c.status) << c.path << ", " << c.pad;
        EXPECT_EQ(a.body, c.body) << c.path << ", " << c.pad;
        if (c.status == 413) {  // and a registration's
            const Answer device = TestServer::Read(server.Client().Post("/v1/devices", {}, chunks, "application/json"));
            EXPECT_EQ(device.status, 413) << "a registration's body has the same limit";
        }
    }
    ExpectEveryBoardEmpty(server);
    const Answer me = server.Get("/v1/me", token);
    ASSERT_EQ(me.status, 200);
    EXPECT_EQ(me.body["boards"], json::array());
}

TEST_P(LeaderboardServerTest, TheLimitsThemselvesAreAccepted) {
    TestServer server(*store_);
    const std::string token = server.Register();
    const struct {
        int board;
        int64_t score;
    } cases[] = {{1, 1}, {8, 1000}, {17, 1000}, {9, 8000}, {16, 8000}, {12, 600000}, {13, 599990}};
    for (const auto& c : cases) {
        const Answer a = server.Submit(token, c.board, c.score);
        EXPECT_EQ(a.status, 200) << "board " << c.board << ", score " << c.score;
    }
    EXPECT_EQ(server.Get("/v1/boards/3/top?limit=100").status, 200);
    EXPECT_EQ(server.Get("/v1/boards/3/around?radius=25", token).status, 200);
    EXPECT_EQ(server.Get("/v1/boards/3/around?radius=0&period=week", token).status, 200);
}

TEST_P(LeaderboardServerTest, MovedLimitsAreTheOnesApplied) {
    ServerConfig config = TestServer::QuietConfig();
    config.limits.SetWaveCeiling(50);
    config.limits.SetRaceFloor(5, 20000);  // board 13 only
    TestServer server(*store_, config);
    const std::string token = server.Register();
    EXPECT_EQ(server.Submit(token, 3, 51).status, 422);
    EXPECT_EQ(server.Submit(token, 3, 50).status, 200);
    EXPECT_EQ(server.Submit(token, 13, 19999).status, 422);
    EXPECT_EQ(server.Submit(token, 13, 20000).status, 200);
    EXPECT_EQ(server.Submit(token, 14, 9000).status, 200) << "the other maps keep their floor";
}

TEST_P(LeaderboardServerTest, BoardsAnswerWithRanksTiesAndThePlayersOwnPlace) {
    TestServer server(*store_);
    std::vector<std::string> tokens, names;
    for (int i = 0; i < 5; ++i) {
        const Answer a = server.Post("/v1/devices", "{}");
        ASSERT_EQ(a.status, 201);
        tokens.push_back(a.body["token"]);
        names.push_back(a.body["player"]);
    }
    // Race board 10: lower is better. Players 1 and 2 tie, 1 got there first.
    const int64_t times[] = {31000, 45000, 45000, 52000};
    for (int i : {0, 1, 3}) ASSERT_EQ(server.Submit(tokens[i], 10, times[i]).status, 200);
    ASSERT_EQ(server.Submit(tokens[2], 10, 60000).status, 200);
    const Answer improved = server.Submit(tokens[2], 10, 45000);
    EXPECT_EQ(improved.body, (json{{"board", 10}, {"best", 45000}, {"week_best", 45000}, {"improved", true}}));
    const Answer worse = server.Submit(tokens[2], 10, 47000);
    EXPECT_EQ(worse.body, (json{{"board", 10}, {"best", 45000}, {"week_best", 45000}, {"improved", false}}));

    const auto entry = [&](int rank, int who, int64_t score) {
        return json{{"rank", rank}, {"player", names[who]}, {"score", score}};
    };
    const Answer top = server.Get("/v1/boards/10/top?limit=3");
    ASSERT_EQ(top.status, 200);
    EXPECT_EQ(top.body, (json{{"board", 10},
                              {"period", "all"},
                              {"week", "2026-12-21"},
                              {"total", 4},
                              {"entries", {entry(1, 0, 31000), entry(2, 1, 45000), entry(2, 2, 45000)}}}));

    const Answer around = server.Get("/v1/boards/10/around?radius=1&period=week", tokens[3]);
    ASSERT_EQ(around.status, 200);
    EXPECT_EQ(around.body["period"], "week");
    EXPECT_EQ(around.body["entries"], (json{entry(2, 2, 45000), entry(4, 3, 52000)})) << "the last place has none below";
    EXPECT_EQ(around.body["me"], entry(4, 3, 52000));
    const Answer first = server.Get("/v1/boards/10/around?radius=1", tokens[0]);
    EXPECT_EQ(first.body["entries"], (json{entry(1, 0, 31000), entry(2, 1, 45000)})) << "the first place has none above";

    const Answer none = server.Get("/v1/boards/10/around", tokens[4]);
    ASSERT_EQ(none.status, 200);
    EXPECT_TRUE(none.body["me"].is_null());
    EXPECT_EQ(none.body["entries"], json::array());
    EXPECT_EQ(none.body["total"], 4);

    ASSERT_EQ(server.Submit(tokens[1], 2, 14).status, 200);
    const Answer me = server.Get("/v1/me?period=all", tokens[1]);
    EXPECT_EQ(me.body, (json{{"period", "all"},
                             {"week", "2026-12-21"},
                             {"boards",
                              {{{"board", 2}, {"rank", 1}, {"score", 14}, {"total", 1}},
                               {{"board", 10}, {"rank", 2}, {"score", 45000}, {"total", 4}}}}}));
}

TEST_P(LeaderboardServerTest, TheWeekBoardsStartAgainOnMondayAtMidnightUtc) {
    TestServer server(*store_);
    const std::string token = server.Register();
    server.SetNow(1798415999);  // Sunday 2026-12-27 23:59:59 UTC
    ASSERT_EQ(server.Submit(token, 5, 40).status, 200);
    EXPECT_EQ(server.Get("/v1/boards/5/top?period=week").body["total"], 1);

    server.SetNow(1798416000);  // Monday 2026-12-28 00:00:00 UTC
    const Answer fresh = server.Get("/v1/boards/5/top?period=week");
    EXPECT_EQ(fresh.body["week"], "2026-12-28");
    EXPECT_EQ(fresh.body["total"], 0);
    EXPECT_EQ(fresh.body["entries"], json::array());
    EXPECT_EQ(server.Get("/v1/me?period=week", token).body["boards"], json::array());

    const Answer lower = server.Submit(token, 5, 12);
    EXPECT_EQ(lower.body, (json{{"board", 5}, {"best", 40}, {"week_best", 12}, {"improved", true}}));
    const Answer all = server.Get("/v1/boards/5/top");
    EXPECT_EQ(all.body["week"], "2026-12-28");
    ASSERT_EQ(all.body["entries"].size(), 1u);
    EXPECT_EQ(all.body["entries"][0]["score"], 40) << "the all-time board keeps last week's best";
}

// Two servers, each with a store of its own on the one database, as two server processes
// sharing it; each player's clients go to both.
TEST_P(LeaderboardServerTest, ManyClientsAtOnceKeepEachPlayersBest) {
    TestServer server(*store_);
    const auto otherStore = db_->Open();
    ASSERT_TRUE(otherStore && otherStore->Migrate());
    TestServer other(*otherStore);
    constexpr int kPlayers = 6, kClientsPerPlayer = 3, kEach = 25;
    std::vector<std::string> tokens;
    for (int i = 0; i < kPlayers; ++i) tokens.push_back(server.Register());

    // Every client's scores are drawn before the clients start, so the bests are known.
    std::vector<std::vector<std::pair<int, int64_t>>> plans(kPlayers * kClientsPerPlayer);
    std::map<std::pair<int, int>, int64_t> best;  // player, board -> best
    std::mt19937 rng(8);
    for (size_t c = 0; c < plans.size(); ++c) {
        const int who = static_cast<int>(c % kPlayers);
        for (int k = 0; k < kEach; ++k) {
            const int board = rng() % 2 ? 4 : 12;
            const int64_t score = board == 4 ? 1 + rng() % 300 : 8000 + rng() % 100000;
            plans[c].emplace_back(board, score);
            auto [it, fresh] = best.emplace(std::pair{who, board}, score);
            if (!fresh) it->second = board == 4 ? std::max(it->second, score) : std::min(it->second, score);
        }
    }
    std::atomic<int> refused{0};
    std::vector<std::thread> clients;
    for (size_t c = 0; c < plans.size(); ++c) {
        clients.emplace_back([&, c] {
            // One connection per client, kept alive; a player's clients on both servers.
            auto client = (c / kPlayers) % 2 ? other.Client() : server.Client();
            const auto headers = TestServer::Bearer(tokens[c % kPlayers]);
            for (const auto& [board, score] : plans[c]) {
                const auto r = client.Post("/v1/scores", headers, json{{"board", board}, {"score", score}}.dump(),
                                           "application/json");
                if (!r || r->status != 200) ++refused;
            }
        });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(refused.load(), 0);

    for (int who = 0; who < kPlayers; ++who) {
        const Answer me = (who % 2 ? other : server).Get("/v1/me", tokens[who]);
        ASSERT_EQ(me.status, 200);
        std::map<int, int64_t> kept;
        for (const json& b : me.body["boards"]) kept[b["board"].get<int>()] = b["score"].get<int64_t>();
        for (int board : {4, 12}) {
            const auto want = best.find({who, board});
            if (want == best.end()) continue;
            EXPECT_EQ(kept[board], want->second) << "player " << who << ", board " << board;
        }
    }
}

TEST_P(LeaderboardServerTest, ARestartedServerKeepsPlayersAndScores) {
    std::string token;
    {
        TestServer server(*store_);
        token = server.Register();
        ASSERT_EQ(server.Submit(token, 20, 33).status, 200);
    }
    store_.reset();
    auto reopened = db_->Open();
    ASSERT_TRUE(reopened && reopened->Migrate());
    TestServer server(*reopened);
    const Answer me = server.Get("/v1/me", token);
    ASSERT_EQ(me.status, 200) << "the token still works";
    EXPECT_EQ(me.body["boards"], (json{{{"board", 20}, {"rank", 1}, {"score", 33}, {"total", 1}}}));
    EXPECT_EQ(server.Submit(token, 20, 30).body["best"], 33);
}

TEST_P(LeaderboardServerTest, FloodsAreCutOffAndTheirRequestsStoreNothing) {
    const struct {
        const char* what;
        RateLimiter::Settings ServerConfig::*limit;
    } limits[] = {{"per token", &ServerConfig::perToken}, {"per address", &ServerConfig::perAddress}};
    for (const auto& l : limits) {
        auto db = GetParam().make();
        auto store = db->Open();
        ASSERT_TRUE(store && store->Migrate());
        ServerConfig config = TestServer::QuietConfig();
        (config.*l.limit) = {0.01, 4};  // four at once, then one every 100 s
        TestServer server(*store, config);
        const std::string token = server.Register();  // the address's first request
        const int allowed = l.limit == &ServerConfig::perToken ? 4 : 3;
        for (int i = 0; i < allowed; ++i) ASSERT_EQ(server.Submit(token, 6, 10 + i).status, 200) << l.what;
        const Answer flood = server.Submit(token, 6, 99);
        EXPECT_EQ(flood.status, 429) << l.what;
        EXPECT_EQ(flood.body, (json{{"error", "rate_limited"}})) << l.what;
        // A hundred seconds for the next request, less what has refilled while the test ran.
        EXPECT_TRUE(AboutAHundredSeconds(flood.retryAfter)) << l.what << ": Retry-After " << flood.retryAfter;
        const auto top = store->Top(6, Period::AllTime, WeekClock::MondayOf(kWednesdayNoon), 10);
        ASSERT_TRUE(top && top->entries.size() == 1);
        EXPECT_EQ(top->entries[0].score, 10 + allowed - 1) << l.what << ": the refused 99 is not kept";
    }
}

TEST_P(LeaderboardServerTest, OneAddressCannotRegisterWithoutEnd) {
    ServerConfig config = TestServer::QuietConfig();
    config.registrations = {0.01, 2};
    TestServer server(*store_, config);
    EXPECT_EQ(server.Post("/v1/devices", "").status, 201);
    EXPECT_EQ(server.Post("/v1/devices", "").status, 201);
    const Answer third = server.Post("/v1/devices", "");
    EXPECT_EQ(third.status, 429);
    EXPECT_TRUE(AboutAHundredSeconds(third.retryAfter)) << "Retry-After " << third.retryAfter;
    EXPECT_EQ(server.Get("/v1/health").status, 200) << "other requests go on";
}

INSTANTIATE_TEST_SUITE_P(Stores, LeaderboardServerTest, ::testing::ValuesIn(TestStoreKinds()), TestStoreKindName());

}  // namespace
}  // namespace grim::lb::test
