#pragma once

#include <set>

#include "platform/core/component.hpp"

namespace grim {

class GameObject;

// Made twice by a continue, at the avatar and at the totem: for a moment it deals a killing
// blow to every zombie and boss around its spot, so that the player gets up with room to
// breathe. The blow is each target's remaining life, so it kills on every map and wave, and
// the kill takes the normal death path (drop, the director's count). The kills bring no
// points (the director ignores them right after a continue).
class ContinueKiller : public Component {
public:
    float radius = 9;       // horizontal reach, world units
    float lifetime = 0.5f;  // game seconds it keeps clearing newcomers
    int force = 8;

    void Start() override;
    void FixedUpdate() override;
    const InvokeTable& Invokables() const override;
    void Destroy();

    int hits() const { return static_cast<int>(done_.size()); }

private:
    void Sweep();
    std::set<uint64_t> done_;  // each target is hit once
};

}  // namespace grim
