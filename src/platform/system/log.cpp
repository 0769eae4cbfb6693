#include "platform/system/log.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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

std::string Log::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f)
                escape(c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A whole UTF-8 sequence (no overlong forms, no surrogates, nothing past U+10FFFF)
        // stays as it is, but for the C1 controls U+0080..U+009F.
        const int n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        bool ok = n > 0 && i + static_cast<size_t>(n) <= text.size();
        for (int k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (ok) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            if ((c == 0xe0 && c1 < 0xa0) || (c == 0xed && c1 >= 0xa0) || (c == 0xf0 && c1 < 0x90) ||
                (c == 0xf4 && c1 >= 0x90) || (c == 0xc2 && c1 < 0xa0))
                ok = false;
        }
        if (!ok) {
            escape(c);
            ++i;
            continue;
        }
        out.append(text.substr(i, static_cast<size_t>(n)));
        i += static_cast<size_t>(n);
    }
    return out;
}

void Log::Write(std::string_view line) {
    auto& lines = Store();
    // Bounded so that a long soak run cannot grow the log without end.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back(Printable(line));
    if (std::FILE* f = File()) {
        std::fprintf(f, "%s\n", lines.back().c_str());
        std::fflush(f);
    } else if (Echo()) {
        std::fprintf(stderr, "%s\n", lines.back().c_str());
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
