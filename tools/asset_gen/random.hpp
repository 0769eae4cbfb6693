// A small seeded generator (SplitMix64). Each picture seeds its own from its name, so a
// picture never changes because another one was added or drawn in a different order.
#pragma once

#include <cstdint>
#include <string_view>

namespace grim::art {

class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    explicit Random(std::string_view key) : state_(Hash(key)) {}

    static uint64_t Hash(std::string_view key);

    uint64_t Next();
    // Integer from lo to hi, both included.
    int Int(int lo, int hi);
    // Real from lo to hi.
    double Real(double lo, double hi);
    bool Chance(double p) { return Real(0, 1) < p; }

  private:
    uint64_t state_;
};

}  // namespace grim::art
