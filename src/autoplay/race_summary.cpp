/*
 * Writes one race's result as a line of JSON and gives each outcome its printed name. The fixed
 * part is formatted into a stack buffer and copied to a string, then the wall time is added on
 * request before the closing brace.
 */
#include "autoplay/race_summary.hpp"

#include <cstdio>

#include "race/race_controller.hpp"

namespace grim {

// The returned pointer is to a string literal, so callers need not free it. Without a default
// case, the compiler can warn when a new outcome has no name here.
const char* RaceSummary::OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Running: return "running";
        case Outcome::Finished: return "finished";
        case Outcome::TimedOut: return "timed out";
        case Outcome::Stalled: return "stalled";
        case Outcome::TimeUp: return "time up";
        case Outcome::LeftRace: return "left the race";
    }
    return "";
}

std::string RaceSummary::Json(bool withWall) const {
    char buf[768];
    int n = std::snprintf(
        buf, sizeof buf,
        "{\"map\": %d, \"mode\": \"race\", \"seed\": %llu, \"outcome\": \"%s\", \"time\": \"%s\", "
        "\"race_time\": %d, \"new_best\": %s, \"targets\": %d, \"targets_left\": %d, "
        "\"jumps\": %d, \"swings\": %d, \"steps\": %lld, \"game_seconds\": %.2f",
        map, static_cast<unsigned long long>(seed), OutcomeName(outcome),
        RaceController::FinalTimeText(raceTime).c_str(), raceTime, newBest ? "true" : "false",
        targetsHit, targetsLeft, jumps, swings, static_cast<long long>(steps), gameSeconds);
    std::string out(buf, static_cast<size_t>(n < 0 ? 0 : n));
    if (withWall) {
        // The buffer can be used again because out already holds its own copy of the first part.
        std::snprintf(buf, sizeof buf, ", \"wall_seconds\": %.3f", wallSeconds);
        out += buf;
    }
    out += "}";
    return out;
}

}  // namespace grim
