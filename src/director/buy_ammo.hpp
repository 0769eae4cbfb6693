#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class Collider2D;
class GameObject;
class WorldText;

// The ammunition box of a battle map: during a wave, the avatar standing at it is offered a
// refill of the current weapon's reserve, bought by touching the box.
class BuyAmmo : public Component {
public:
    Weak<WorldText> ammoCost;  // the price
    Weak<WorldText> ammoT;     // the label
    Weak<GameObject> obj;      // the price tag over the box
    int ammoC = 0;             // the price offered
    Weak<Collider2D> bc;

    static constexpr float kSwitchPause = 0.4f;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnMouseDown() override;
    const InvokeTable& Invokables() const override;

    // The slot changed: the offer is withdrawn, and the box looks again after a moment so
    // that the new slot's price is offered.
    void ChangeWeapon();
    void ColliderOn();

private:
    bool TagShown() const;
    void Offer();
    int avatarInside_ = 0;
};

}  // namespace grim
