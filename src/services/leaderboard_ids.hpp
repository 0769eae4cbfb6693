#pragma once

#include <string>
#include <string_view>

namespace grim {

// The game's 24 leaderboards by number: 1 to 8 normal mode, 9 to 16 race mode, 17 to 24 hard
// mode, each by map 1 to 8. Their identifiers at the online games service are build settings.
class LeaderboardIds {
public:
    static constexpr int kCount = 24;
    static constexpr int kMaps = 8;
    enum class Mode { Normal = 0, Race = 1, Hard = 2 };

    static constexpr bool Valid(int board) { return board >= 1 && board <= kCount; }
    static constexpr Mode ModeOf(int board) {
        return board <= kMaps ? Mode::Normal : board <= 2 * kMaps ? Mode::Race : Mode::Hard;
    }
    static constexpr int MapOf(int board) { return (board - 1) % kMaps + 1; }
    static constexpr int Board(Mode mode, int map) { return static_cast<int>(mode) * kMaps + map; }
    // Race times count down, waves up.
    static constexpr bool LowerIsBetter(int board) { return ModeOf(board) == Mode::Race; }

    // The identifier of a board; empty outside 1 to 24.
    static const std::string& Id(int board);
    // The board an identifier names; 0 when none does.
    static int BoardOf(std::string_view id);
};

}  // namespace grim
