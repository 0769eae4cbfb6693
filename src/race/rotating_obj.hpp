#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class Animator;

// A decoration along a race course that spins when anything brushes past it.
class RotatingObj : public Component {
  public:
    Weak<Animator> anim;  // trigger "Rotate"

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace grim
