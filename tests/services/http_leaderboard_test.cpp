/*
 * Runs HttpLeaderboard against a FakeLeaderboardServer on loopback and checks both sides: what the
 * callbacks get and which requests the server recorded. Callbacks run only inside DispatchAnswers,
 * so a test starts a call, lets the callback fill an optional and pumps with DispatchUntil or
 * Report until it is set. The fixture's server and token file last for the whole test, so several
 * providers made in turn stand for several runs of the game on one device.
 */
#include "services/http_leaderboard.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include <nlohmann/json.hpp>

#include "fake_leaderboard_server.hpp"
#include "platform/system/log.hpp"
#include "progress/game_settings.hpp"
#include "support/headless.hpp"
#include "support/step_until.hpp"

namespace grim {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test::FakeLeaderboardServer;

// The game's own timeouts: a loopback answer comes well within them, also on a loaded machine.
constexpr HttpLeaderboard::Timeouts kGame{};
// A held request gives up quickly.
constexpr HttpLeaderboard::Timeouts kQuick{3000ms, 300ms, 3000ms};
// Longer than any test waits: what ends a request then is the provider, not a timeout.
constexpr HttpLeaderboard::Timeouts kPatient{30000ms, 30000ms, 30000ms};

// gtest makes a new fixture for each test, so each starts with a server that has issued no token.
// Providers are locals of the test body and are gone before the server member is destroyed.
class HttpLeaderboardTest : public test::Headless {
protected:
    std::filesystem::path TokenFile() const { return dataDir() / HttpLeaderboard::kTokenFileName; }
    std::unique_ptr<HttpLeaderboard> Provider(HttpLeaderboard::Timeouts t = kGame) {
        return std::make_unique<HttpLeaderboard>(server.address(), TokenFile(), t);
    }
    // Runs the posted answers, as the main loop does, until `done` holds.
    template <class Done>
    static bool DispatchUntil(LeaderboardService& s, Done done) {
        // Pumping from the test's own thread makes that thread play the main loop.
        return test::StepUntil([&] { s.DispatchAnswers(); }, done);
    }
    // Reports a score and waits for the answer: true, false, or nullopt when none came.
    static std::optional<bool> Report(LeaderboardService& s, int64_t score, const std::string& board) {
        std::optional<bool> answer;
        s.ReportScore(score, board, [&](bool ok) { answer = ok; });
        // Nullopt equals neither true nor false, so a test that expects false still fails when no
        // answer came at all.
        if (!DispatchUntil(s, [&] { return answer.has_value(); })) return std::nullopt;
        return answer;
    }
    std::string FileText(const std::filesystem::path& p) const {
        std::ifstream in(p);
        // The empty braces are the end-of-stream iterator. A file that cannot be opened reads as
        // an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool LogMentions(const std::string& text) const {
        // Looks for the text anywhere in a line, so callers need not know what else the line
        // holds.
        for (const auto& line : Log::Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    FakeLeaderboardServer server;
};

TEST_F(HttpLeaderboardTest, AScoreIsAnsweredOnTheMainLoopOnlyAndRequestsGoInOrder) {
    auto lb = Provider();
    std::vector<std::pair<int, bool>> answers;
    std::vector<std::thread::id> threads;
    for (int score : {7, 9, 4}) {
        // The score is captured by value, as the loop variable is gone by the time the callback
        // runs.
        lb->ReportScore(score, "3", [&, score](bool ok) {
            answers.push_back({score, ok});
            threads.push_back(std::this_thread::get_id());
        });
    }
    // The answers wait, posted, until the main loop asks for them.
    test::StepUntil([] {}, [&] { return lb->pendingAnswers() >= 3; });
    // The step above is empty, so all three requests were finished without anyone dispatching;
    // that no callback has run yet shows they wait for DispatchAnswers.
    ASSERT_EQ(lb->pendingAnswers(), 3u);
    EXPECT_TRUE(answers.empty());
    lb->DispatchAnswers();
    // The 4 is below the 9 already stored and still answers true: the answer tells that the server
    // took the score, not that it was a new best.
    EXPECT_EQ(answers, (std::vector<std::pair<int, bool>>{{7, true}, {9, true}, {4, true}}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());

    // One registration first, then the scores as asked, each with the device's token.
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].method + " " + seen[0].target, "POST /v1/devices");
    ASSERT_EQ(server.issuedTokens().size(), 1u);
    const std::string bearer = "Bearer " + server.issuedTokens()[0];
    // Entry 0 is the registration, so request i belongs to answers[i - 1].
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].method + " " + seen[i].target, "POST /v1/scores");
        EXPECT_EQ(seen[i].authorization, bearer);
        EXPECT_EQ(json::parse(seen[i].body), (json{{"board", 3}, {"score", answers[i - 1].first}}));
    }
}

