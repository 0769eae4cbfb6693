#pragma once

#include <cstdint>

namespace grim {

// A stored date-time as the save file holds it: 62 bits of ticks (100 ns since 0001-01-01)
// and a 2-bit kind. The kind is kept exactly as read, so a file written elsewhere (UTC or
// unspecified times, or a local time in the repeated daylight-saving hour) is written back
// unchanged.
struct DateTime {
    enum Kind : uint8_t { kUnspecified = 0, kUtc = 1, kLocal = 2, kLocalAmbiguous = 3 };
    static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

    int64_t ticks = 0;
    uint8_t kind = kUnspecified;

    static constexpr DateTime Local(int64_t ticks) { return {ticks, kLocal}; }
    static constexpr DateTime FromBits(uint64_t bits) {
        return {static_cast<int64_t>(bits & kTicksMask), static_cast<uint8_t>(bits >> 62)};
    }
    constexpr uint64_t Bits() const {
        return (static_cast<uint64_t>(ticks) & kTicksMask) |
               (static_cast<uint64_t>(kind & 3u) << 62);
    }
    constexpr bool operator==(const DateTime&) const = default;
};

}  // namespace grim
