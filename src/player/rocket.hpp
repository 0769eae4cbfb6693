#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/scene.hpp"

namespace grim {

class Rigidbody2D;

// The Bazooka's rocket: flies level where the avatar faces and blasts on the first
// zombie, boss, shield or ground it touches.
class Rocket : public Component {
  public:
    int damage = 50;
    int speed = -15;
    int level = 0;  // blast size
    int type = 1;   // rocket level: above 1 the blast burns
    Template explosion;
    Weak<GameObject> exController;  // the blast created
    Rigidbody2D* rig = nullptr;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    const InvokeTable& Invokables() const override;

    void Create(int dg, int lev, float direction, int tp);
    void Destroy();

  private:
    // Makes the blast; `burning` lets a rocket of level 2 and more set it alight.
    void Blast(bool burning);
};

}  // namespace grim
