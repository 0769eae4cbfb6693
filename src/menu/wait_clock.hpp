#pragma once

#include <cstdint>

namespace grim {

// The menu's waits (the coin video, the timed gift) measured on the local clock from a time
// kept in the record. A kept time later than now (the clock was set back) is brought back to
// now, so the wait restarts once at its full length instead of paying again or locking the
// player out until the clock catches up.
class WaitClock {
public:
    // Milliseconds from `stored` to now; true in `rebased` when `stored` was moved to now.
    static uint64_t ElapsedMs(uint64_t& stored, bool& rebased);
    static uint64_t Now();
    // Seconds left of a wait of `limitMs` since `stored` (a field of the progress record,
    // saved when it was brought back); `ms` gets the milliseconds waited so far.
    static float SecondsLeft(uint64_t& stored, float limitMs, uint64_t& ms);
};

}  // namespace grim
