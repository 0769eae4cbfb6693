#pragma once

#include "platform/core/component.hpp"

namespace grim {

class Rigidbody2D;

// A dropped coin: jumps out of the zombie, lies for 10 s, and is worth one coin when the
// avatar touches it.
class Coin : public Component {
public:
    Rigidbody2D* rig = nullptr;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void Destroy();
    const InvokeTable& Invokables() const override;
};

}  // namespace grim
