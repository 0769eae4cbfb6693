/*
 * Keeps a registry of the living canvases and converts between their reference pixels and the
 * logical screen. The scale is the product of the resolution match, the player's UI factor and the
 * canvas's own factor, and it is computed afresh on each call, so changed fields take effect at
 * once. Size and both conversions rest on that one scale.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_list.hpp"

namespace grim {

float Canvas::uiScale = 1;

std::vector<Canvas*>& Canvas::All() {
    static std::vector<Canvas*> all;
    return all;
}

Canvas::Canvas() {
    static uint64_t next = 0;
    sequence_ = next++;
    All().push_back(this);
}

Canvas::~Canvas() { std::erase(All(), this); }

float Canvas::scale() const {
    const float rw = referenceResolution.x > 0 ? referenceResolution.x : kCanvasWidth;
    const float rh = referenceResolution.y > 0 ? referenceResolution.y : kCanvasHeight;
    // Blending in log space keeps the scale between the two when the aspects differ.
    const float lw = std::log2(kCanvasWidth / rw), lh = std::log2(kCanvasHeight / rh);
    const float own = uiFactor() * Clamp(ownScale, 0.25f, 4);
    // A reference of 640 x 720 has ratios 2 and 1; a match of 0.5 gives 2^0.5, about 1.41.
    return own * std::exp2(Lerp(lw, lh, Clamp(matchWidthOrHeight, 0, 1)));
}

float Canvas::uiFactor() const {
    if (!followsUiScale) return 1;
    float ui = Clamp(uiScale, 0.5f, 2);
    if (ui > 1 && fitSize.x > 0 && fitSize.y > 0) {
        const float rw = referenceResolution.x > 0 ? referenceResolution.x : kCanvasWidth;
        const float rh = referenceResolution.y > 0 ? referenceResolution.y : kCanvasHeight;
        const float base = std::exp2(Lerp(std::log2(kCanvasWidth / rw), std::log2(kCanvasHeight / rh),
                                          Clamp(matchWidthOrHeight, 0, 1)));
        // The largest factor at which fitSize still fits both ways. With a base of 1, a fitSize of
        // 1024 x 600 allows min(1.25, 1.2), so a UI scale of 1.5 becomes 1.2. The floor of 1 below
        // keeps a large fitSize from shrinking the canvas.
        const float fit = std::min(kCanvasWidth / (fitSize.x * base), kCanvasHeight / (fitSize.y * base));
        ui = std::max(1.0f, std::min(ui, fit));
    }
    return ui;
}

Vec2 Canvas::size() const {
    const float s = scale();
    return {kCanvasWidth / s, kCanvasHeight / s};
}

Vec2 Canvas::ToScreen(Vec2 p) const {
    const float s = scale();
    // The y axis flips: at scale 2, (10, 20) lands on (20, 680).
    return {p.x * s, kCanvasHeight - p.y * s};
}

Vec2 Canvas::FromScreen(Vec2 q) const {
    const float s = scale();
    return {q.x / s, (kCanvasHeight - q.y) / s};
}

std::vector<Canvas*> Canvas::Ordered() {
    std::vector<Canvas*> out = All();
    std::sort(out.begin(), out.end(), [](const Canvas* x, const Canvas* y) {
        if (x->sortingOrder != y->sortingOrder) return x->sortingOrder < y->sortingOrder;
        // std::sort is not stable, so equal orders need this tie-break to keep creation order.
        return x->sequence_ < y->sequence_;
    });
    return out;
}

}  // namespace grim
