#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;
class SpriteRenderer;

// The totem: takes the zombies' hits (objects tagged "EnemyAttack"), at most one per 0.5 s,
// and tells the director.
class Defend : public Component {
public:
    bool receiveDamage = true;
    // The chosen totem's picture in the sprite catalogue ("Totem#n").
    std::string sprite;
    Weak<SpriteRenderer> sr;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    const InvokeTable& Invokables() const override;

    // "ReceiveDamage": the totem can be hit again.
    void ReceiveDamage();

private:
    void Hit(const GameObject* other);
};

}  // namespace grim
