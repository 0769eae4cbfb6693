#pragma once

#include <string>

namespace grim {

class GameController;

// Where a battle stands, in the words that both the headless summary line and the bot's
// report use: one place decides, so the two never disagree.
class BattleState {
public:
    enum class Kind {
        Countdown,     // between waves (or held by the tutorial panel): shops open
        Playing,       // a wave is running
        Lost,          // the game-over panel is up (a continue may be offered)
        TutorialOver,  // the tutorial's closing panel is up
        Menu,          // the battle was left: no director any more
    };

    // The state of the battle run by `gc`; no director means the battle was left for the menu.
    static Kind Of(const GameController* gc);
    static const char* Name(Kind k);
    // The headless run's battle line: map, mode, state, wave, zombies alive and coins. Without
    // a director only what the progress record still knows (map, mode, coins).
    static std::string SummaryLine(const GameController* gc, bool hardMode);
};

}  // namespace grim
