#include "score_limits.hpp"

namespace grim::lb {

// Wave ceiling: waves never end, but they grow. Wave b brings about 3b zombies (more on the
// higher maps), one spawn interval apart, and the interval never falls below about 0.7 s, so
// reaching wave w takes at least about 1.05 w² seconds of game time: wave 1000 is twelve days
// of battle without a pause. Nobody gets there, in normal or in hard mode.
//
// Race floors: on all eight race maps (assets/races/race1.json ... race8.json) the avatar
// starts at x = -53 and the farthest target stands at x = 57, every target lying between the
// two. The avatar runs at most 13 units a second (jumping does not add to that), and the swing
// knocks a target down from well under 4 units away (hit box and target disc together), so a
// perfect run covers at least 106 units: 8.15 s. The timer starts when the avatar can first
// move. The floor, 8.000 s, leaves that run and a few physics steps of rounding inside; a
// faster time was not played. A map whose layout changes gets its own floor by `--race-floor`.
//
// Race ceiling: a race times out when its timer passes 9:59.99, so no finished time reaches
// ten minutes (600.000 s).
ScoreLimits::ScoreLimits() {
    for (int board = 1; board <= Boards::kCount; ++board) {
        floor_[board - 1] = Boards::IsRace(board) ? kDefaultRaceFloor : kWaveFloor;
        ceiling_[board - 1] = Boards::IsRace(board) ? kDefaultRaceCeiling : kDefaultWaveCeiling;
    }
}

bool ScoreLimits::Plausible(int board, int64_t score) const {
    return Boards::Valid(board) && score >= Floor(board) && score <= Ceiling(board);
}

void ScoreLimits::SetWaveCeiling(int64_t waves) {
    for (int board = 1; board <= Boards::kCount; ++board) {
        if (!Boards::IsRace(board)) ceiling_[board - 1] = waves;
    }
}

void ScoreLimits::SetRaceFloor(int map, int64_t thousandths) {
    for (int board = 1; board <= Boards::kCount; ++board) {
        if (Boards::IsRace(board) && (map == 0 || Boards::Map(board) == map)) floor_[board - 1] = thousandths;
    }
}

void ScoreLimits::SetRaceCeiling(int64_t thousandths) {
    for (int board = 1; board <= Boards::kCount; ++board) {
        if (Boards::IsRace(board)) ceiling_[board - 1] = thousandths;
    }
}

}  // namespace grim::lb
