#pragma once

#include <cstdint>

namespace grim {

// The one random generator of the game. Ranges include both ends. The mapping from raw
// bits to values is our own (not the standard library's distributions), so a seed gives
// the same draws on every machine.
class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int lo, int hi);        // lo..hi, both included
    static float Range(float lo, float hi);  // lo..hi, both included
    static float Value();                    // 0..1, both included
    static uint64_t NextBits();

private:
    static uint64_t state_[4];
};

}  // namespace grim
