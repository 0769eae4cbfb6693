/*
 * Holds the shared clock, whose readers get step values instead of frame values while
 * `inFixedStep_` is set.
 */
#include "platform/core/time.hpp"

#include <cmath>

namespace grim {

float Time::timeScale_ = 1;
int64_t Time::fixedDtUs_ = 20000;
int64_t Time::gameTimeUs_ = 0;
int64_t Time::fixedTimeUs_ = 0;
int64_t Time::realTimeUs_ = 0;
int64_t Time::gameDtUs_ = 0;
int64_t Time::realDtUs_ = 0;
int64_t Time::frameCount_ = 0;
int64_t Time::stepCount_ = 0;
bool Time::inFixedStep_ = false;
int Time::maxStepsPerFrame = 8;

void Time::SetFixedDeltaTime(float seconds) {
    // Rounding matters: 0.02f is slightly below 0.02, and truncation would give 19999 instead of
    // 20000. Zero and negative lengths become 1, so a step always advances time.
    const int64_t us = std::llround(static_cast<double>(seconds) * 1e6);
    fixedDtUs_ = us < 1 ? 1 : us;
}

float Time::deltaTime() {
    return static_cast<float>(inFixedStep_ ? fixedDtUs_ : gameDtUs_) * 1e-6f;
}

void Time::Reset() {
    timeScale_ = 1;
    fixedDtUs_ = 20000;
    gameTimeUs_ = fixedTimeUs_ = realTimeUs_ = gameDtUs_ = realDtUs_ = 0;
    frameCount_ = stepCount_ = 0;
    inFixedStep_ = false;
    maxStepsPerFrame = 8;
}

}  // namespace grim
