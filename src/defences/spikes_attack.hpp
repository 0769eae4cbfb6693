#pragma once

#include "platform/core/component.hpp"

namespace grim {

// The spikes' damage area: the spikes' animation switches it on and off, and every zombie
// or boss it finds is slowed, then hurt, with the numbers of the Spikes it belongs to.
class SpikesAttack : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace grim
