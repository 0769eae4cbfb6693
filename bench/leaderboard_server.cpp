// The leaderboard server under load on loopback: 64 concurrent clients, each on a keep-alive
// connection of its own, first register devices, then submit scores, then ask for top-10
// pages. Figures: submissions and top queries per second and the 99th percentile latency, for
//   (a) one grimstake-leaderboard process on a SQLite file, and
//   (b) two grimstake-leaderboard processes sharing one PostgreSQL database, half the clients
//       on each, the database a throw-away cluster from scripts/pg_test_cluster.sh.
// The servers are the real binary, started here on 127.0.0.1 with free ports and with their
// rate limits raised far past what the load sends (a deployment keeps the defaults). Every
// phase stops after its request count or its time, whichever comes first. The stores take
// turns, three runs each on fresh data, and the figures are the medians: on a shared machine
// one run's figures swing widely.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGoalSubmissions = 2000;  // per second, SQLite
constexpr double kGoalTop = 10000;         // per second, SQLite
constexpr double kGoalP99Ms = 50;

struct Settings {
    int clients = 64;
    int devices = 8;          // per client: 512 players in all
    int submissions = 500;    // per client
    int tops = 3000;          // per client
    double seconds = 20;      // at most, per phase
    int threads = 64;         // one per connection served at once: one process, or two halves
    int runs = 3;             // of each store, taking turns; figures are medians
    bool sqlite = true, postgres = true;
};

// One running grimstake-leaderboard, its output in `log`; stopped (SIGTERM, then waited
// for) when dropped.
class ServerProcess {
public:
    ServerProcess(const std::string& store, int threads, const fs::path& log) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string threadText = std::to_string(threads);
        // Limits raised, not switched off: the limiter's own cost stays in the figures.
        std::vector<std::string> args = {GRIM_LEADERBOARD_SERVER, "--listen", "127.0.0.1", "--port", "0",
                                         "--store", store, "--threads", threadText,
                                         "--address-rate", "1000000000", "--address-burst", "1000000000",
                                         "--token-rate", "1000000000", "--token-burst", "1000000000",
                                         "--register-rate", "1000000000", "--register-burst", "1000000000"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            pid_ = -1;
            return;
        }
        // Its first line: "grimstake-leaderboard: listening on http://127.0.0.1:PORT, ..."
        const std::string marker = "http://127.0.0.1:";
        for (const auto until = Clock::now() + std::chrono::seconds(30); Clock::now() < until;) {
            std::ifstream in(log);
            std::string line;
            if (std::getline(in, line) && line.find(marker) != std::string::npos) {
                port_ = std::atoi(line.c_str() + line.find(marker) + marker.size());
                return;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;  // it ended (its reason is on stderr)
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~ServerProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// The throw-away PostgreSQL cluster, removed when dropped.
class Cluster {
public:
    explicit Cluster(const fs::path& dir) : dir_(dir) {
        const std::string cmd = std::string(GRIM_PG_CLUSTER_SCRIPT) + " start '" + dir_.string() + "' --durable";
        started_ = std::system(cmd.c_str()) == 0;
        if (!started_) return;
        std::ifstream in(dir_ / "port");
        in >> port_;
    }
    ~Cluster() {
        const std::string cmd = std::string(GRIM_PG_CLUSTER_SCRIPT) + " stop '" + dir_.string() + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "bench: the PostgreSQL cluster did not stop cleanly\n");
    }
    bool started() const { return started_ && port_ > 0; }
    std::string Address() const {
        return "postgresql://grim_test@127.0.0.1:" + std::to_string(port_) + "/grim_test";
    }

private:
    fs::path dir_;
    bool started_ = false;
    int port_ = 0;
};

struct Phase {
    int64_t ok = 0, failed = 0;
    double seconds = 0;
    std::vector<double> latencyMs;

    double PerSecond() const { return seconds > 0 ? static_cast<double>(ok) / seconds : 0; }
    double Percentile(double p) {
        if (latencyMs.empty()) return 0;
        const size_t k = std::min(latencyMs.size() - 1, static_cast<size_t>(p * static_cast<double>(latencyMs.size())));
        std::nth_element(latencyMs.begin(), latencyMs.begin() + static_cast<std::ptrdiff_t>(k), latencyMs.end());
        return latencyMs[k];
    }
};

std::atomic<bool> interrupted{false};

// Runs `request(client, i)` up to `count` times on every client at once, all starting together;
// stops early at `seconds`. The request says whether the answer was the one expected.
Phase RunPhase(int clients, int count, double seconds, const std::function<bool(int, int)>& request) {
    std::vector<Phase> parts(static_cast<size_t>(clients));
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    const auto deadline = [&] { return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)); };
    Clock::time_point start, stopAt;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            Phase& mine = parts[static_cast<size_t>(c)];
            mine.latencyMs.reserve(static_cast<size_t>(count));
            ++ready;
            while (!go) std::this_thread::yield();
            for (int i = 0; i < count && !interrupted && Clock::now() < stopAt; ++i) {
                const auto t0 = Clock::now();
                const bool ok = request(c, i);
                mine.latencyMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                (ok ? mine.ok : mine.failed)++;
            }
        });
    while (ready < clients) std::this_thread::yield();
    start = Clock::now();
    stopAt = deadline();
    go = true;
    for (auto& t : threads) t.join();
    Phase all;
    all.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto& p : parts) {
        all.ok += p.ok;
        all.failed += p.failed;
        all.latencyMs.insert(all.latencyMs.end(), p.latencyMs.begin(), p.latencyMs.end());
    }
    return all;
}

