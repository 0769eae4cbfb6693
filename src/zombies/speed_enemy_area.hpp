#pragma once

#include "platform/core/component.hpp"

namespace grim {

// A trigger area of a map (tagged "Fast") that speeds up the zombies and bosses entering it
// by `speedPlus` until they leave it.
class SpeedEnemyArea : public Component {
  public:
    float speedPlus = 1;

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace grim
