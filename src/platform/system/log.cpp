#include "platform/system/log.hpp"

#include <algorithm>
#include <cstdio>

namespace grim {
namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
}  // namespace

void Log::Write(std::string_view line) {
    auto& lines = Store();
    // Bounded so that a long soak run cannot grow the log without end.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.emplace_back(line);
    if (Echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const std::vector<std::string>& Log::Lines() { return Store(); }

bool Log::Contains(std::string_view line) {
    const auto& lines = Store();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void Log::Clear() { Store().clear(); }

void Log::SetEcho(bool on) { Echo() = on; }

}  // namespace grim
