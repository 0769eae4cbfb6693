/*
 * Derives the battle's state afresh from the director's fields on every call and stores nothing.
 * The summary line runs that state through the name table; without a director it falls back to the
 * progress record, and without that to zeros.
 */
#include "battle/battle_state.hpp"

#include <cstdio>

#include "director/game_controller.hpp"
#include "progress/data_controller.hpp"

namespace grim {

BattleState::Kind BattleState::Of(const GameController* gc) {
    if (!gc) return Kind::Menu;
    // The end is tested before the countdown, so a battle lost with 3 s left on timeBtwWaves reads
    // as lost, not as countdown.
    if (gc->gameOver) return gc->tuto ? Kind::TutorialOver : Kind::Lost;
    // The countdown runs (or is held) while time is left on it; the wave starts when it is out.
    if (gc->timeBtwWaves > 0) return Kind::Countdown;
    return Kind::Playing;
}

const char* BattleState::Name(Kind k) {
    switch (k) {
        case Kind::Countdown: return "countdown";
        case Kind::Playing: return "playing";
        case Kind::Lost: return "lost";
        case Kind::TutorialOver: return "tutorial over";
        case Kind::Menu: return "menu";
    }
    return "";
}

std::string BattleState::SummaryLine(const GameController* gc, bool hardMode) {
    const DataController* d = DataController::instance.get();
    const int coins = d ? d->coins : 0;
    char buf[256];
    // With a director its own hardMode is printed and the argument is ignored; the argument counts
    // only in the other branch.
    if (gc)
        std::snprintf(buf, sizeof buf, "map %d, mode %s, state %s, wave %d, zombies alive %d, coins %d",
                      gc->currentMap, gc->hardMode ? "hard" : "normal", Name(Of(gc)), gc->wave,
                      gc->enemiesAlive, coins);
    else
        std::snprintf(buf, sizeof buf, "map %d, mode %s, state %s, coins %d", d ? d->cMap : 0,
                      hardMode ? "hard" : "normal", Name(Kind::Menu), coins);
    return buf;
}

}  // namespace grim
