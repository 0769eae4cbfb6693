#include "server_options.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>

#include "store_factory.hpp"

namespace grim::lb {
namespace {

std::optional<int64_t> Integer(const std::string& text, int64_t low, int64_t high) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<double> Rate(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::string ServerOptions::Usage() {
    const ServerConfig d;
    const auto num = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return "Usage: grimstake-leaderboard [options]\n"
           "Keeps the game's 24 leaderboards and answers their HTTP API.\n"
           "\n"
           "  --listen ADDR          address to listen on (default 127.0.0.1)\n"
           "  --port N               port (default 8080; 0 picks a free one)\n"
           "  --store URL            sqlite:PATH (default " + std::string(StoreFactory::kDefaultAddress) +
           ")\n"
           "                         or postgresql://USER@HOST/DB for a database shared by\n"
           "                         several server processes\n"
           "  --threads N            worker threads, one per open connection (default " + std::to_string(d.threads) +
           ")\n"
           "  --max-body BYTES       largest request body (default " + std::to_string(d.maxBody) +
           ")\n"
           "  --address-rate R       requests a second from one address (default " + num(d.perAddress.perSecond) +
           ")\n"
           "  --address-burst N      requests one address may make at once (default " + num(d.perAddress.burst) +
           ")\n"
           "  --token-rate R         requests a second with one token (default " + num(d.perToken.perSecond) +
           ")\n"
           "  --token-burst N        requests one token may make at once (default " + num(d.perToken.burst) +
           ")\n"
           "  --register-rate R      new devices a second from one address (default " +
           num(d.registrations.perSecond) +
           ")\n"
           "  --register-burst N     new devices one address may register at once (default " +
           num(d.registrations.burst) +
           ")\n"
           "                         (a rate of 0 switches that limit off)\n"
           "  --rate-memory N        addresses or tokens each limit remembers (default " + std::to_string(d.rateKeys) +
           ")\n"
           "  --wave-ceiling N       highest wave accepted on the wave boards (default " +
           std::to_string(ScoreLimits::kDefaultWaveCeiling) +
           ")\n"
           "  --race-floor MS        fastest race time accepted, in thousandths of a second,\n"
           "                         on every map (default " + std::to_string(ScoreLimits::kDefaultRaceFloor) +
           "); MAP=MS for one map (1 to 8)\n"
           "  --race-ceiling MS      slowest race time accepted (default " +
           std::to_string(ScoreLimits::kDefaultRaceCeiling) +
           ")\n"
           "  --help                 this text\n"
           "\n"
           "Stops cleanly on SIGINT or SIGTERM.\n";
}

ServerOptions::Parsed ServerOptions::Parse(int argc, const char* const* argv) {
    Parsed out;
    ServerOptions& o = out.options;
    o.store = StoreFactory::kDefaultAddress;
    using Setter = std::function<bool(const std::string&)>;
    const auto rate = [](double& field) {
        return Setter([&field](const std::string& v) {
            const auto r = Rate(v);
            if (r) field = *r;
            return r.has_value();
        });
    };
    const auto count = [](auto& field, int64_t low, int64_t high) {
        return Setter([&field, low, high](const std::string& v) {
            const auto n = Integer(v, low, high);
            if (n) field = static_cast<std::remove_reference_t<decltype(field)>>(*n);
            return n.has_value();
        });
    };
    const std::map<std::string, Setter> valued = {
        {"--listen", [&](const std::string& v) { o.listen = v; return !v.empty(); }},
        {"--port", count(o.port, 0, 65535)},
        {"--store", [&](const std::string& v) { o.store = v; return !v.empty(); }},
        {"--threads", count(o.config.threads, 1, 1024)},
        {"--max-body", count(o.config.maxBody, 16, 1 << 20)},
        {"--address-rate", rate(o.config.perAddress.perSecond)},
        {"--address-burst", rate(o.config.perAddress.burst)},
        {"--token-rate", rate(o.config.perToken.perSecond)},
        {"--token-burst", rate(o.config.perToken.burst)},
        {"--register-rate", rate(o.config.registrations.perSecond)},
        {"--register-burst", rate(o.config.registrations.burst)},
        {"--rate-memory", count(o.config.rateKeys, 1, 100000000)},
        {"--wave-ceiling",
         [&](const std::string& v) {
             const auto n = Integer(v, 1, INT64_MAX);
             if (n) o.config.limits.SetWaveCeiling(*n);
             return n.has_value();
         }},
        {"--race-floor",
         [&](const std::string& v) {
             const size_t eq = v.find('=');
             const auto map = eq == std::string::npos ? std::optional<int64_t>(0) : Integer(v.substr(0, eq), 1, 8);
             const auto ms = Integer(eq == std::string::npos ? v : v.substr(eq + 1), 1, INT64_MAX);
             if (!map || !ms) return false;
             o.config.limits.SetRaceFloor(static_cast<int>(*map), *ms);
             return true;
         }},
        {"--race-ceiling",
         [&](const std::string& v) {
             const auto n = Integer(v, 1, INT64_MAX);
             if (n) o.config.limits.SetRaceCeiling(*n);
             return n.has_value();
         }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        const auto setter = valued.find(arg);
        if (setter == valued.end()) {
            out.error = "unknown option " + arg;
            return out;
        }
        if (i + 1 >= argc) {
            out.error = arg + " needs a value";
            return out;
        }
        const std::string value = argv[++i];
        if (!setter->second(value)) {
            // The store address may hold a password: it is not echoed.
            out.error = arg == "--store" ? "--store needs an address" : "bad value for " + arg + ": " + value;
            return out;
        }
    }
    for (int board = 1; board <= Boards::kCount; ++board) {
        if (o.config.limits.Floor(board) > o.config.limits.Ceiling(board)) {
            out.error = "board " + std::to_string(board) + " would accept no score: its floor is above its ceiling";
            return out;
        }
    }
    return out;
}

}  // namespace grim::lb
