/*
 * Scrolls by moving the content object's local position under a fixed viewport. Drags, wheel steps
 * and normalized positions all become a canvas-space delta for ScrollBy, which measures both
 * rectangles, corrects the delta at the edges and hands it to MoveContent. Nothing moves when the
 * content or a needed frame is missing.
 */
#include "platform/ui/ui_scroll_view.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_events.hpp"

namespace grim {

bool UiScrollView::Measure(Vec2& vMin, Vec2& vMax, Vec2& cMin, Vec2& cMax) const {
    GameObject* c = content.get();
    if (!c) return false;
    UiFrame view, cont;
    if (!UiEvents::FrameOf(gameObject, view) || !UiEvents::FrameOf(c, cont)) return false;
    view.Bounds(vMin, vMax);
    cont.Bounds(cMin, cMax);
    return true;
}

void UiScrollView::MoveContent(Vec2 delta) {
    GameObject* c = content.get();
    if (!c || (delta.x == 0 && delta.y == 0)) return;
    UiFrame parent;
    GameObject* p = c->parent();
    if (!p || !UiEvents::FrameOf(p, parent)) return;
    // Canvas-space delta into the content's parent space.
    const Vec2 local = parent.Inverse(Vec2{parent.tx, parent.ty} + delta);
    c->transform.localPosition.x += local.x;
    c->transform.localPosition.y += local.y;
}

void UiScrollView::ScrollBy(Vec2 delta) {
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 vMin, vMax, cMin, cMax;
    if (!Measure(vMin, vMax, cMin, cMax)) return;
    // The bounds are shifted before anything moves, so the correction and the delta reach the
    // content as one step.
    cMin += delta;
    cMax += delta;
    Vec2 fix;
    if (horizontal) {
        if (cMax.x - cMin.x <= vMax.x - vMin.x) fix.x = vMin.x - cMin.x;  // keep to the left
        else if (cMin.x > vMin.x) fix.x = vMin.x - cMin.x;
        else if (cMax.x < vMax.x) fix.x = vMax.x - cMax.x;
    }
    if (vertical) {
        if (cMax.y - cMin.y <= vMax.y - vMin.y) fix.y = vMax.y - cMax.y;  // keep to the top
        else if (cMax.y < vMax.y) fix.y = vMax.y - cMax.y;
        else if (cMin.y > vMin.y) fix.y = vMin.y - cMin.y;
    }
    MoveContent(delta + fix);
}

// With y up, a positive step moves the content down: one step at the default wheelStep is a delta
// of -60.
void UiScrollView::Wheel(float steps) { ScrollBy({0, -steps * wheelStep}); }

void UiScrollView::OnTouchMove(Vec2 p) {
    // Each move applies just the change since the previous point; OnTouchDown sets the first one,
    // so a new drag does not jump.
    ScrollBy(p - last_);
    last_ = p;
}

Vec2 UiScrollView::normalizedPosition() const {
    Vec2 vMin, vMax, cMin, cMax;
    if (!Measure(vMin, vMax, cMin, cMax)) return {0, 1};
    const float rx = (cMax.x - cMin.x) - (vMax.x - vMin.x);
    const float ry = (cMax.y - cMin.y) - (vMax.y - vMin.y);
    // With a viewport from 0 to 100 and content from -50 to 250, rx is 200 and x is 50 / 200 =
    // 0.25. Content that fits reads as 0 and 1, which also avoids dividing by zero.
    return {rx > 0 ? Clamp((vMin.x - cMin.x) / rx, 0, 1) : 0,
            ry > 0 ? Clamp((vMin.y - cMin.y) / ry, 0, 1) : 1};
}

void UiScrollView::SetNormalizedPosition(Vec2 n) {
    Vec2 vMin, vMax, cMin, cMax;
    if (!Measure(vMin, vMax, cMin, cMax)) return;
    const float rx = (cMax.x - cMin.x) - (vMax.x - vMin.x);
    const float ry = (cMax.y - cMin.y) - (vMax.y - vMin.y);
    Vec2 delta;
    // Solves the getter's formula for the content's minimum; the difference from the present
    // minimum is the delta.
    if (horizontal && rx > 0) delta.x = (vMin.x - Clamp(n.x, 0, 1) * rx) - cMin.x;
    if (vertical && ry > 0) delta.y = (vMin.y - Clamp(n.y, 0, 1) * ry) - cMin.y;
    ScrollBy(delta);
}

}  // namespace grim
