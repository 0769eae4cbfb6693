#pragma once

#include <chrono>
#include <thread>

namespace grim::test {

// For answers that come from another thread (a server's): runs `step` (a frame, or the
// posted answers) with a short sleep between, as the game's loop would meet them, until
// `done` holds. False once `limit` of wall time has gone by, so a test never hangs on it.
template <class Step, class Done>
bool StepUntil(Step step, Done done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return true;
}

}  // namespace grim::test
