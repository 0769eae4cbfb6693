#pragma once

#include "platform/core/component.hpp"

namespace grim {

class Rigidbody2D;

// A spent shell casing: thrown out of the weapon spinning, gone after 1.5 s.
class Bul : public Component {
  public:
    Rigidbody2D* rig = nullptr;

    void Start() override;
    const InvokeTable& Invokables() const override;
    void Destroy();
};

}  // namespace grim