TEST_F(HttpLeaderboardTest, EveryKindOfFailureAnswersFalse) {
    const struct {
        const char* what;
        int status;
        std::string body;
    } cases[] = {
        {"server error", 500, R"({"error":"internal"})"},
        {"not JSON", 200, "<html>busy</html>"},
        {"cut short", 200, R"({"board": 3, "be)"},
        {"not an object", 200, "[3, 7]"},
        {"another board's answer", 200, R"({"board": 4, "best": 7, "week_best": 7, "improved": true})"},
        {"no best", 200, R"({"board": 3})"},
        {"implausible", 422, R"({"error":"implausible"})"},
        {"rate limited", 429, R"({"error":"rate_limited"})"},
        {"not found", 404, R"({"error":"not_found"})"},
        {"refused without a usable code", 401, R"({"error": {"code": 5}})"},
    };
    auto lb = Provider();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the score request is bent; the registration before it gets the server's normal
        // answer, so the failure comes from the case's reply. Several cases have status 200,
        // because the body has to be checked too: one is a sound answer for board 4 when board 3
        // was asked.
        server.SetOverride([&](const httplib::Request& req, httplib::Response& res) {
            if (req.path != "/v1/scores") return false;
            res.status = c.status;
            res.set_content(c.body, "application/json");
            return true;
        });
        EXPECT_EQ(Report(*lb, 7, "3"), false);
    }
    // The log line carries both the status and the server's own error word, taken from the
    // rate-limited case.
    EXPECT_TRUE(LogMentions("a score for board 3 failed (status 429 rate_limited)"));
}

