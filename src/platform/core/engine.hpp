// Room core: objects and components, scenes, templates, game time, delayed calls, the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"

namespace grim {

// The main loop. One frame, in this order:
//   0. input hooks (UI touch routing, the joystick axis), on the frame's input snapshot;
//   1. game time advances by the frame's real time times the game speed (capped so that a
//      frame needs at most Time::maxStepsPerFrame physics steps);
//   2. pending Start calls;
//   3. each physics step that fits: Start calls, FixedUpdate, the Box2D step, contact and
//      trigger notifications, deferred removals;
//   4. touches on objects (OnMouseDown), then Start calls and Update;
//   5. due delayed calls and delayed removals, then deferred removals;
//   6. LateUpdate (animators, follow cameras, trails), then deferred removals;
//   7. frame hooks (drawing), the end of the input snapshot;
//   8. a requested scene load takes effect.
// Everything runs on this one thread; nothing is locked.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current_; }
    Scene& scene() { return *scene_; }

    void Frame(int64_t realDtUs);
    // Headless running, as fast as the CPU allows, in frames of `frameUs` real time.
    void RunFrames(int frames, int64_t frameUs = kHeadlessFrameUs);
    // Runs frames until `steps` more physics steps happened (or a frame budget ran out,
    // when the game speed is 0).
    void RunSteps(int64_t steps, int64_t frameUs = kHeadlessFrameUs);
    // Runs frames until `seconds` of game time passed (same budget rule).
    void RunSeconds(double seconds, int64_t frameUs = kHeadlessFrameUs);
    // Loads a scene now (start-up); later loads go through Scene::LoadScene.
    void LoadSceneNow(const std::string& name);

    // A touch at a world point, delivered before Update of the next frame.
    void TouchWorld(Vec2 point) { touches_.push_back(point); }

    // Called at the start of every frame, before game time advances (UI touch routing).
    std::vector<std::function<void()>> inputHooks;
    // Called at the end of every frame (drawing).
    std::vector<std::function<void()>> frameHooks;

    static constexpr int64_t kHeadlessFrameUs = 20000;
    static constexpr int64_t kFrameBudget = 10'000'000;

private:
    static Engine* current_;
    std::unique_ptr<Scene> scene_;
    std::vector<Vec2> touches_;
};

}  // namespace grim
