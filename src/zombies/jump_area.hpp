#pragma once

#include "platform/core/component.hpp"

namespace grim {

// A trigger area of a map that makes a zombie (or the jumping boss) jump, one time in
// `random`, forward by `fx` and up by `fy`.
class JumpArea : public Component {
  public:
    int fy = 600;
    int fx = 200;
    int random = 2;
    int x = 0;  // the last draw

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace grim
