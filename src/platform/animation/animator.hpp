// Room animation: clips defined in code and the animator playing them by triggers and values.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;

// Plays an AnimatorController on its object, once per frame after Update (so a trigger
// set in Update acts in the same frame). Triggers stay set until a transition uses them.
// Time is game time times `speed` times the state's speed (unscaledTime: real time, for
// menus that animate while the game is paused). Switching the component off freezes the
// pose.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}

    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;

    // Jumps to a state at once and shows its first pose.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const;
    bool IsInState(const std::string& name) const { return currentState() == name; }
    float normalizedTime() const;

    void Start() override;
    void LateUpdate() override;

private:
    void Enter(const AnimatorController::State* s, float time);
    bool TryTransition();
    void Sample(float from, float to);
    // The object a track's path names: the one found before while nothing below this
    // object changed and it is not on its way out, else found again.
    GameObject* Resolve(GameObject*& slot, const std::string& path);
    // Binds the playing clip's tracks afresh when the clip or what lies below changed.
    void Bind(const AnimationClip* clip);

    const AnimatorController::State* state_ = nullptr;
    float time_ = 0;  // seconds into the state
    std::set<std::string> triggers_;
    std::map<std::string, float> floats_;
    // The playing clip's tracks bound to the objects their paths name, so that a frame looks
    // no path up. Only objects below this one are kept, and only while the subtree's version
    // stays: any removal or move below bumps it, so none of them can be gone meanwhile.
    std::shared_ptr<const AnimationClip> bound_;  // held, so that no other clip takes its address
    uint64_t boundVersion_ = 0;
    std::vector<GameObject*> curveTargets_, spriteTargets_, switchTargets_;
};

}  // namespace grim
