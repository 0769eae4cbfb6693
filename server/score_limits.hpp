#pragma once

#include <array>
#include <cstdint>

#include "boards.hpp"

namespace grim::lb {

// The scores a real game can produce, per board: anything outside is refused as implausible
// before it reaches the store. The defaults follow from the game's rules (see score_limits.cpp);
// the operator can move them (`--wave-ceiling`, `--race-floor`, `--race-ceiling`).
class ScoreLimits {
public:
    static constexpr int64_t kWaveFloor = 1;  // a battle starts at wave 1
    static constexpr int64_t kDefaultWaveCeiling = 1000;
    static constexpr int64_t kDefaultRaceFloor = 8000;
    static constexpr int64_t kDefaultRaceCeiling = 600000;

    ScoreLimits();

    bool Plausible(int board, int64_t score) const;

    int64_t Floor(int board) const { return floor_[board - 1]; }
    int64_t Ceiling(int board) const { return ceiling_[board - 1]; }

    // Every wave board's ceiling (normal and hard mode).
    void SetWaveCeiling(int64_t waves);
    // The race floor of one map (1 to 8), or of every map with map 0.
    void SetRaceFloor(int map, int64_t thousandths);
    void SetRaceCeiling(int64_t thousandths);

private:
    std::array<int64_t, Boards::kCount> floor_{};
    std::array<int64_t, Boards::kCount> ceiling_{};
};

}  // namespace grim::lb
