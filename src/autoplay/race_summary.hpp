#pragma once

#include <cstdint>
#include <string>

namespace grim {

// What a bot's race came to, printed as one JSON object at the end. Everything but the wall
// seconds follows from the seed and the map, so two runs of the same race give the same
// summary.
struct RaceSummary {
    enum class Outcome { Running, Finished, TimedOut, Stalled, TimeUp, LeftRace };

    int map = 1;
    uint64_t seed = 1;
    int raceTime = 0;      // hundredths of a second, as the race counted it
    int targetsHit = 0;
    int targetsLeft = 0;
    bool newBest = false;
    int jumps = 0;         // jump presses
    int swings = 0;        // swing presses
    int64_t steps = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    Outcome outcome = Outcome::Running;

    static const char* OutcomeName(Outcome o);
    // The one-line JSON object; `withWall` false leaves the wall seconds out (comparisons).
    std::string Json(bool withWall = true) const;
};

}  // namespace grim
