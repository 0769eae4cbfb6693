#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class ZombieBase;

// The burning effect attached to a zombie or boss: hurts its carrier every `time` seconds
// for `timeToStop` seconds, then goes.
class Fire : public Component {
  public:
    float time = 1;
    float timeToStop = 4;
    int damage = 0;

    const InvokeTable& Invokables() const override;
    void Create(float timeBtwAttacks, int attackDamage, float timeD);
    // Another burning hit: the duration starts again; damage and interval stay.
    void StartOver();
    void FireAttack();
    void Destroy();

  private:
    ZombieBase* Carrier() const;
};

}  // namespace grim
