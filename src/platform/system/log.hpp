#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grim {

// The diagnostic log. Lines are kept in memory (tests read them) and go to the log file when
// one is set (--log), else to stderr unless echo is off. A line may carry text from a file (a
// name read from a save): it is stored and printed as Printable makes it, whole, NULs
// included.
class Log {
public:
    static void Write(std::string_view line);
    // `text` safe for one line of a terminal: control characters (C0, DEL, C1) and bytes
    // that are not UTF-8 become \xNN escapes; everything else, UTF-8 included, stays.
    static std::string Printable(std::string_view text);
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
