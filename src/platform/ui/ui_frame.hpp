#pragma once

#include "platform/render/draw_list.hpp"
#include "platform/core/math.hpp"

namespace grim {

class UiRect;
class Transform;

// Where a laid-out UI element is: an affine map from its local space (origin at its pivot,
// reference pixels, y up) to canvas space, and its rectangle's size and pivot.
class UiFrame {
public:
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 size;
    Vec2 pivot{0, 0};

    Vec2 localMin() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    Vec2 localMax() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 Inverse(Vec2 p) const;
    bool Contains(Vec2 canvasPoint) const;
    // Lengths of the local axes in canvas space, and the rotation of the x axis (degrees,
    // counter-clockwise).
    Vec2 axisScale() const;
    float angle() const;
    bool mirrored() const { return a * d - b * c < 0; }
    // Canvas-space bounding box of the rectangle.
    void Bounds(Vec2& min, Vec2& max) const;

    // The frame of a child laid out by `rect` (null: fill this frame) and its transform.
    UiFrame Child(const UiRect* rect, const Transform& t) const;

    // Fills a command's centre, size, angle and mirroring for the local box min..max;
    // `scale` takes canvas reference pixels to screen pixels.
    void Place(DrawList::Command& cmd, Vec2 min, Vec2 max, float scale) const;
};

}  // namespace grim
