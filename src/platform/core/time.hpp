#pragma once

#include <cstdint>

namespace grim {

// Game time. The clock is kept in integer microseconds so that long battles do not drift.
// Game time advances by the frame's real time times the game speed; physics steps of
// fixedDeltaTime game seconds run while they fit into the game time that passed.
class Time {
public:
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static float fixedDeltaTime() { return static_cast<float>(fixedDtUs_) * 1e-6f; }
    static void SetFixedDeltaTime(float seconds);
    static int64_t fixedDeltaTimeUs() { return fixedDtUs_; }

    // Game seconds of this frame; inside a physics step, the step length.
    static float deltaTime();
    static float unscaledDeltaTime() { return static_cast<float>(realDtUs_) * 1e-6f; }
    // Game seconds since the start; inside a physics step, the time of that step.
    static double time() { return static_cast<double>(timeUs()) * 1e-6; }
    static int64_t timeUs() { return inFixedStep_ ? fixedTimeUs_ : gameTimeUs_; }
    static double realtimeSinceStartup() { return static_cast<double>(realTimeUs_) * 1e-6; }
    static int64_t frameCount() { return frameCount_; }
    static int64_t stepCount() { return stepCount_; }
    static bool inFixedStep() { return inFixedStep_; }

    // Caps the physics steps of one frame: a frame that would need more steps runs
    // slower instead of spiralling.
    static int maxStepsPerFrame;

    static void Reset();

private:
    friend class Engine;
    static float timeScale_;
    static int64_t fixedDtUs_;
    static int64_t gameTimeUs_;
    static int64_t fixedTimeUs_;
    static int64_t realTimeUs_;
    static int64_t gameDtUs_;
    static int64_t realDtUs_;
    static int64_t frameCount_;
    static int64_t stepCount_;
    static bool inFixedStep_;
};

}  // namespace grim
