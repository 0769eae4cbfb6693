/*
 * Does the affine arithmetic behind UI layout. Child() derives a frame from its parent's, so a
 * hierarchy is resolved by chaining it from the root down. The resulting map serves hit tests
 * through Inverse() and Contains(), and drawing through Place(). Columns (a, b) and (c, d) are the
 * images of the local x and y axes, and (tx, ty) is that of the pivot.
 */
#include "platform/ui/ui_frame.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.hpp"
#include "platform/ui/ui_rect.hpp"

namespace grim {

Vec2 UiFrame::Inverse(Vec2 p) const {
    const float det = a * d - b * c;
    // A frame squashed to no area has no inverse; this far-off point makes Contains() answer false
    // instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {1e30f, 1e30f};
    const float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det};
}

bool UiFrame::Contains(Vec2 p) const {
    const Vec2 l = Inverse(p);
    const Vec2 lo = localMin(), hi = localMax();
    return l.x >= lo.x && l.x <= hi.x && l.y >= lo.y && l.y <= hi.y;
}

Vec2 UiFrame::axisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

float UiFrame::angle() const { return std::atan2(b, a) * kRadToDeg; }

void UiFrame::Bounds(Vec2& min, Vec2& max) const {
    const Vec2 lo = localMin(), hi = localMax();
    const Vec2 pts[4] = {Apply(lo), Apply({hi.x, lo.y}), Apply(hi), Apply({lo.x, hi.y})};
    min = max = pts[0];
    for (const Vec2& p : pts) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

UiFrame UiFrame::Child(const UiRect* rect, const Transform& t) const {
    const Vec2 aMin = rect ? rect->anchorMin : Vec2{0, 0};
    const Vec2 aMax = rect ? rect->anchorMax : Vec2{1, 1};
    const Vec2 piv = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    const Vec2 delta = rect ? rect->size : Vec2{0, 0};
    const Vec2 lo = localMin();
    const Vec2 pMin{lo.x + size.x * aMin.x, lo.y + size.y * aMin.y};
    const Vec2 pMax{lo.x + size.x * aMax.x, lo.y + size.y * aMax.y};
    const Vec2 span = pMax - pMin;
    UiFrame f;
    // The size adds to the anchor span: in a parent 200 wide, anchors 0.25 and 0.75 span 100, so a
    // size of -20 gives 80. With equal anchors the span is 0 and the size stands alone.
    f.size = {std::max(0.0f, span.x + delta.x), std::max(0.0f, span.y + delta.y)};
    f.pivot = piv;
    // The pivot fraction is taken of the anchor span, not of the child's own size.
    const Vec2 at{pMin.x + span.x * piv.x + t.localPosition.x, pMin.y + span.y * piv.y + t.localPosition.y};
    const float r = t.localRotation * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    // local = T(at) * R * S, then this * local
    const float la = cs * t.localScale.x, lb = sn * t.localScale.x;
    const float lc = -sn * t.localScale.y, ld = cs * t.localScale.y;
    f.a = a * la + c * lb;
    f.b = b * la + d * lb;
    f.c = a * lc + c * ld;
    f.d = b * lc + d * ld;
    f.tx = a * at.x + c * at.y + tx;
    f.ty = b * at.x + d * at.y + ty;
    return f;
}

void UiFrame::Place(DrawList::Command& cmd, Vec2 min, Vec2 max, float scale) const {
    const Vec2 mid = Apply((min + max) * 0.5f);
    const Vec2 s = axisScale();
    // Canvas space has y up and the command y down, hence this subtraction and the negated angle
    // below.
    cmd.center = {mid.x * scale, kCanvasHeight - mid.y * scale};
    cmd.size = {(max.x - min.x) * s.x * scale, (max.y - min.y) * s.y * scale};
    const bool mirror = mirrored();
    // With a mirrored frame the x axis points the other way: undo that before the angle.
    const float ang = mirror ? std::atan2(-b, -a) * kRadToDeg : angle();
    cmd.angle = -ang;
    cmd.flipX = mirror;
}

}  // namespace grim
