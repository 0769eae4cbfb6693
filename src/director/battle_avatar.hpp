#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

// What the director asks of the player's avatar, which lives in the folder above: fall at
// the game over, get up again after a continue, and where it stands. The avatar takes
// `current` when it becomes the one instance.
class BattleAvatar : public Component {
  public:
    static GlobalInstance<BattleAvatar> current;

    virtual void Dead() = 0;
    virtual void Again() = 0;
    virtual Vec3 GetPos() const = 0;
};

}  // namespace grim
