#pragma once

#include "platform/core/component.hpp"

namespace grim {

// A background layer that moves with the camera by `follow` (1: glued to the view, as the
// sky; 0: fixed in the world) so that farther layers seem to move slower.
class Parallax : public Component {
public:
    float follow = 0.5f;
    float followY = 0;  // the same upwards
    float baseX = 0, baseY = 0;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace grim
