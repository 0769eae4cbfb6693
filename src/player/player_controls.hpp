#pragma once

#include "platform/core/component.hpp"

namespace grim {

class Shooting;

// The battle's weapon controls from the keyboard: Space or J fires (held for automatic
// weapons), K swings the weapon, R reloads, Q presses the ability button. Running and jumping
// are read by the avatar.
class PlayerControls : public Component {
  public:
    void Update() override;

  private:
    Shooting* Weapon() const;
    bool firing_ = false;
};

}  // namespace grim
