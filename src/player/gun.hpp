#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"

namespace grim {

// The melee hit box on the weapon. It is live only while a swing runs, turns the weapon it
// hangs from down and back, and in battle deals the weapon's melee damage to what it sweeps
// through.
class Gun : public Component {
  public:
    int dg = 0;  // melee damage of the current swing

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    // Starts a swing lasting `seconds`: the box turns on, the weapon swings down and back.
    void Swing(float seconds);
    bool swinging() const { return swingLeft_ > 0; }

  private:
    void SetBoxOn(bool on);
    float swingLeft_ = 0;
    float swingLength_ = 0;
    std::vector<uint64_t> hit_;  // each target once per swing
};

}  // namespace grim
