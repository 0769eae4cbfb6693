#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grim {

// The diagnostic log. Lines are kept in memory (tests read them) and echoed to stderr
// unless echo is off. A line may carry text from a file (a name read from a save): it is
// stored and printed as Printable makes it, whole, NULs included.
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

private:
    static constexpr size_t kMaxLines = 10000;
};

}  // namespace grim
