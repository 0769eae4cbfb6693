#include "menu/wait_clock.hpp"

#include "platform/system/system.hpp"

namespace grim {

uint64_t WaitClock::Now() {
    const int64_t now = LocalClock::NowTicks();
    return now > 0 ? static_cast<uint64_t>(now) : 0;
}

uint64_t WaitClock::ElapsedMs(uint64_t& stored, bool& rebased) {
    const uint64_t now = Now();
    rebased = stored > now;
    if (rebased) stored = now;
    return (now - stored) / 10'000;
}

}  // namespace grim