struct Result {
    bool ran = false;
    double submissions = 0, submitP99 = 0, tops = 0, topP99 = 0;
};

// The load on the servers at `ports`, client c on ports[c % ports.size()].
Result Load(const std::string& label, const std::vector<int>& ports, const Settings& s) {
    Result r;
    std::vector<std::unique_ptr<httplib::Client>> http;
    for (int c = 0; c < s.clients; ++c) {
        auto cli = std::make_unique<httplib::Client>("127.0.0.1", ports[static_cast<size_t>(c) % ports.size()]);
        cli->set_keep_alive(true);
        cli->set_tcp_nodelay(true);
        cli->set_connection_timeout(5, 0);
        cli->set_read_timeout(10, 0);
        cli->set_write_timeout(10, 0);
        http.push_back(std::move(cli));
    }
    // Every client connects before the load starts, one after the other.
    for (auto& cli : http)
        if (auto res = cli->Get("/v1/health"); !res || res->status != 200) {
            std::printf("%s: a client could not reach the server; not measured\n", label.c_str());
            return r;
        }

    std::vector<std::vector<std::string>> tokens(static_cast<size_t>(s.clients));
    Phase reg = RunPhase(s.clients, s.devices, s.seconds, [&](int c, int) {
        auto res = http[static_cast<size_t>(c)]->Post("/v1/devices", "{}", "application/json");
        if (!res || res->status != 201) {
            static std::atomic<bool> told{false};
            if (!told.exchange(true))
                std::fprintf(stderr, "bench: a registration failed: %s\n",
                             res ? (std::to_string(res->status) + " " + res->body).c_str()
                                 : httplib::to_string(res.error()).c_str());
            return false;
        }
        const auto body = nlohmann::json::parse(res->body, nullptr, false);
        if (!body.is_object() || !body.contains("token")) return false;
        tokens[static_cast<size_t>(c)].push_back("Bearer " + body["token"].get<std::string>());
        return true;
    });
    if (reg.failed > 0 || reg.ok < static_cast<int64_t>(s.clients) * s.devices) {
        std::printf("%s: %lld of %d device registrations failed; not measured\n", label.c_str(),
                    static_cast<long long>(reg.failed), s.clients * s.devices);
        return r;
    }

    // Scores a game could send: waves 1 to 200, race times 20 s to 3 min, every board.
    std::vector<std::mt19937> rng;
    for (int c = 0; c < s.clients; ++c) rng.emplace_back(1000 + c);
    Phase sub = RunPhase(s.clients, s.submissions, s.seconds, [&](int c, int i) {
        auto& g = rng[static_cast<size_t>(c)];
        const auto& mine = tokens[static_cast<size_t>(c)];
        const int board = 1 + static_cast<int>(g() % 24);
        const bool race = board >= 9 && board <= 16;
        const int64_t score = race ? 20000 + static_cast<int64_t>(g() % 160000) : 1 + static_cast<int64_t>(g() % 200);
        const std::string body = "{\"board\":" + std::to_string(board) + ",\"score\":" + std::to_string(score) + "}";
        httplib::Headers h = {{"Authorization", mine[static_cast<size_t>(i) % mine.size()]}};
        auto res = http[static_cast<size_t>(c)]->Post("/v1/scores", h, body, "application/json");
        return res && res->status == 200;
    });
    Phase top = RunPhase(s.clients, s.tops, s.seconds, [&](int c, int i) {
        auto& g = rng[static_cast<size_t>(c)];
        const int board = 1 + static_cast<int>(g() % 24);
        const std::string path = "/v1/boards/" + std::to_string(board) + "/top?limit=10&period=" + (i % 2 ? "week" : "all");
        auto res = http[static_cast<size_t>(c)]->Get(path);
        return res && res->status == 200 && res->body.find("\"entries\":[") != std::string::npos;
    });

    r.ran = true;
    r.submissions = sub.PerSecond();
    r.submitP99 = sub.Percentile(0.99);
    r.tops = top.PerSecond();
    r.topP99 = top.Percentile(0.99);
    std::printf("%s: %lld players; %lld submissions in %.2f s (%lld refused or failed), p50 %.2f ms; "
                "%lld top-10 queries in %.2f s (%lld failed), p50 %.2f ms\n",
                label.c_str(), static_cast<long long>(reg.ok), static_cast<long long>(sub.ok), sub.seconds,
                static_cast<long long>(sub.failed), sub.Percentile(0.5), static_cast<long long>(top.ok), top.seconds,
                static_cast<long long>(top.failed), top.Percentile(0.5));
    if (sub.failed > 0 || top.failed > 0) r.ran = false;
    return r;
}

