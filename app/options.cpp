/*
 * Turns the command line into an Options record and builds the help text. The parser walks the
 * arguments once, left to right; a flag that takes a value pulls it from the next argument, and
 * numbers pass through strict converters before their range is checked. The first problem ends the
 * parse with a message in the caller's error string. Rules about which flags go together are
 * checked after the walk, so the order of flags does not matter.
 */
#include "app/options.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system/web_address.hpp"

namespace grim {

namespace {
// The whole text must be a number: from_chars stops at the first character it cannot use, so "12x"
// leaves p short of the end and fails, though out already holds 12. It takes no leading space or
// plus sign, and no minus for an unsigned type. A number too large for T fails and leaves out as
// it was.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
// A finite number of seconds from 0 to kMaxSeconds (no "inf", "nan" or 1e400).
bool ParseSeconds(std::string_view s, double& out) {
    // strtod would read empty text as 0 with end at the terminator, and the test below would
    // accept it.
    if (s.empty()) return false;
    // strtod needs a terminated string, which a string_view does not promise.
    std::string copy(s);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    // Text left over after the number fails the terminator test. out is written even when the
    // result is false.
    return end && *end == '\0' && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}
}  // namespace

std::string UsageText(const std::vector<std::string>& scenes) {
    std::string names;
    for (const std::string& n : scenes) names += (names.empty() ? "" : ", ") + n;
    // The ranges given here, such as 1..8 for the map, repeat the checks in ParseOptions; change
    // both together.
    return "Usage: grimstake [options]\n"
           "  --headless            run without a window or sound\n"
           "  --seed N              seed of the random generator (default 1)\n"
           "  --data-dir DIR        folder of the save file (default: the per-user data folder)\n"
           "  --scene NAME          start in a scene: " + names + "\n"
           "  --map N               map number 1..8 for --scene\n"
           "  --seconds T           stop after T seconds of game time\n"
           "  --waves N             with --autoplay: stop after wave N\n"
           "  --autoplay            a bot plays the battle, or runs the race with --scene Race0\n"
           "  --career              with --autoplay: play a new player's career to level 6\n"
           "  --battles N           with --career: stop after N battles and races\n"
           "  --wall-seconds T      with --career: stop after T seconds of wall time\n"
           "  --redeem-codes FILE   with --career: redeem codes to type in the store, one a line\n"
           "  --ability N           the battle's special ability: 0..6, or 10 for none\n"
           "  --screenshot FILE     write the last frame to FILE as PNG\n"
           "  --dump-save FILE      print a save file as JSON and exit\n"
           "  --contact-sheet FILE  draw every sprite set, labelled, into FILE as PNG and exit\n"
           "  --fullscreen          start in full screen\n"
           "  --log FILE            write the diagnostic log to FILE instead of standard error\n"
           "  --leaderboard-url URL the leaderboard server (http:// or https://) for this run\n"
           "  --version             print the version and exit\n"
           "  --help                this text\n";
}

// Fields are filled as the flags are met, so after a false return out may be partly set. A flag
// given twice keeps its last value.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            // Moving i here makes the loop step over the value. The next argument is taken
            // whatever it looks like, even if it starts with dashes.
            v = argv[++i];
            return true;
        };
        // A file, folder or scene name: an empty one names nothing.
        auto name = [&](std::string& out) {
            std::string_view v;
            if (!value(v)) return false;
            // An empty string in Options means the flag was not given, so an empty value would be
            // silently ignored.
            if (v.empty()) {
                error = std::string(a) + " needs a value, not an empty one";
                return false;
            }
            out = v;
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--career") {
            out.career = true;
        } else if (a == "--battles") {
            if (!value(v)) return false;
            // Zero is refused because it is the default, and the checks after the loop read it as
            // "not given". The comma expression sets the message and then returns false.
            if (!ParseNumber(v, out.battles) || out.battles < 1)
                return error = "--battles takes a positive whole number, not " + std::string(v), false;
        } else if (a == "--wall-seconds") {
            if (!value(v)) return false;
            // ParseSeconds lets 0 through, but here 0 stands for no limit.
            if (!ParseSeconds(v, out.wallSeconds) || out.wallSeconds <= 0)
                return error = "--wall-seconds takes a positive number of seconds, not " + std::string(v), false;
        } else if (a == "--redeem-codes") {
            if (!name(out.redeemCodes)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // The seed is unsigned, so "-1" is refused.
            if (!ParseNumber(v, out.seed)) return error = "--seed takes a whole number, not " + std::string(v), false;
        } else if (a == "--map") {
            if (!value(v)) return false;
            if (!ParseNumber(v, out.map) || out.map < 1 || out.map > 8)
                return error = "--map takes a map number from 1 to 8, not " + std::string(v), false;
        } else if (a == "--waves") {
            if (!value(v)) return false;
            if (!ParseNumber(v, out.waves) || out.waves < 1)
                return error = "--waves takes a positive whole number, not " + std::string(v), false;
        } else if (a == "--ability") {
            if (!value(v)) return false;
            // 7, 8 and 9 are refused: 8 is above 6 and is not 10. The default of -1 cannot be
            // typed either.
            if (!ParseNumber(v, out.ability) || out.ability < 0 || (out.ability > 6 && out.ability != 10))
                return error = "--ability takes an ability from 0 to 6, or 10 for none, not " + std::string(v), false;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            // Zero is allowed here, unlike for --wall-seconds. The cast in the message prints the
            // limit as 4611686018427, without decimals.
            if (!ParseSeconds(v, out.seconds))
                return error = "--seconds takes a number of seconds from 0 to " +
                               std::to_string(static_cast<int64_t>(kMaxSeconds)) + ", not " +
                               std::string(v),
                       false;
        } else if (a == "--data-dir") {
            if (!name(out.dataDir)) return false;
        } else if (a == "--scene") {
            if (!name(out.scene)) return false;
        } else if (a == "--screenshot") {
            if (!name(out.screenshot)) return false;
        } else if (a == "--dump-save") {
            if (!name(out.dumpSave)) return false;
        } else if (a == "--contact-sheet") {
            if (!name(out.contactSheet)) return false;
        } else if (a == "--log") {
            if (!name(out.logFile)) return false;
        } else if (a == "--leaderboard-url") {
            if (!name(out.leaderboardUrl)) return false;
            const auto address = WebAddress::Parse(out.leaderboardUrl);
            if (!address)
                return error = "--leaderboard-url takes an http:// or https:// address with a host, not " +
                               out.leaderboardUrl,
                       false;
            // Keeps the address as the parser writes it out, in place of the typed text.
            out.leaderboardUrl = address->Text();
        } else {
            // Flags match exactly, so "--seed=5" ends here.
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    // "--battles 3 --career --autoplay" passes as well as the reverse order, since all three are
    // known by now.
    if ((out.career || out.battles > 0) && !out.autoplay) return error = "--career and --battles go with --autoplay", false;
    if (out.battles > 0 && !out.career) return error = "--battles goes with --career", false;
    // With --career on, the first check has already made sure of --autoplay.
    if ((out.wallSeconds > 0 || !out.redeemCodes.empty()) && !out.career)
        return error = "--wall-seconds and --redeem-codes go with --career", false;
    return true;
}

}  // namespace grim
