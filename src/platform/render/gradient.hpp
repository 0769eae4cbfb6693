#pragma once

#include <vector>

#include "platform/core/math.hpp"

namespace grim {

// A colour ramp over 0..1 (trail colours by age, particle colours by life). Keys are kept
// sorted by position; between keys the colour is interpolated linearly.
class Gradient {
public:
    struct Key {
        float t;
        Color color;
    };
    Gradient() = default;
    Gradient(Color from, Color to) : keys_{{0, from}, {1, to}} {}
    Gradient& Add(float t, Color c);
    Color Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_{{0, Color::White()}, {1, Color::White()}};
};

Color LerpColor(Color a, Color b, float t);

}  // namespace grim
