// Numbers written into SVG text: two decimals at most, no trailing zeros, never "-0",
// so that the same drawing always gives the same bytes.
#pragma once

#include <cstdio>
#include <string>

namespace grim::art {

inline std::string FormatNumber(double v) {
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, "%.2f", v);
    if (n <= 0 || n >= static_cast<int>(sizeof buf)) return "0";
    while (n > 0 && buf[n - 1] == '0') --n;
    if (n > 0 && buf[n - 1] == '.') --n;
    if (n == 0 || (n == 2 && buf[0] == '-' && buf[1] == '0')) return "0";
    return std::string(buf, static_cast<size_t>(n));
}

}  // namespace grim::art
