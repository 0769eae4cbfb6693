/*
 * Pairs a ground overlap test with the vertical speed remembered from the previous call.
 */
#include "player/ground_sense.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/physics/physics_world.hpp"

namespace grim {

GroundSense::Reading GroundSense::Look(Scene& s, Vec2 feet, float radius, uint32_t mask, float vy) {
    Reading r;
    r.grounded = s.physics().OverlapCircle(feet, radius, mask) != nullptr;
    r.hardLanding = r.grounded && std::min(vy, lastVy_) < kHardLanding;
    // Zeroed so one fall counts once: -20 airborne, then 0 grounded, is hard; the next look is
    // not.
    lastVy_ = r.grounded ? 0 : vy;
    return r;
}

}  // namespace grim
