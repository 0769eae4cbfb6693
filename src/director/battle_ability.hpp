#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

// What the director asks of the special ability's button, which lives in the folder above:
// count one more wave end towards the recharge. The button takes `current` when it is made.
class BattleAbility : public Component {
  public:
    static GlobalInstance<BattleAbility> current;

    virtual void StartSetAbility() = 0;
};

}  // namespace grim
