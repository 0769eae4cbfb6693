/*
 * Runs a LeaderboardServer inside the test process and talks to it over loopback HTTP. The
 * constructor binds a port, starts the serving thread and waits until the server reports that it
 * is running. Post and Get then send each request through a new client and let Read turn the
 * result into an Answer; Register and Submit build on Post.
 */
#include "test_server.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace grim::lb::test {

ServerConfig TestServer::QuietConfig() {
    ServerConfig c;
    c.threads = 8;
    c.perAddress.perSecond = 0;
    c.perToken.perSecond = 0;
    c.registrations.perSecond = 0;
    return c;
}

TestServer::TestServer(ScoreStore& store, ServerConfig config) {
    auto now = now_;
    // The lambda holds its own shared_ptr to the time, not `this`, so the value lives as long as
    // the clock does and a SetNow shows at the clock's next reading.
    config.clock = WeekClock([now] { return now->load(); });
    server_ = std::make_unique<LeaderboardServer>(store, std::move(config));
    port_ = server_->Bind("127.0.0.1", 0);
    EXPECT_GT(port_, 0) << "no free loopback port";
    // Without a port no thread is started, which is why the destructor asks joinable() before it
    // joins.
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_->Run(); });
    // At most 500 naps of 2 ms, about a second; after that the check below records a failure
    // instead of hanging.
    for (int i = 0; i < 500 && !server_->IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(server_->IsRunning());
}

TestServer::~TestServer() {
    server_->Stop();
    if (thread_.joinable()) thread_.join();
}

httplib::Client TestServer::Client() const {
    httplib::Client c("127.0.0.1", port_);
    c.set_connection_timeout(5);
    c.set_read_timeout(10);
    c.set_tcp_nodelay(true);
    return c;
}

httplib::Headers TestServer::Bearer(const std::string& token) {
    if (token.empty()) return {};
    return {{"Authorization", "Bearer " + token}};
}

Answer TestServer::Read(const httplib::Result& result) {
    Answer a;
    if (!result) {
        ADD_FAILURE() << "no answer: " << httplib::to_string(result.error());
        return a;
    }
    a.status = result->status;
    a.body = nlohmann::json::parse(result->body, nullptr, false);
    // With exceptions off, a body that is not JSON parses to a discarded value; null is easier for
    // tests to compare.
    if (a.body.is_discarded()) a.body = nullptr;
    if (result->has_header("Retry-After")) a.retryAfter = result->get_header_value("Retry-After");
    return a;
}

Answer TestServer::Post(const std::string& path, const std::string& body, const std::string& token) const {
    return Read(Client().Post(path.c_str(), Bearer(token), body, "application/json"));
}

Answer TestServer::Get(const std::string& path, const std::string& token) const {
    return Read(Client().Get(path.c_str(), Bearer(token)));
}

std::string TestServer::Register() const {
    const Answer a = Post("/v1/devices", "");
    EXPECT_EQ(a.status, 201);
    // EXPECT_EQ does not end the function, so a refusal gets here and gives an empty token, which
    // Bearer turns into no header at all.
    if (a.status != 201 || !a.body.contains("token")) return {};
    return a.body["token"].get<std::string>();
}

Answer TestServer::Submit(const std::string& token, int board, int64_t score) const {
    return Post("/v1/scores", nlohmann::json{{"board", board}, {"score", score}}.dump(), token);
}

}  // namespace grim::lb::test
