#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace grim {

// A window that takes the player's UI scale beyond what its canvas could (a canvas whose
// layout fills the screen keeps it whole: Canvas::fitSize), as far as the window still fits
// on the screen with a margin; never smaller than its own size on that account. It scales
// its own object about its pivot, whatever its parents' scale, so a window over a window
// reaches the same size as if it stood alone.
class UiFit : public Component {
public:
    Vec2 size;           // the window's own size, reference pixels
    float margin = 12;   // kept free on each side of the screen

    void Awake() override { Apply(); }
    void Update() override { Apply(); }
    // The scale the window should have on screen now (1: its own size).
    float Wanted() const;
    void Apply();
};

}  // namespace grim
