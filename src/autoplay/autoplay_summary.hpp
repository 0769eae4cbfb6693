#pragma once

#include <cstdint>
#include <string>

namespace grim {

// What a bot's battle came to: one line per wave while it runs and a JSON object at the end.
// Everything but the wall seconds follows from the seed, map and mode, so two runs of the
// same battle give the same summary.
struct AutoplaySummary {
    enum class Outcome { Playing, WavesDone, Lost, TutorialOver, Stalled, TimeUp, LeftBattle };

    int map = 1;
    bool hard = false;
    uint64_t seed = 1;
    int wave = 1;          // the wave reached: in progress, or next after the last one cleared
    int wavesCleared = 0;
    int64_t pointsEarned = 0;
    int64_t pointsSpent = 0;
    int points = 0;        // left at the end
    int defencesBought = 0;
    int defenceUpgrades = 0;
    int repairs = 0;
    int weaponsBought = 0;
    int weaponUpgrades = 0;
    int ammoBought = 0;
    int abilitiesUsed = 0;  // times the special ability was started
    int coins = 0;         // picked up in this battle
    int zombiesKilled = 0;
    int hearts = 0;
    int totemLife = 0;
    int64_t steps = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    Outcome outcome = Outcome::Playing;
    // Where the battle stood when the report was made, in the headless summary line's words
    // (BattleState): "countdown", "playing", "lost", "tutorial over" or "menu".
    std::string state = "countdown";

    // The outcomes that are battle states (playing, lost, tutorial over) carry the state's
    // own word.
    static const char* OutcomeName(Outcome o);
    // The one-line JSON object; `withWall` false leaves the wall seconds out (comparisons).
    std::string Json(bool withWall = true) const;
    // The line printed when wave `wavesCleared` was cleared (or the battle ended).
    std::string WaveLine() const;
};

}  // namespace grim
