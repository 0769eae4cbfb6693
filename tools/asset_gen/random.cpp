/*
 * Produces a repeatable sequence from a 64-bit state that Next advances and scrambles; Hash turns
 * a text key into the starting state.
 */
#include "random.hpp"

namespace grim::art {

uint64_t Random::Hash(std::string_view key) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t Random::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int Random::Int(int lo, int hi) {
    // An empty or single-value range returns without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(Next() % span);
}

double Random::Real(double lo, double hi) {
    // The top 53 bits scaled by 2^-53 stay below 1, so Chance(1) always holds and Chance(0) never
    // does.
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    return lo + (hi - lo) * unit;
}

}  // namespace grim::art
