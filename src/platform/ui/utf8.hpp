#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grim {

// UTF-8 helpers for typed text. Text is plain data: nothing here interprets it beyond
// telling code points apart.
class Utf8 {
public:
    // Decodes the code point at `pos` and advances `pos`; returns U+FFFD for a bad sequence
    // (and advances one byte), so a broken string cannot stall a loop.
    static char32_t Next(std::string_view s, size_t& pos);
    static void Append(std::string& out, char32_t cp);
    static size_t CodePoints(std::string_view s);
    // Removes the last code point (no-op on empty text).
    static void PopBack(std::string& s);
};

}  // namespace grim
