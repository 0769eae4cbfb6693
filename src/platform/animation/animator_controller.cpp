/*
 * Builds and searches the state graph an Animator plays. The Add calls return a reference to the
 * new entry, and the transition setters return the transition itself, so conditions can be chained
 * onto it. Conditions add up: the Animator requires all of them, along with the exit time if one
 * is set.
 */
#include "platform/animation/animator_controller.hpp"

namespace grim {

using Transition = AnimatorController::Transition;

Transition& Transition::OnTrigger(const std::string& name) {
    conditions.push_back({Condition::Kind::Trigger, name, 0});
    return *this;
}

Transition& Transition::WhenGreater(const std::string& param, float v) {
    conditions.push_back({Condition::Kind::Greater, param, v});
    return *this;
}

Transition& Transition::WhenLess(const std::string& param, float v) {
    conditions.push_back({Condition::Kind::Less, param, v});
    return *this;
}

Transition& Transition::AtExit(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

AnimatorController::State& AnimatorController::AddState(const std::string& name,
                                                        std::shared_ptr<const AnimationClip> clip,
                                                        float speed) {
    states_.push_back({name, std::move(clip), speed});
    return states_.back();
}

Transition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    // Starts with no conditions and no exit time, and is not taken until at least one is given.
    transitions_.push_back({from, to, {}, -1, false});
    return transitions_.back();
}

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    // With duplicate names the state added first is found.
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace grim
