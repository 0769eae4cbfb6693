/*
 * Decodes, encodes, counts and trims UTF-8 held in plain byte strings. Next does the validation,
 * and CodePoints relies on it moving forward on each call, even over broken bytes.
 */
#include "platform/ui/utf8.hpp"

namespace grim {

// The caller must keep `pos` below the string's size, because the lead byte is read before any
// length check.
char32_t Utf8::Next(std::string_view s, size_t& pos) {
    constexpr char32_t kBad = 0xFFFD;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return kBad;
    }
    // `pos + extra` is the index of the last byte needed: a three-byte form at 4 needs index 6, so
    // a size of at least 7.
    if (pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return kBad;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + static_cast<size_t>(i));
        if ((b & 0xC0) != 0x80) {
            // Skipping just the lead byte lets the next one start afresh: E2 41 42 gives U+FFFD,
            // then "A" and "B".
            ++pos;
            return kBad;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // C0 80, for example, decodes to 0, which is below the two-byte minimum of 0x80.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kBad;
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte carries the top bits and each following byte six more: U+00E9 becomes C3
        // A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8::CodePoints(std::string_view s) {
    size_t n = 0;
    // A byte that Next rejects counts as one code point too.
    for (size_t pos = 0; pos < s.size(); ++n) Next(s, pos);
    return n;
}

void Utf8::PopBack(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    // Step back over continuation bytes, at most three.
    for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k) --i;
    s.erase(i);
}

}  // namespace grim
