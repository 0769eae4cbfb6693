/*
 * Moves the play head of the current state once per LateUpdate, samples the clip over the interval
 * just covered, then tests the transitions. Sampling calls the due events first and then writes
 * curves, sprites and switches to the target objects. Those are looked up lazily through one slot
 * per track, and the slots are cleared when the clip or the subtree changes. Entering a state
 * samples it at once, so its first pose shows without waiting for the next frame.
 */
#include "platform/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/system/log.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {

using Clip = AnimationClip;

namespace {
void SetColorChannel(GameObject* o, Clip::Property p, float v) {
    auto apply = [&](Color& c) {
        switch (p) {
            case Clip::Property::ColorR: c.r = v; break;
            case Clip::Property::ColorG: c.g = v; break;
            case Clip::Property::ColorB: c.b = v; break;
            // Sample handles the other properties itself, so what arrives here besides red, green
            // and blue is alpha.
            default: c.a = v; break;
        }
    };
    if (auto* sr = o->GetComponent<SpriteRenderer>()) apply(sr->color);
    if (auto* im = o->GetComponent<UiImage>()) apply(im->color);
    if (auto* tx = o->GetComponent<UiText>()) apply(tx->color);
}

template <class V>
const V* LastAtOrBefore(const std::vector<std::pair<float, V>>& keys, float t) {
    const V* v = nullptr;
    for (const auto& k : keys) {
        if (k.first > t) break;
        v = &k.second;
    }
    return v;
}
}  // namespace

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0 : it->second;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

float Animator::normalizedTime() const {
    // A state without a playable length stays at 0, so an exit time above 0 is not reached there.
    // Otherwise the value is not wrapped: 3 seconds into a looping clip of 2 seconds gives 1.5.
    if (!state_ || !state_->clip || state_->clip->length <= 0) return 0;
    return time_ / state_->clip->length;
}

GameObject* Animator::Resolve(GameObject*& slot, const std::string& path) {
    if (path.empty()) return gameObject;
    // A null slot means either not looked up yet or not found, so a path that names nothing is
    // searched again on each call.
    if (slot && !slot->destroyed()) return slot;
    slot = gameObject->Find(path);
    return slot;
}

void Animator::Bind(const AnimationClip* clip) {
    const uint64_t version = gameObject->transform.subtreeVersion();
    // The track counts are compared too, because Sample indexes the slots by track number and a
    // clip that gained a track would otherwise run past their end.
    if (bound_.get() == clip && boundVersion_ == version && curveTargets_.size() == clip->curves().size() &&
        spriteTargets_.size() == clip->sprites().size() && switchTargets_.size() == clip->switches().size())
        return;
    // (An event that switched states leaves the old clip playing out this sample: bound
    // for the sample only.)
    if (state_ && state_->clip.get() == clip)
        bound_ = state_->clip;
    else
        bound_.reset();
    boundVersion_ = version;
    curveTargets_.assign(clip->curves().size(), nullptr);
    spriteTargets_.assign(clip->sprites().size(), nullptr);
    switchTargets_.assign(clip->switches().size(), nullptr);
}

void Animator::Start() {
    // A state already chosen through Play before Start is kept.
    if (!state_ && controller) Enter(controller->defaultState(), 0);
}

void Animator::Play(const std::string& name, float normalized) {
    if (!controller) return;
    const auto* s = controller->FindState(name);
    // An unknown name is logged and the current state plays on.
    if (!s) {
        Log::Write("Animator on " + gameObject->name + " has no state \"" + name + "\"");
        return;
    }
    const float len = s->clip ? s->clip->length : 0;
    // A normalized 0.5 in a clip of 2 seconds starts at 1 second; a state without a clip starts at
    // 0.
    Enter(s, normalized * len);
}

void Animator::Enter(const AnimatorController::State* s, float time) {
    state_ = s;
    time_ = time;
    // The interval opens slightly before the entry time because Sample excludes its start:
    // entering at 0 covers (-0.000001, 0], so an event at time 0 is called.
    if (s) Sample(time - 1e-6f, time);
}

bool Animator::TryTransition() {
    const float nt = normalizedTime();
    // Transitions are tried in the order they were added, and the first that fits wins.
    for (const auto& tr : controller->transitions()) {
        if (!tr.from.empty() && (!state_ || tr.from != state_->name)) continue;
        // Without this, an any-state transition whose condition keeps holding would restart its
        // own target every frame.
        if (tr.from.empty() && state_ && tr.to == state_->name && !tr.toSelf) continue;
        if (tr.exitTime >= 0 && nt < tr.exitTime) continue;
        bool ok = true;
        for (const auto& c : tr.conditions) {
            switch (c.kind) {
                case AnimatorController::Condition::Kind::Trigger: ok = IsTriggerSet(c.parameter); break;
                case AnimatorController::Condition::Kind::Greater: ok = GetFloat(c.parameter) > c.threshold; break;
                case AnimatorController::Condition::Kind::Less: ok = GetFloat(c.parameter) < c.threshold; break;
            }
            if (!ok) break;
        }
        // A transition with neither a condition nor an exit time is never taken.
        if (!ok || (tr.conditions.empty() && tr.exitTime < 0)) continue;
        const auto* next = controller->FindState(tr.to);
        if (!next) continue;
        // Triggers are used up only once the target is known to exist, and before Enter, so a
        // trigger set again by an event of the new state's first sample is not lost.
        for (const auto& c : tr.conditions)
            if (c.kind == AnimatorController::Condition::Kind::Trigger) triggers_.erase(c.parameter);
        Enter(next, 0);
        return true;
    }
    return false;
}

