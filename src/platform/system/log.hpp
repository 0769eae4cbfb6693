#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grim {

// The diagnostic log. Lines are kept in memory (tests read them) and echoed to stderr
// unless echo is off.
class Log {
public:
    static void Write(std::string_view line);
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view line);
    static void Clear();
    static void SetEcho(bool on);

private:
    static constexpr size_t kMaxLines = 10000;
};

}  // namespace grim
