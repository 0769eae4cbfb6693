#pragma once

#include "platform/core/component.hpp"

namespace grim {

// A turret's range box: a zombie or boss entering it makes the turret attack.
class TowerCheck : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace grim
