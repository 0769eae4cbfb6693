#pragma once

#include "platform/core/handle.hpp"
#include "platform/core/scene.hpp"

namespace grim {

// The missile the missile-strike ability drops from the sky: it falls by its own body and
// blows up on the first zombie, boss, shield or ground it touches.
class Misile : public Component {
public:
    Template exp;          // the blast
    Weak<GameObject> acc;  // the blast created
    int dg = 0;

    void Create(int damage);
    void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace grim
