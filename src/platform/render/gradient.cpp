/*
 * Evaluates a colour ramp by finding the first key at or after t and blending from the key before
 * it. Outside the keys the nearest end colour holds, and with no keys the result is white.
 */
#include "platform/render/gradient.hpp"

#include <algorithm>

namespace grim {

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Gradient& Gradient::Add(float t, Color c) {
    t = Clamp(t, 0, 1);
    // An equal position replaces the colour, so Add(0, c) overrides the starting key instead of
    // doubling it.
    auto it = std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.t == t; });
    if (it != keys_.end()) {
        it->color = c;
        return *this;
    }
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), t,
                                  [](float v, const Key& k) { return v < k.t; }),
                 Key{t, c});
    return *this;
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().t) return keys_.front().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
        if (t <= keys_[i].t) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            const float span = b.t - a.t;
            // Keys at 0 and 0.5 with t = 0.2 blend at 0.4.
            return LerpColor(a.color, b.color, span > 0 ? (t - a.t) / span : 1);
        }
    }
    return keys_.back().color;
}

}  // namespace grim
