#pragma once

#include "platform/core/component.hpp"
#include "platform/core/scene.hpp"

namespace grim {

// A race target: the swinging weapon (a collider tagged "Gun") knocks it down. It tells the
// race controller, leaves a burst behind and removes itself.
class Diana : public Component {
  public:
    Template particle;  // the burst when hit

    void OnTriggerEnter2D(Collider2D* other) override;

    bool hit() const { return hit_; }

  private:
    bool hit_ = false;  // one knock counts, also when the box touches twice in a step
};

}  // namespace grim
