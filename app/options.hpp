#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grim {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool autoplay = false;
    bool career = false;  // with --autoplay: a new player's whole career
    int battles = 0;      // with --career: stop after N battles and races (0: at level 6)
    double wallSeconds = 0;   // with --career: stop after T seconds of wall time (0: no limit)
    std::string redeemCodes;  // with --career: a file of redeem codes the bot types, one a line
    uint64_t seed = 1;
    std::string dataDir;
    std::string scene;
    int map = 1;
    double seconds = 0;  // 0: until the window closes (headless: one second)
    int waves = 0;
    int ability = -1;  // the special ability chosen for the battle (-1: the record's)
    std::string screenshot;
    std::string dumpSave;
    std::string contactSheet;
    std::string logFile;  // empty: the log goes to stderr
    std::string leaderboardUrl;  // empty: the player's setting (a bot's: none)
};

// The longest --seconds: half of what the game clock (integer microseconds in 64 bits)
// holds, so that adding it to the time already run cannot overflow.
inline constexpr double kMaxSeconds = 4'611'686'018'427.0;

// Parses the command line. On a bad flag or value returns false with one line in `error`.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
// The help text; --scene lists `scenes`, the scenes this build registers.
std::string UsageText(const std::vector<std::string>& scenes);

}  // namespace grim
