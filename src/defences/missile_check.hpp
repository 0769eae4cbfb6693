#pragma once

#include "platform/core/component.hpp"

namespace grim {

// The missile tower's range box: a zombie or boss entering it makes the tower launch.
class MissileCheck : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace grim
