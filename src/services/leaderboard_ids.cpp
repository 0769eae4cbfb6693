/*
 * Turns board numbers into identifiers and back through one table, filled from the build settings
 * on first use, in which board n sits at index n - 1.
 */
#include "services/leaderboard_ids.hpp"

#include <array>

#include "grim/settings.hpp"

namespace grim {

namespace {
const std::array<std::string, LeaderboardIds::kCount>& Table() {
    static const std::array<std::string, LeaderboardIds::kCount> table = [] {
        std::array<std::string, LeaderboardIds::kCount> t;
        for (size_t i = 0; i < t.size(); ++i) t[i] = settings::kLeaderboardIds[i];
        return t;
    }();
    return table;
}
}  // namespace

const std::string& LeaderboardIds::Id(int board) {
    static const std::string none;
    return Valid(board) ? Table()[static_cast<size_t>(board - 1)] : none;
}

int LeaderboardIds::BoardOf(std::string_view id) {
    const auto& t = Table();
    // Scans in board order, so if two boards shared an identifier the lower number would answer.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == id) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace grim
