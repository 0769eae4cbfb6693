#include "platform/system/log.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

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
// Never closed at exit: a line written from a late destructor still finds it open.
std::FILE*& File() {
    static std::FILE* file = nullptr;
    return file;
}
}  // namespace

void Log::Write(std::string_view line) {
    auto& lines = Store();
    // Bounded so that a long soak run cannot grow the log without end.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.emplace_back(line);
    if (std::FILE* f = File()) {
        std::fprintf(f, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(f);
    } else if (Echo()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

const std::vector<std::string>& Log::Lines() { return Store(); }

bool Log::Contains(std::string_view line) {
    const auto& lines = Store();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void Log::Clear() { Store().clear(); }

void Log::SetEcho(bool on) { Echo() = on; }

bool Log::ToFile(const std::string& file, std::string& error) {
    // "e": the browser's child process does not inherit the log.
    std::FILE* f = std::fopen(file.c_str(), "we");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    CloseFile();
    File() = f;
    return true;
}

void Log::CloseFile() {
    if (File()) std::fclose(File());
    File() = nullptr;
}

}  // namespace grim
