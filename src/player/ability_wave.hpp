#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"

namespace grim {

// The shock wave of the ability: for a quarter of a second every zombie, boss and shield its
// ring reaches takes 2000 damage (zombies and bosses with a knock-up), each once.
class AbilityWave : public Component {
  public:
    static constexpr int kDamage = 2000;
    static constexpr int kForce = 8;
    static constexpr float kSeconds = 0.25f;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    const InvokeTable& Invokables() const override;
    void Destroy();

  private:
    std::vector<uint64_t> hit_;  // a target with several colliders is still hit once
};

}  // namespace grim