TEST_F(HttpLeaderboardTest, NoServerAnswersFalseAndTheCallReturnsFirst) {
    WebAddress gone;
    {
        // Lives just long enough to be given a free port; its destructor closes it, which leaves
        // an address that was real but refuses connections.
        FakeLeaderboardServer closed;
        gone = closed.address();
    }  // nothing listens on its port any more
    HttpLeaderboard lb(gone, TokenFile(), kGame);
    std::optional<bool> answer;
    lb.ReportScore(7, "3", [&](bool ok) { answer = ok; });
    // Even a failure that is known quickly has to wait for DispatchAnswers, so the caller never
    // sees its callback run inside ReportScore.
    EXPECT_FALSE(answer.has_value());  // nothing runs inside the call
    ASSERT_TRUE(DispatchUntil(lb, [&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    // The token file appears only after a registration succeeds; a failed one must not leave an
    // empty or partial file for the next run.
    EXPECT_FALSE(std::filesystem::exists(TokenFile()));
    EXPECT_TRUE(LogMentions("registration: no answer"));
}

TEST_F(HttpLeaderboardTest, AnHttpsServerWhoseCertificateNobodyVouchesForIsNotTalkedTo) {
    FakeLeaderboardServer untrusted(true);
    HttpLeaderboard lb(untrusted.address(), TokenFile(), kGame);
    EXPECT_EQ(Report(lb, 7, "3"), false);
    // The server records a request before doing anything else with it, so an empty list means that
    // no HTTP request arrived, not even the registration.
    EXPECT_TRUE(untrusted.seen().empty());  // no request got past the handshake
    EXPECT_FALSE(std::filesystem::exists(TokenFile()));
    EXPECT_TRUE(LogMentions("registration: no answer"));
}

TEST_F(HttpLeaderboardTest, AServerThatDoesNotAnswerInTimeAnswersFalseWhileItStillHolds) {
    // Registered first (by a run with the game's timeouts), so that the held request is the
    // score itself.
    {
        // This provider leaves its token in the file and goes away; the next one starts from that
        // file and needs no registration.
        auto first = Provider();
        std::optional<bool> signedIn;
        first->Authenticate([&](bool ok) { signedIn = ok; });
        ASSERT_TRUE(DispatchUntil(*first, [&] { return signedIn.has_value(); }));
        ASSERT_TRUE(*signedIn);
    }
    auto lb = Provider(kQuick);
    server.Hold();
    std::optional<bool> answer;
    lb->ReportScore(7, "3", [&](bool ok) { answer = ok; });
    // The call came back before the server even had the request.
    ASSERT_TRUE(server.WaitUntilHeld());
    // The server has the request by now, yet nothing has called DispatchAnswers, so the callback
    // cannot have run.
    EXPECT_FALSE(answer.has_value());
    // The hold is still on during this wait, so the answer can only come from the provider's own
    // timeout.
    ASSERT_TRUE(DispatchUntil(*lb, [&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(server.seen("/v1/scores").size(), 1u);  // given up, not retried
    server.Release();
}

TEST_F(HttpLeaderboardTest, DestroyingTheProviderCutsOffARequestAndRunsNoAnswer) {
    // Held before the first call and with no token file, so the request that gets stuck is the
    // registration; neither of the two scores has been sent.
    server.Hold();
    auto lb = Provider(kPatient);
    bool answered = false;
    lb->ReportScore(7, "3", [&](bool) { answered = true; });
    lb->ReportScore(8, "3", [&](bool) { answered = true; });  // still waiting its turn
    ASSERT_TRUE(server.WaitUntilHeld());
    // The server still holds the request; the provider goes anyway, long before its timeouts.
    auto gone = std::async(std::launch::async, [&] { lb.reset(); });
    ASSERT_EQ(gone.wait_for(10s), std::future_status::ready);
    server.Release();
    // Read only once the provider is gone, when nothing is left that could still run a callback.
    EXPECT_FALSE(answered);
    EXPECT_EQ(server.seen().size(), 1u);  // the waiting one never went out
}

TEST_F(HttpLeaderboardTest, TheTokenIsKeptForItsOwnerAloneAndReusedByTheNextRun) {
    {
        auto lb = Provider();
        ASSERT_EQ(Report(*lb, 7, "3"), true);
    }
    ASSERT_EQ(server.issuedTokens().size(), 1u);
    const std::string token = server.issuedTokens()[0];
    ASSERT_TRUE(std::filesystem::exists(TokenFile()));
    // The file holds the bare token and a newline, nothing else.
    EXPECT_EQ(FileText(TokenFile()), token + "\n");
    // The mask leaves out the bits beyond the permissions proper; what remains must be exactly
    // read and write for the owner, that is 0600.
    EXPECT_EQ(std::filesystem::status(TokenFile()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "data.dat"));  // never in the save

    // The next run: no second registration, the same token.
    auto next = Provider();
    ASSERT_EQ(Report(*next, 9, "3"), true);
    EXPECT_EQ(server.issuedTokens().size(), 1u);
    ASSERT_EQ(server.seen("/v1/scores").size(), 2u);
    // Entry 0 is the first run's score and entry 1 this run's; the same bearer on it shows that
    // the token came from the file.
    EXPECT_EQ(server.seen("/v1/scores")[1].authorization, "Bearer " + token);
    // Covers both runs: neither registering nor reading the file may write the token to the log.
    EXPECT_FALSE(LogMentions(token));
}

TEST_F(HttpLeaderboardTest, ADamagedTokenFileIsReplacedByARegistration) {
    // In turn: an empty file, plain text, the right length but no hex digits, one digit short, and
    // a proper token followed by a second line. The last one shows that the whole content counts,
    // not just its first 64 characters.
    const std::string texts[] = {"", "not a token\n", std::string(64, 'z'), std::string(63, 'a'),
                                 std::string(64, 'a') + "\nBearer x"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the provider is made.
        std::ofstream(TokenFile(), std::ios::trunc) << text;
        const size_t before = server.issuedTokens().size();
        auto lb = Provider();
        ASSERT_EQ(Report(*lb, 7, "3"), true);
        // Exactly one more registration for each damaged text, and the score still goes through.
        // The new token then replaces the bad text in the file, which the next round damages
        // again.
        ASSERT_EQ(server.issuedTokens().size(), before + 1);
        EXPECT_EQ(FileText(TokenFile()), server.issuedTokens().back() + "\n");
    }
}

TEST_F(HttpLeaderboardTest, AnUnknownTokenRegistersOnceAnew) {
    auto lb = Provider();
    ASSERT_EQ(Report(*lb, 7, "3"), true);
    // The server lost its players: one new registration, and the score goes through with it.
    server.ForgetTokens();
    // The old token brings a 401; the provider registers, stores the new token and sends the score
    // again, and the caller sees only the final true.
    ASSERT_EQ(Report(*lb, 9, "3"), true);
    ASSERT_EQ(server.issuedTokens().size(), 2u);
    EXPECT_EQ(FileText(TokenFile()), server.issuedTokens()[1] + "\n");
    EXPECT_EQ(server.seen("/v1/scores").back().authorization, "Bearer " + server.issuedTokens()[1]);

    // A server that never knows the token: one registration per request, never a loop.
    server.ForgetTokens(true);
    // The registration itself succeeds here, but its token is refused as well. The provider has to
    // stop after that one attempt and answer false.
    EXPECT_EQ(Report(*lb, 10, "3"), false);
    EXPECT_EQ(server.issuedTokens().size(), 3u);
    // The score requests add up as 1 for the 7, then 2 each for the 9 and the 10, refused once and
    // sent again: 5 in all, with 3 tokens issued.
    EXPECT_EQ(server.seen("/v1/scores").size(), 4u + 1u);
}

TEST_F(HttpLeaderboardTest, OnlyBoardNumbersAreIdentifiers) {
    // Both ends of the range from 1 to 24 and two numbers between. The refused list below is
    // stricter than std::stoi, which would read "01", "+3", " 3" and "1x" as numbers.
    for (const char* id : {"1", "9", "17", "24"}) EXPECT_EQ(HttpLeaderboard::BoardNumber(id), std::stoi(id));
    auto lb = Provider();
    for (const char* id : {"0", "25", "", "01", "1x", "-3", "+3", " 3", "abc", "100", "leaderboard_normal_mode_map__1"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HttpLeaderboard::BoardNumber(id));
        EXPECT_EQ(Report(*lb, 7, id), false);
        std::optional<std::optional<LeaderboardService::Board>> board;
        // The outer optional tells whether the callback ran, the inner one whether it brought a
        // board. A refused identifier must still be answered, with an empty inner one.
        lb->LoadBoard(id, LeaderboardService::Period::AllTime, 10, [&](auto b) { board = std::move(b); });
        ASSERT_TRUE(DispatchUntil(*lb, [&] { return board.has_value(); }));
        EXPECT_FALSE(board->has_value());
    }
    EXPECT_TRUE(server.seen().empty());  // refused without a request
}

TEST_F(HttpLeaderboardTest, BoardsAndStandingsComeBackWithRanks) {
    // Two players: another device first, then this one.
    {
        // A token file of its own makes this provider a second player; with the fixture's file
        // both would share one token and one best score.
        HttpLeaderboard other(server.address(), dataDir() / "other_token", kGame);
        ASSERT_EQ(Report(other, 12, "3"), true);
        ASSERT_EQ(Report(other, 2, "20"), true);
    }
    auto lb = Provider();
    // On board 3 the 7 stands behind the other player's 12, on board 20 the 30 stands ahead of the
    // 2, so this player ranks second and first.
    ASSERT_EQ(Report(*lb, 7, "3"), true);
    ASSERT_EQ(Report(*lb, 30, "20"), true);

    std::optional<std::optional<LeaderboardService::Board>> board;
    lb->LoadBoard("3", LeaderboardService::Period::Week, 5, [&](auto b) { board = std::move(b); });
    ASSERT_TRUE(DispatchUntil(*lb, [&] { return board.has_value(); }));
    ASSERT_TRUE(board->has_value());
    const LeaderboardService::Board& b = **board;
    EXPECT_EQ(b.id, "3");
    EXPECT_EQ(b.period, LeaderboardService::Period::Week);
    EXPECT_EQ(b.total, 2);
    ASSERT_EQ(b.top.size(), 2u);
    EXPECT_EQ(b.top[0].rank, 1);
    EXPECT_EQ(b.top[0].score, 12);
    EXPECT_EQ(b.top[1].rank, 2);
    EXPECT_EQ(b.top[1].score, 7);
    ASSERT_TRUE(b.me);
    EXPECT_EQ(b.me->rank, 2);
    EXPECT_EQ(b.me->score, 7);
    // The player's own place must be the same person as the second row of the top list, not just
    // an equal rank and score.
    EXPECT_EQ(b.me->player, b.top[1].player);
    ASSERT_EQ(server.seen("/v1/boards/3/top").size(), 1u);
    // Both the period and the limit of 5 from the call have to reach the query.
    EXPECT_EQ(server.seen("/v1/boards/3/top")[0].target, "/v1/boards/3/top?period=week&limit=5");

    std::optional<std::optional<std::vector<LeaderboardService::Standing>>> standings;
    lb->LoadStandings(LeaderboardService::Period::AllTime, [&](auto s) { standings = std::move(s); });
    ASSERT_TRUE(DispatchUntil(*lb, [&] { return standings.has_value(); }));
    ASSERT_TRUE(standings->has_value());
    ASSERT_EQ((*standings)->size(), 2u);
    // Board 3 comes before board 20, in the order the server sends them: by number, not as text.
    EXPECT_EQ((**standings)[0].id, "3");
    EXPECT_EQ((**standings)[0].rank, 2);
    EXPECT_EQ((**standings)[0].total, 2);
    EXPECT_EQ((**standings)[1].id, "20");
    EXPECT_EQ((**standings)[1].rank, 1);
    EXPECT_EQ((**standings)[1].score, 30);

    // A board nobody played: empty, and no place for the player.
    board.reset();
    // The optional was emptied first; otherwise the wait would end at once on the earlier board's
    // answer.
    lb->LoadBoard("5", LeaderboardService::Period::AllTime, 10, [&](auto b) { board = std::move(b); });
    ASSERT_TRUE(DispatchUntil(*lb, [&] { return board.has_value(); }));
    ASSERT_TRUE(board->has_value());
    // An empty board is a success with nothing in it, so the inner optional is set, unlike in the
    // failure cases.
    EXPECT_EQ((*board)->total, 0);
    EXPECT_TRUE((*board)->top.empty());
    EXPECT_FALSE((*board)->me);
}

TEST_F(HttpLeaderboardTest, BadBoardAndStandingsAnswersAreFailures) {
    const struct {
        const char* what;
        const char* path;
        std::string body;
    } cases[] = {
        {"top without entries", "/v1/boards/3/top", R"({"board":3,"total":1})"},
        {"an entry without a score", "/v1/boards/3/top",
         R"({"board":3,"total":1,"entries":[{"rank":1,"player":"a"}]})"},
        {"a name that is a number", "/v1/boards/3/top",
         R"({"board":3,"total":1,"entries":[{"rank":1,"player":5,"score":3}]})"},
        {"around without me", "/v1/boards/3/around", R"({"board":3,"total":1,"entries":[]})"},
        {"standings without boards", "/v1/me", R"({"period":"all"})"},
        {"standings for board 30", "/v1/me", R"({"boards":[{"board":30,"rank":1,"score":3,"total":1}]})"},
    };
    auto lb = Provider();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.SetOverride([&](const httplib::Request& req, httplib::Response& res) {
            // The match is on the exact path, so one request gets the bad answer while the
            // registration and the other loads are served normally.
            if (req.path != c.path) return false;
            res.status = 200;
            res.set_content(c.body, "application/json");
            return true;
        });
        std::optional<std::optional<LeaderboardService::Board>> board;
        lb->LoadBoard("3", LeaderboardService::Period::AllTime, 10, [&](auto b) { board = std::move(b); });
        std::optional<std::optional<std::vector<LeaderboardService::Standing>>> standings;
        lb->LoadStandings(LeaderboardService::Period::AllTime, [&](auto s) { standings = std::move(s); });
        // Waits for both, as the two callbacks write to locals of this round and must have run
        // before it ends.
        ASSERT_TRUE(DispatchUntil(*lb, [&] { return board.has_value() && standings.has_value(); }));
        // Just the load that uses the bent path may fail. With "/v1/me" bent the board still
        // arrives and the standings do not; with a board's path bent it is the other way round.
        EXPECT_EQ(board->has_value(), std::string(c.path) == "/v1/me");
        EXPECT_EQ(standings->has_value(), std::string(c.path) != "/v1/me");
    }
}

TEST_F(HttpLeaderboardTest, TheRunsServerComesFromTheCommandLineElseTheSettingButNotForABot) {
    const std::string flag = server.address().Text();
    // Only compared as text: the providers made for this address are dropped without being asked
    // for anything.
    const std::string setting = "http://127.0.0.1:9/boards";
    const struct {
        const char* what;
        std::string commandLine, setting;
        bool bot;
        std::string server;  // empty: no provider
    } cases[] = {
        {"nothing configured", "", "", false, ""},
        {"the setting", "", setting, false, setting},
        {"the flag over the setting", flag, setting, false, flag},
        {"a bot ignores the setting", "", setting, true, ""},
        {"a bot asked by the flag", flag, setting, true, flag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSettings s;
        s.leaderboardUrl = c.setting;
        GameSettings::Set(s);
        // Each case looks for its own server's line, so lines left by an earlier case must not be
        // found.
        Log::Clear();
        auto lb = HttpLeaderboard::ForThisRun(c.commandLine, c.bot);
        EXPECT_EQ(lb != nullptr, !c.server.empty());
        if (lb) {
            EXPECT_TRUE(Log::Contains("Leaderboard server: " + c.server));
        }
    }
    // The provider of the data folder keeps its token there.
    auto lb = HttpLeaderboard::ForThisRun(flag, false);
    // The settings still name the other address from the last case, so a score accepted by this
    // server shows again that the flag wins.
    ASSERT_EQ(Report(*lb, 5, "1"), true);
    EXPECT_EQ(FileText(TokenFile()), server.issuedTokens().back() + "\n");
}

}  // namespace
}  // namespace grim
