#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace grim {

// Layout of a UI element inside its parent, in canvas reference pixels with y up. The
// anchors pick a point (or, when apart, a stretch) of the parent's rectangle; the
// element's pivot sits at that point plus its transform's local position (the anchored
// position); its size is the anchors' span plus `size`. An object under a canvas without
// a UiRect fills its parent.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent, inset by `margin` on every side.
    void Stretch(float margin = 0);

    // Pivot position in canvas space and the laid-out size, from the current layout.
    Vec2 canvasPosition() const;
    Vec2 rectSize() const;
    // Moves the element so that its pivot lands on a canvas-space point (lining up
    // elements with different parents).
    void SetCanvasPosition(Vec2 p);
};

}  // namespace grim
