/*
 * Works out waits by subtracting unsigned tick counts, 10,000 to the millisecond.
 */
#include "menu/wait_clock.hpp"

#include "platform/system/system.hpp"
#include "progress/data_controller.hpp"

namespace grim {

uint64_t WaitClock::Now() {
    const int64_t now = LocalClock::NowTicks();
    return now > 0 ? static_cast<uint64_t>(now) : 0;
}

uint64_t WaitClock::ElapsedMs(uint64_t& stored, bool& rebased) {
    const uint64_t now = Now();
    // A later stored time would make the subtraction wrap round to a huge wait.
    rebased = stored > now;
    if (rebased) stored = now;
    return (now - stored) / 10'000;
}

float WaitClock::SecondsLeft(uint64_t& stored, float limitMs, uint64_t& ms) {
    bool rebased = false;
    ms = ElapsedMs(stored, rebased);
    if (rebased)
        if (DataController* d = DataController::instance.get()) d->SaveData();
    // Goes negative once the wait is over: 60,000 - 61,500 gives -1.5.
    return (limitMs - static_cast<float>(ms)) / 1000;
}

}  // namespace grim