void Animator::LateUpdate() {
    if (!controller) return;
    // Covers a controller that was assigned after Start had run.
    if (!state_) Enter(controller->defaultState(), 0);
    if (!state_) return;
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float before = time_;
    time_ += dt * speed * state_->speed;
    Sample(before, time_);
    TryTransition();
}

void Animator::Sample(float from, float to) {
    const Clip* clip = state_ ? state_->clip.get() : nullptr;
    if (!clip) return;
    const float len = clip->length > 0 ? clip->length : 0;
    // Where the play head is within the clip, and the events it passed on the way.
    float t = to;
    if (clip->loop && len > 0) {
        // In a loop of 2 seconds, 2.5 wraps to 0.5. fmod keeps the sign, so a head running
        // backwards at -0.5 needs the length added to land on 1.5. A clip that does not loop holds
        // its end pose instead.
        t = std::fmod(to, len);
        if (t < 0) t += len;
    } else {
        t = Clamp(to, 0, len);
    }
    // Events are called only while the head moves forward; standing still or playing backwards
    // passes none.
    if (!clip->events().empty() && to > from) {
        // Taken only when an event is due: a handle costs a look at its shared count.
        Weak<Component> self;
        for (const auto& e : clip->events()) {
            // For a loop, the floors count how often the event time has come round. With length 2
            // and an event at 0.5, moving from 1.9 to 2.6 gives floor(1.05) = 1 against floor(0.7)
            // = 0, so it is due. A step spanning several loops still calls it once.
            const bool passed = clip->loop && len > 0
                                    ? std::floor((to - e.time) / len) > std::floor((from - e.time) / len)
                                    : (e.time > from && e.time <= to);
            if (!passed) continue;
            if (!self) self = Weak<Component>(this);
            bool called = false;
            std::vector<Component*> comps;
            for (const auto& c : gameObject->components()) comps.push_back(c.get());
            // The call stands left of the || so that later components are called even after one
            // has answered.
            for (Component* c : comps) called = c->CallByName(e.operation) || called;
            if (!self) return;  // an event removed us
            if (!called)
                Log::Write("Animation event \"" + e.operation + "\" has no receiver on " + gameObject->name);
        }
    }
    // Events may have changed the hierarchy; curves and sprite swaps cannot.
    Bind(clip);
    const auto& curves = clip->curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const auto& c = curves[i];
        GameObject* o = Resolve(curveTargets_[i], c.path);
        if (!o) continue;
        const float v = c.Sample(t);
        Transform& tr = o->transform;
        switch (c.property) {
            case Clip::Property::PositionX: tr.localPosition.x = v; break;
            case Clip::Property::PositionY: tr.localPosition.y = v; break;
            case Clip::Property::Rotation: tr.localRotation = v; break;
            case Clip::Property::ScaleX: tr.localScale.x = v; break;
            case Clip::Property::ScaleY: tr.localScale.y = v; break;
            case Clip::Property::Fill:
                if (auto* im = o->GetComponent<UiImage>()) im->fillAmount = v;
                break;
            default: SetColorChannel(o, c.property, v); break;
        }
    }
    const auto& sprites = clip->sprites();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& s = sprites[i];
        GameObject* o = Resolve(spriteTargets_[i], s.path);
        // Null before the track's first key, in which case the sprite already on the object stays.
        const Sprite* const* sp = LastAtOrBefore(s.keys, t);
        if (!o || !sp) continue;
        if (auto* sr = o->GetComponent<SpriteRenderer>()) sr->sprite = *sp;
        if (auto* im = o->GetComponent<UiImage>()) im->sprite = *sp;
    }
    const auto& switches = clip->switches();
    for (size_t i = 0; i < switches.size(); ++i) {
        const auto& s = switches[i];
        const bool* on = LastAtOrBefore(s.keys, t);
        if (!on) continue;
        // Inactive children are still found: switching them on is the point. A switch may
        // change what lies below (objects woken build more), so the binding is checked
        // before each.
        Bind(clip);
        GameObject* o = Resolve(switchTargets_[i], s.path);
        if (!o) continue;
        if (s.what == Clip::Switch::Active) {
            o->SetActive(*on);
        } else {
            // Affects the colliders on this object only; those on its children need tracks of
            // their own.
            for (const auto& c : o->components())
                if (auto* col = dynamic_cast<Collider2D*>(c.get())) col->enabled = *on;
        }
    }
}

}  // namespace grim
