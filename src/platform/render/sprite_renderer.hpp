#pragma once

#include "platform/render/renderer.hpp"
#include "platform/render/sprite.hpp"

namespace grim {

// Draws a sprite at its object's pose: tinted by `color` (alpha included), flipped, at the
// object's world rotation and scale. A negative scale mirrors the picture too.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s, int order = 0) : sprite(s) { sortingOrder = order; }

    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Emit(DrawList& out, const Camera::View& view) const override;
};

}  // namespace grim
