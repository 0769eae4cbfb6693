#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace grim {

// Whole-number arithmetic that stops at the ends of int instead of wrapping around (which is
// undefined behaviour). Numbers read from a save file can be anything 32 bits hold; the sums
// and products they take part in are computed 64 bits wide and brought back here, so a record
// with absurd values plays as one with very large values. Ordinary values come out exactly as
// with plain int arithmetic.

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();

// A wide result brought into int.
constexpr int SatInt(int64_t v) {
    return v > kIntMax ? kIntMax : v < kIntMin ? kIntMin : static_cast<int>(v);
}

// a + b and a - b for operands that are each within 62 bits (any int, any sum of a few ints).
constexpr int SatAdd(int64_t a, int64_t b) { return SatInt(a + b); }
constexpr int SatSub(int64_t a, int64_t b) { return SatInt(a - b); }

// a * b for any 64-bit operands.
constexpr int SatMul(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? kIntMin : kIntMax;
    return SatInt(r);
}

// x += y that stays within int.
constexpr void SatAddTo(int& x, int64_t y) { x = SatAdd(x, y); }

// A real number truncated towards zero, as static_cast<int> does for values in range; beyond
// the range it gives the range's end, NaN gives 0.
constexpr int SatTrunc(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return kIntMax;
    if (v <= -2147483648.0) return kIntMin;
    return static_cast<int>(v);
}

}  // namespace grim
