#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/system/web_address.hpp"

namespace grim::test {

// The game's leaderboard server (the grimstake-leaderboard executable this build made) run as
// a process of its own on loopback, on a free port, with a fresh SQLite file in `folder`. It
// is stopped (SIGTERM, and killed only if it does not stop) when this goes out of scope.
class LeaderboardServerProcess {
public:
    LeaderboardServerProcess(const std::string& executable, const std::filesystem::path& folder);
    ~LeaderboardServerProcess();

    LeaderboardServerProcess(const LeaderboardServerProcess&) = delete;
    LeaderboardServerProcess& operator=(const LeaderboardServerProcess&) = delete;

    // Whether it started and said where it listens.
    bool running() const { return port_ > 0; }
    WebAddress address() const;
    // What it printed while starting (for a failure's message).
    const std::string& output() const { return output_; }
    // Stops it with SIGTERM; true when it ended by itself with exit code 0.
    bool Stop();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    std::string output_;
};

}  // namespace grim::test
