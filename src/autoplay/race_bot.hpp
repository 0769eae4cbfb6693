#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "autoplay/race_summary.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/input.hpp"

namespace grim {

class Engine;
class PlayerRace;
class RaceController;

// A bot that runs a race the way a player would, through the player's own controls: the
// joystick axis, the jump key and the swing key. It heads for the nearest target still
// standing, jumps over ditches and up steps (twice when once is not enough), stops beside
// the target, faces it and swings. It sees the course the way the avatar's eyes would: what
// is solid just ahead, above and below.
//
// It runs at the start of every frame and stops when the finish panel is up, on the race's
// own time-out, when no target has fallen for `stallSeconds`, after `maxSeconds` of game
// time (0: no limit), or when the race scene was left.
class RaceBot {
  public:
    using Outcome = RaceSummary::Outcome;

    explicit RaceBot(Engine& engine);
    ~RaceBot();
    RaceBot(const RaceBot&) = delete;
    RaceBot& operator=(const RaceBot&) = delete;

    bool finished() const { return summary_.outcome != Outcome::Running; }
    // Up to date after every frame; `seed` is the caller's to fill in.
    RaceSummary& summary() { return summary_; }

    double stallSeconds = 60;
    double maxSeconds = 0;

  private:
    void Frame();
    void Observe(RaceController& rc, PlayerRace& p);
    void Finish(Outcome o);
    void Drive(PlayerRace& p, Vec2 target);
    bool Solid(Vec2 at, float radius) const;
    void Tap(Key k);
    void Release();

    Engine& engine_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    RaceSummary summary_;
    RaceController* race_ = nullptr;  // the race being run, compared by address only
    bool started_ = false;
    std::chrono::steady_clock::time_point wallStart_;
    int64_t stepStart_ = 0;
    double timeStart_ = 0;
    int startTargets_ = 0;
    double lastHit_ = 0;
    // Stuck against something: where it stood and since when.
    float stuckX_ = 0;
    double stuckSince_ = 0;

    float axis_ = 0;
    std::vector<Key> taps_;  // pressed this frame, let go the next
};

}  // namespace grim
