#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.hpp"

namespace grim {

// The states an Animator moves between and the transitions that move it: on a trigger,
// on the float parameter crossing a threshold, and/or when the state's clip has played to
// a point (exit time, 1 = its end). Transitions from "" start from any state. The first
// state added is the default one. Built in code next to the template that uses it.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // may be null: a state that holds still
        float speed = 1;
    };
    struct Condition {
        enum class Kind { Trigger, Greater, Less };
        Kind kind;
        std::string parameter;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // "" = any state
        std::string to;
        std::vector<Condition> conditions;
        float exitTime = -1;  // normalized; < 0: none
        bool toSelf = false;  // an any-state transition may restart the state it is in

        Transition& OnTrigger(const std::string& name);
        Transition& WhenGreater(const std::string& param, float v);
        Transition& WhenLess(const std::string& param, float v);
        Transition& AtExit(float normalizedTime = 1);
        Transition& CanRestart() {
            toSelf = true;
            return *this;
        }
    };

    State& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                    float speed = 1);
    Transition& AddTransition(const std::string& from, const std::string& to);

    const State* FindState(const std::string& name) const;
    const State* defaultState() const { return states_.empty() ? nullptr : &states_.front(); }
    const std::deque<Transition>& transitions() const { return transitions_; }

private:
    // Deques keep references from AddState/AddTransition valid as more are added.
    std::deque<State> states_;
    std::deque<Transition> transitions_;
};

}  // namespace grim
