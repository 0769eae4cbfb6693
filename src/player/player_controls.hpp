#pragma once

#include "platform/core/component.hpp"

namespace grim {

class Shooting;

// The battle's weapon controls from the keyboard or a pad, through the player's bindings
// (InputMap; by default Space or J fires, K swings the weapon, R reloads, Q presses the
// ability button). Fire is held for automatic weapons, or pressed once to start and once to
// stop when the fire mode is toggle. Running and jumping are read by the avatar.
class PlayerControls : public Component {
  public:
    void Update() override;

  private:
    Shooting* Weapon() const;
    bool firing_ = false;
};

}  // namespace grim
