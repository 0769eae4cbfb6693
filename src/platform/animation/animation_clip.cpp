/*
 * Builds an animation clip key by key and reads its curves back. Each builder call looks up the
 * track for its path, and for its property or switch kind where there is one, creates the track on
 * first use, and puts the key in time order, so keys may be given in any order. The calls return
 * the clip itself for chaining. Sampling relies on the sorted keys for its binary search.
 */
#include "platform/animation/animation_clip.hpp"

#include <algorithm>

#include "platform/core/math.hpp"

namespace grim {

namespace {
// Inserts or replaces the key at `time`, keeping the keys sorted.
template <class V>
void PutKey(std::vector<std::pair<float, V>>& keys, float time, V value) {
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const std::pair<float, V>& k, float t) { return k.first < t; });
    // Times are compared exactly: a second key at 1.0 replaces the first, while one at 1.001
    // becomes a key of its own.
    if (it != keys.end() && it->first == time)
        it->second = value;
    else
        keys.insert(it, {time, value});
}
}  // namespace

float AnimationClip::Curve::Sample(float t) const {
    if (keys.empty()) return 0;
    // Outside the keyed range the end values hold. These two returns also ensure that the search
    // below lands strictly between two keys, so both hi and hi - 1 exist.
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const std::pair<float, float>& k) { return v < k.first; });
    auto lo = hi - 1;
    const float span = hi->first - lo->first;
    // Keys (1, 10) and (3, 20) sampled at 1.5 give a fraction of 0.5 / 2 = 0.25 and so 12.5.
    return Lerp(lo->second, hi->second, span > 0 ? (t - lo->first) / span : 1);
}

AnimationClip& AnimationClip::Key(const std::string& path, Property p, float time, float value) {
    auto it = std::find_if(curves_.begin(), curves_.end(),
                           [&](const Curve& c) { return c.path == path && c.property == p; });
    if (it == curves_.end()) it = curves_.insert(curves_.end(), Curve{path, p, {}});
    PutKey(it->keys, time, value);
    return *this;
}

AnimationClip& AnimationClip::SpriteAt(const std::string& path, float time, const Sprite* s) {
    auto it = std::find_if(sprites_.begin(), sprites_.end(), [&](const SpriteTrack& t) { return t.path == path; });
    if (it == sprites_.end()) it = sprites_.insert(sprites_.end(), SpriteTrack{path, {}});
    PutKey(it->keys, time, s);
    return *this;
}

AnimationClip& AnimationClip::AddSwitch(const std::string& path, Switch what, float time, bool on) {
    auto it = std::find_if(switches_.begin(), switches_.end(),
                           [&](const SwitchTrack& t) { return t.path == path && t.what == what; });
    if (it == switches_.end()) it = switches_.insert(switches_.end(), SwitchTrack{path, what, {}});
    PutKey(it->keys, time, on);
    return *this;
}

AnimationClip& AnimationClip::ActiveAt(const std::string& path, float time, bool on) {
    return AddSwitch(path, Switch::Active, time, on);
}

AnimationClip& AnimationClip::ColliderAt(const std::string& path, float time, bool on) {
    return AddSwitch(path, Switch::Collider, time, on);
}

AnimationClip& AnimationClip::EventAt(float time, const std::string& operation) {
    // Events at the same time are all kept, in the order they were added, because upper_bound
    // inserts after equals.
    events_.insert(std::upper_bound(events_.begin(), events_.end(), time,
                                    [](float t, const Event& e) { return t < e.time; }),
                   Event{time, operation});
    return *this;
}

}  // namespace grim
