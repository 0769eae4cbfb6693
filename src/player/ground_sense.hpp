#pragma once

#include <cstdint>

#include "platform/core/math.hpp"

namespace grim {

class Scene;

// What an avatar's feet tell it each time it looks: whether they stand on ground, and
// whether it just came down hard (faster than 15 units a second). The ground stops the body
// within the step that reaches it, so the speed of the fall is the one seen a look earlier.
class GroundSense {
  public:
    static constexpr float kHardLanding = -15;

    struct Reading {
        bool grounded = false;
        bool hardLanding = false;
    };
    Reading Look(Scene& scene, Vec2 feet, float radius, uint32_t groundMask, float vy);

  private:
    float lastVy_ = 0;
};

}  // namespace grim
