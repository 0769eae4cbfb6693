/*
 * Drives one scene frame by frame and moves the clocks that go with it. Frame advances game time
 * by the scaled real time, then lets fixed time follow in whole physics steps; a remainder shorter
 * than a step carries over to the next frame. FlushDestroyed runs between the phases, so removals
 * take effect at set points, and a requested scene load waits until after the frame hooks.
 * RunFrames, RunSteps and RunSeconds just repeat Frame.
 */
#include "platform/core/engine.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/core/time.hpp"

namespace grim {

Engine* Engine::current_ = nullptr;

Engine::Engine() {
    // Time and Input keep static state that outlives an engine, so it is cleared before the new
    // scene is built.
    Time::Reset();
    Input::Reset();
    scene_ = std::make_unique<Scene>();
    current_ = this;
}

Engine::~Engine() {
    scene_.reset();
    // A newer engine may have taken the slot already; then it stays.
    if (current_ == this) current_ = nullptr;
}

void Engine::Frame(int64_t realDtUs) {
    Scene& s = *scene_;
    for (auto& hook : inputHooks) hook();
    Time::realDtUs_ = realDtUs;
    Time::realTimeUs_ += realDtUs;
    const int64_t fixedDt = Time::fixedDtUs_;
    int64_t gameDt = std::llround(static_cast<double>(realDtUs) * Time::timeScale_);
    // For example, with a fixed step of 20000 us and a cap of 5 steps, a stall of 1 s at speed 1
    // moves the game on by only 100000 us.
    gameDt = std::min<int64_t>(gameDt, fixedDt * Time::maxStepsPerFrame);
    Time::gameDtUs_ = gameDt;
    Time::gameTimeUs_ += gameDt;
    ++Time::frameCount_;

    s.RunStarts();
    int steps = 0;
    while (Time::fixedTimeUs_ + Time::fixedDtUs_ <= Time::gameTimeUs_ &&
           steps < Time::maxStepsPerFrame) {
        Time::inFixedStep_ = true;
        Time::fixedTimeUs_ += Time::fixedDtUs_;
        ++Time::stepCount_;
        ++steps;
        s.RunStarts();
        s.RunFixedUpdate();
        s.physics().Step(static_cast<float>(Time::fixedDtUs_) * 1e-6f);
        s.physics().DispatchEvents();
        s.FlushDestroyed();
        Time::inFixedStep_ = false;
    }
    // A backlog that the cap left over is dropped: the game slows down instead.
    if (Time::fixedTimeUs_ + Time::fixedDtUs_ <= Time::gameTimeUs_)
        Time::fixedTimeUs_ = Time::gameTimeUs_ - (Time::gameTimeUs_ - Time::fixedTimeUs_) % Time::fixedDtUs_;

    if (!touches_.empty()) {
        // The queue is swapped out first, so a touch added by a handler waits for the next frame
        // instead of changing the list being walked.
        std::vector<Vec2> list;
        list.swap(touches_);
        for (Vec2 p : list) s.TouchWorld(p);
    }
    s.RunStarts();
    s.RunUpdate();
    s.RunDueInvokes();
    s.FlushDestroyed();
    s.RunLateUpdate();
    s.FlushDestroyed();
    for (auto& hook : frameHooks) hook();
    Input::EndFrame();
    if (s.ApplyPendingLoad()) s.physics().Sync();
}

void Engine::RunFrames(int frames, int64_t frameUs) {
    for (int i = 0; i < frames; ++i) Frame(frameUs);
}

void Engine::RunSteps(int64_t steps, int64_t frameUs) {
    const int64_t target = Time::stepCount_ + steps;
    for (int64_t budget = kFrameBudget; Time::stepCount_ < target && budget > 0; --budget)
        Frame(frameUs);
}

void Engine::RunSeconds(double seconds, int64_t frameUs) {
    const int64_t target = Time::gameTimeUs_ + std::llround(seconds * 1e6);
    for (int64_t budget = kFrameBudget; Time::gameTimeUs_ < target && budget > 0; --budget)
        Frame(frameUs);
}

void Engine::LoadSceneNow(const std::string& name) {
    scene_->LoadScene(name);
    scene_->ApplyPendingLoad();
}

}  // namespace grim
