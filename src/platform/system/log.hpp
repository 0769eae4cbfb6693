#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grim {

// The diagnostic log. Lines are kept in memory (tests read them) and go to the log file when
// one is set (--log), else to stderr unless echo is off.
class Log {
public:
    static void Write(std::string_view line);
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view line);
    static void Clear();
    static void SetEcho(bool on);
    // Sends every later line to `file` (emptied first) instead of stderr; each line is flushed,
    // so a crash keeps what came before it. Returns false with the reason in `error`.
    static bool ToFile(const std::string& file, std::string& error);
    static void CloseFile();  // back to stderr

private:
    static constexpr size_t kMaxLines = 10000;
};

}  // namespace grim
