#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class Rigidbody2D;

// A nail: slower than a bullet, sticks in the zombie, boss or shield it hits and keeps
// hurting a zombie or boss with half its damage every `timeTo` seconds until it is removed.
class Nail : public Component {
  public:
    Rigidbody2D* rig = nullptr;
    int damage = 0;
    float acc = 0;
    float timeTo = 0.8f;
    Weak<GameObject> tail;  // the trail, hidden once stuck

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnDestroy() override;
    const InvokeTable& Invokables() const override;

    void Create(int dg, int accu, float timeBTW, float duration);
    void DamageEnemy();
    void DamageBoss();
    void Destroy();

    bool stuck() const { return stuck_; }

  private:
    void Stick(GameObject* carrier);
    bool stuck_ = false;
};

}  // namespace grim
