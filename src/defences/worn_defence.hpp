#pragma once

#include "defences/defence.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;

// A defence that wears down and is repaired by the player: it shows a fix prompt with the
// repair price while the avatar stands at it damaged, and a touch on it then repairs it.
class WornDefence : public Defence {
public:
    int life = 0;
    int startLife = 0;
    Weak<GameObject> fix;  // the fix prompt: price text, label on its second child
    bool canFix = false;
    float barSize = 0;         // full width of the life bar at the current level
    Weak<GameObject> lifeBar;  // its x scale is its width
    int fixPrice = 0;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnMouseDown() override;
    const InvokeTable& Invokables() const override;

    // Repairs to full life for `cost` battle points; ignored without the points or while
    // the game is paused.
    virtual void Fix(int cost) = 0;
    void FixOff();

protected:
    // A collider other than the avatar started overlapping the defence's own trigger.
    virtual void Struck(Collider2D* other) = 0;
    void OfferFix();
    // Wear: x life, and the life bar x / startLife of its full width shorter (but it never
    // reaches zero width).
    void Wear(int x);
    void ShrinkBar(float by);
    float BarWidth() const;
    // The part of a repair every defence shares; false when it was refused.
    bool Repair(int cost, float barHeight);
    void SetBarScale(float width, float height);
};

}  // namespace grim
