/*
 * Starts a server as a child process and reads its stdout and stderr through one pipe until the
 * text names the port it listens on. The constructor does this waiting, and a port_ above 0 is
 * what marks success for running() and address(). Stop() ends and reaps the child, then resets
 * pid_ and port_, so the destructor can call it again after an explicit Stop().
 */
#include "screen/leaderboard_server_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>
#include <vector>

extern char** environ;

namespace grim::test {

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(20);  // a sanitizer build starts slowly
}  // namespace

LeaderboardServerProcess::LeaderboardServerProcess(const std::string& executable,
                                                   const std::filesystem::path& folder) {
    // O_CLOEXEC drops both original ends in the child at exec; the dup2 copies on stdout and
    // stderr do not carry the flag and stay open.
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    const std::string store = "sqlite:" + (folder / "leaderboard.sqlite").string();
    std::vector<std::string> args = {executable, "--listen", "127.0.0.1", "--port", "0", "--store", store};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must stay unchanged until posix_spawn
    // has returned.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ);
    // read() reports the end of the output only when no write end is left open, so the parent has
    // to give up its own too.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    out_ = pipe[0];
    if (spawned != 0) {
        pid_ = -1;
        output_ = "could not start " + executable;
        return;
    }
    // Its first line says where it listens.
    const std::regex listening("listening on http://127\\.0\\.0\\.1:([0-9]+)");
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) break;  // it ended
        output_.append(buffer, static_cast<size_t>(n));
        std::smatch m;
        if (std::regex_search(output_, m, listening)) {
            port_ = std::stoi(m[1]);
            break;
        }
    }
}

LeaderboardServerProcess::~LeaderboardServerProcess() {
    Stop();
    if (out_ >= 0) ::close(out_);
}

WebAddress LeaderboardServerProcess::address() const {
    return *WebAddress::Parse("http://127.0.0.1:" + std::to_string(port_));
}

bool LeaderboardServerProcess::Stop() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGTERM);
    int status = 0;
    pid_t done = 0;
    const auto deadline = Clock::now() + kPatience;
    // done stays 0 only when the deadline passes, and the wait after SIGKILL does not update it,
    // so a child that had to be killed makes Stop() return false.
    while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    port_ = 0;
    return done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace grim::test
