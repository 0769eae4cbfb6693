#pragma once

#include "platform/core/handle.hpp"
#include "platform/ui/ui_element.hpp"

namespace grim {

class GameObject;

// A scroll view: its own rectangle is the viewport, which clips what it shows; `content`
// (an element below it) moves when the view is dragged or the wheel turns over it, and
// stays within reach: a content taller than the viewport cannot leave a gap at either end,
// a shorter one keeps to the top (left, when scrolling sideways). A drag that starts on a
// button inside the view scrolls and cancels the button's press.
class UiScrollView : public UiElement {
public:
    UiScrollView() { raycastTarget = true; }

    Weak<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    bool clip = true;
    float wheelStep = 60;  // reference pixels per wheel step

    void SetContent(GameObject* c) { content = c; }
    // Moves the content by a canvas-space delta, then keeps it within reach.
    void ScrollBy(Vec2 delta);
    void Wheel(float steps);
    // 0..1 on each axis: x 0 at the left end, y 1 at the top (as scroll bars read).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);

    bool HandlesTouches() const override { return true; }
    void OnTouchDown(Vec2 p) override { last_ = p; }
    void OnTouchMove(Vec2 p) override;

private:
    bool Measure(Vec2& viewMin, Vec2& viewMax, Vec2& contentMin, Vec2& contentMax) const;
    void MoveContent(Vec2 delta);
    Vec2 last_;
};

}  // namespace grim