// Each figure's median over the runs that ran; none ran when any failed.
Result Median(const std::vector<Result>& runs) {
    Result out;
    if (runs.empty()) return out;
    for (const Result& r : runs)
        if (!r.ran) return out;
    const auto median = [&](double Result::*field) {
        std::vector<double> v;
        for (const Result& r : runs) v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    out.ran = true;
    out.submissions = median(&Result::submissions);
    out.submitP99 = median(&Result::submitP99);
    out.tops = median(&Result::tops);
    out.topP99 = median(&Result::topP99);
    return out;
}

void Line(const char* what, double value, const char* unit, const char* goalText, bool met) {
    std::printf("  %s: %.0f %s (goal %s)%s\n", what, value, unit, goalText, met ? "" : "  NOT MET");
}
void LineMs(const char* what, double value, const char* goalText, bool met) {
    std::printf("  %s: %.2f ms (goal %s)%s\n", what, value, goalText, met ? "" : "  NOT MET");
}

int Usage() {
    std::fprintf(stderr,
                 "usage: bench_leaderboard_server [--clients N] [--submissions N] [--tops N] [--seconds S]\n"
                 "                                [--threads N] [--runs N] [--sqlite-only | --postgres-only]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&](auto& field) {
            if (i + 1 >= argc) return false;
            const double v = std::atof(argv[++i]);
            if (v <= 0) return false;
            field = static_cast<std::remove_reference_t<decltype(field)>>(v);
            return true;
        };
        bool ok = true;
        if (a == "--clients") ok = value(s.clients);
        else if (a == "--submissions") ok = value(s.submissions);
        else if (a == "--tops") ok = value(s.tops);
        else if (a == "--seconds") ok = value(s.seconds);
        else if (a == "--threads") ok = value(s.threads);
        else if (a == "--runs") ok = value(s.runs);
        else if (a == "--sqlite-only") s.postgres = false;
        else if (a == "--postgres-only") s.sqlite = false;
        else ok = false;
        if (!ok) return Usage();
    }
    signal(SIGPIPE, SIG_IGN);
    signal(SIGINT, [](int) { interrupted = true; });

    const char* base = std::getenv("GRIM_BENCH_DIR");
    std::string pattern = ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "grim-lb-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("bench_leaderboard_server: mkdtemp");
        return 1;
    }
    const fs::path work = pattern;
    std::printf("%d clients on loopback, %d devices each; at most %d submissions and %d top-10 queries per client, "
                "%.0f s per phase; %d server threads (halved for each of the two PostgreSQL processes); "
                "rate limits raised by flag; %d runs of each store, medians; PostgreSQL with fsync on and "
                "synchronous_commit off, as SQLite's WAL with synchronous=NORMAL\n",
                s.clients, s.devices, s.submissions, s.tops, s.seconds, s.threads, s.runs);
    std::fflush(stdout);

    // The runs of the two stores take turns, each on fresh data, so a change in the machine's
    // load falls on both; each figure is the median of its runs.
    std::vector<Result> liteRuns, pgRuns;
    for (int run = 1; run <= s.runs && !interrupted; ++run) {
        const fs::path dir = work / std::to_string(run);
        fs::create_directories(dir);
        if (s.sqlite) {
            ServerProcess server("sqlite:" + (dir / "scores.sqlite").string(), s.threads, dir / "sqlite.log");
            if (server.port() > 0) liteRuns.push_back(Load("SQLite, one process, run " + std::to_string(run), {server.port()}, s));
            else std::printf("SQLite, one process: the server did not start\n");
        }
        if (s.postgres && !interrupted) {
            Cluster cluster(dir / "postgres");
            if (!cluster.started()) {
                std::printf("PostgreSQL, two processes: the cluster did not start\n");
                continue;
            }
            // The first migrates; the second then finds the schema in place.
            ServerProcess first(cluster.Address(), s.threads / 2, dir / "first.log");
            ServerProcess second(cluster.Address(), s.threads / 2, dir / "second.log");
            if (first.port() > 0 && second.port() > 0)
                pgRuns.push_back(Load("PostgreSQL, two processes, run " + std::to_string(run), {first.port(), second.port()}, s));
            else
                std::printf("PostgreSQL, two processes: a server did not start\n");
        }
    }
    const Result lite = Median(liteRuns), pg = Median(pgRuns);
    std::error_code ec;
    fs::remove_all(work, ec);

    bool allMet = true;
    if (lite.ran) {
        std::printf("SQLite, one process, median of %zu runs:\n", liteRuns.size());
        const bool a = lite.submissions >= kGoalSubmissions, b = lite.submitP99 < kGoalP99Ms;
        const bool c = lite.tops >= kGoalTop, d = lite.topP99 < kGoalP99Ms;
        Line("submissions", lite.submissions, "/s", ">= 2000 /s", a);
        LineMs("submission p99", lite.submitP99, "< 50 ms", b);
        Line("top-10 queries", lite.tops, "/s", ">= 10000 /s", c);
        LineMs("top-10 p99", lite.topP99, "< 50 ms", d);
        allMet = allMet && a && b && c && d;
    }
    if (pg.ran) {
        std::printf("PostgreSQL, two processes on one database, median of %zu runs:\n", pgRuns.size());
        // At least as fast as SQLite on one process, and never below SQLite's goals.
        const double subGoal = std::max(kGoalSubmissions, lite.submissions);
        const double topGoal = std::max(kGoalTop, lite.tops);
        char subText[64], topText[64];
        std::snprintf(subText, sizeof subText, ">= %.0f /s%s", subGoal, lite.ran ? ", SQLite's figure" : "");
        std::snprintf(topText, sizeof topText, ">= %.0f /s%s", topGoal, lite.ran ? ", SQLite's figure" : "");
        const bool a = pg.submissions >= subGoal, b = pg.submitP99 < kGoalP99Ms;
        const bool c = pg.tops >= topGoal, d = pg.topP99 < kGoalP99Ms;
        Line("submissions", pg.submissions, "/s", subText, a);
        LineMs("submission p99", pg.submitP99, "< 50 ms", b);
        Line("top-10 queries", pg.tops, "/s", topText, c);
        LineMs("top-10 p99", pg.topP99, "< 50 ms", d);
        allMet = allMet && a && b && c && d;
    }
    if ((s.sqlite && !lite.ran) || (s.postgres && !pg.ran)) return 1;
    return allMet ? 0 : 1;
}
