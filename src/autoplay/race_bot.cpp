#include "autoplay/race_bot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "director/battle_layers.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "race/diana.hpp"
#include "race/player_race.hpp"
#include "race/race_controller.hpp"

namespace grim {

namespace {
// The swing reaches a target whose post stands this far in front of the avatar.
constexpr float kNearest = 0.35f, kFarthest = 1.4f;
// Where it stops: this far short of the target's post.
constexpr float kStandOff = 0.9f;
// A target on the same surface: its foot within this height of the avatar's.
constexpr float kSameLevel = 0.6f;
// The eyes: how far ahead it looks for a ditch under its feet and for a step in its way.
constexpr float kGapLook = 0.7f, kStepLook = 0.75f;
}  // namespace

RaceBot::RaceBot(Engine& engine) : engine_(engine) {
    std::weak_ptr<int> alive = alive_;
    engine_.inputHooks.insert(engine_.inputHooks.begin(), [alive, this] {
        if (!alive.expired()) Frame();
    });
}

RaceBot::~RaceBot() {
    alive_.reset();
    Release();
}

void RaceBot::Release() {
    for (Key k : taps_) Input::Release(k);
    taps_.clear();
}

void RaceBot::Tap(Key k) {
    if (std::find(taps_.begin(), taps_.end(), k) != taps_.end()) return;
    Input::Press(k);
    taps_.push_back(k);
    if (k == Key::Up) summary_.jumps += 1;
    if (k == Key::K) summary_.swings += 1;
}

void RaceBot::Frame() {
    Release();
    axis_ = 0;
    if (finished()) return;
    RaceController* rc = RaceController::instance.get();
    PlayerRace* p = PlayerRace::instance.get();
    if (!rc || !p || (started_ && rc != race_)) {
        if (started_) Finish(Outcome::LeftRace);
        return;
    }
    if (!rc->started()) return;
    if (!started_) {
        started_ = true;
        race_ = rc;
        wallStart_ = std::chrono::steady_clock::now();
        stepStart_ = Time::stepCount();
        timeStart_ = Time::time();
        startTargets_ = rc->dianas;
        summary_.map = rc->currentMap + 1;
    }
    Observe(*rc, *p);
    if (finished() || !rc->startRace || rc->pause || rc->raceOver) {
        Input::horizontal = 0;
        return;
    }
    // The nearest target still standing on the course.
    const Vec2 me = p->transform->position().xy();
    Vec2 target{};
    float bestDist = std::numeric_limits<float>::max();
    for (const auto& o : engine_.scene().objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        const Diana* d = o->GetComponent<Diana>();
        if (!d || d->hit()) continue;
        const Vec2 at = o->transform.position().xy();
        const float dist = std::abs(at.x - me.x) + 0.5f * std::abs(at.y - me.y);
        if (dist < bestDist) {
            bestDist = dist;
            target = at;
        }
    }
    if (bestDist < std::numeric_limits<float>::max()) Drive(*p, target);
    Input::horizontal = axis_;
}

void RaceBot::Observe(RaceController& rc, PlayerRace&) {
    summary_.targetsLeft = std::max(rc.dianas, 0);
    const int hit = startTargets_ - summary_.targetsLeft;
    if (hit != summary_.targetsHit) lastHit_ = Time::time();
    summary_.targetsHit = hit;
    summary_.raceTime = rc.raceOver ? rc.raceTime : rc.Elapsed();
    summary_.newBest = rc.nwB && rc.nwB.get()->activeSelf();
    summary_.steps = Time::stepCount() - stepStart_;
    summary_.gameSeconds = Time::time() - timeStart_;
    summary_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    GameObject* done = rc.raceOverPanel.get();
    GameObject* out = rc.gameOverPanel.get();
    if (done && done->activeSelf()) {
        Finish(Outcome::Finished);
    } else if (out && out->activeSelf()) {
        Finish(Outcome::TimedOut);
    } else if (rc.startRace && !rc.raceOver && Time::time() - std::max(lastHit_, timeStart_) > stallSeconds) {
        Finish(Outcome::Stalled);
    } else if (maxSeconds > 0 && summary_.gameSeconds >= maxSeconds) {
        Finish(Outcome::TimeUp);
    }
}

void RaceBot::Finish(Outcome o) {
    summary_.outcome = o;
    Input::horizontal = 0;
}

bool RaceBot::Solid(Vec2 at, float radius) const {
    return engine_.scene().physics().OverlapCircle(at, radius, layers::Mask(layers::kGround)) != nullptr;
}

void RaceBot::Drive(PlayerRace& p, Vec2 target) {
    const Vec2 me = p.transform->position().xy();
    const Vec2 v = p.rig ? p.rig->velocity() : Vec2{};
    const float dx = target.x - me.x;
    const float side = dx >= 0 ? 1.0f : -1.0f;
    const bool level = std::abs(target.y - me.y) < kSameLevel;

    // Beside the target: face it and swing.
    if (level && p.isGrounded && std::abs(dx) >= kNearest && std::abs(dx) <= kFarthest) {
        if ((side > 0) != p.isFacingRight) {
            axis_ = 0.02f * side;  // a touch of the stick turns round without moving
        } else if (p.enableHit) {
            Tap(Key::K);
        }
        return;
    }
    // Otherwise walk to the spot short of it, slowing down on the last stretch.
    const float goal = target.x - side * kStandOff;
    const float toGoal = goal - me.x;
    const float dir = toGoal >= 0 ? 1.0f : -1.0f;
    axis_ = std::abs(toGoal) > 1 ? dir : dir * std::max(0.3f, std::abs(toGoal));
    if (std::abs(toGoal) < 0.1f) axis_ = 0;

    const bool far = std::abs(toGoal) > 1.2f || !level;
    const bool gapAhead = !Solid({me.x + dir * kGapLook, me.y - 0.3f}, 0.15f);
    const bool stepAhead = Solid({me.x + dir * kStepLook, me.y + 0.5f}, 0.2f);
    if (p.isGrounded) {
        // Stuck against something it did not see: jump.
        if (std::abs(me.x - stuckX_) > 0.3f || axis_ == 0) {
            stuckX_ = me.x;
            stuckSince_ = Time::time();
        }
        const bool stuck = Time::time() - stuckSince_ > 0.6;
        if ((far && gapAhead) || stepAhead || stuck || (target.y - me.y > 1.5f && std::abs(dx) < 3)) {
            Tap(Key::Up);
            stuckSince_ = Time::time();
        }
        return;
    }
    // In the air, coming down: once more if a wall is still in the way or the ground below
    // is far down while the target stands higher.
    const bool deepBelow = !Solid({me.x, me.y - 2.5f}, 0.3f);
    const bool wallAhead = Solid({me.x + dir * kStepLook, me.y + 0.3f}, 0.2f);
    if (p.extraJumps > 0 && v.y < 2 && (wallAhead || (deepBelow && target.y > me.y - 2.5f)))
        Tap(Key::Up);
}

}  // namespace grim
