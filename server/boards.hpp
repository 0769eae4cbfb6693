#pragma once

namespace grim::lb {

// The game's 24 boards: 1 to 8 normal mode (waves), 9 to 16 race mode (times in thousandths
// of a second), 17 to 24 hard mode (waves), each by map.
struct Boards {
    static constexpr int kCount = 24;
    static constexpr bool Valid(int board) { return board >= 1 && board <= kCount; }
    static constexpr bool IsRace(int board) { return board >= 9 && board <= 16; }
    // Race times count down, waves up.
    static constexpr bool LowerIsBetter(int board) { return IsRace(board); }
    // The map (1 to 8) a board belongs to.
    static constexpr int Map(int board) { return (board - 1) % 8 + 1; }
};

}  // namespace grim::lb
