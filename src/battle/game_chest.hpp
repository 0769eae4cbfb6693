#pragma once

#include "platform/core/component.hpp"

namespace grim {

class Rigidbody2D;

// A dropped chest of kind `type` (0 normal, 1 rare, 2 epic): added to the progress record
// when the avatar touches it.
class GameChest : public Component {
public:
    int type = 0;
    Rigidbody2D* rig = nullptr;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void Destroy();
    const InvokeTable& Invokables() const override;
};

}  // namespace grim
