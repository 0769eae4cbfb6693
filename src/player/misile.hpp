#pragma once

#include "platform/core/handle.hpp"
#include "platform/core/scene.hpp"

namespace grim {

// The missile the missile-strike ability drops from the sky: it falls by its own body and
// blows up on the first zombie, boss, shield or ground it touches. One that falls through a
// gap in the ground goes quietly once it is well past where any ground could stop it.
class Misile : public Component {
public:
    static constexpr float kLifeSeconds = 6;

    Template exp;          // the blast
    Weak<GameObject> acc;  // the blast created
    int dg = 0;

    void Create(int damage);
    void OnCollisionEnter2D(const Collision2D& c) override;
    const InvokeTable& Invokables() const override;
    void Destroy();
};

}  // namespace grim
