/*
 * Turns a sprite and its object's world pose into one Sprite command in canvas pixels. Nothing is
 * added when the sprite is null, fully transparent, tiny or outside the canvas. Size comes from
 * the absolute scale, so mirroring travels only in the flip flags.
 */
#include "platform/render/sprite_renderer.hpp"

#include <cmath>

#include "platform/core/transform.hpp"

namespace grim {

void SpriteRenderer::Emit(DrawList& out, const Camera::View& view) const {
    if (!sprite || color.a <= 0) return;
    const Transform::Pose pose = transform->worldPose();
    const float ppu = view.pixelsPerUnit();
    const Vec2 world = sprite->worldSize();
    const Vec2 size{world.x * std::fabs(pose.scale.x) * ppu, world.y * std::fabs(pose.scale.y) * ppu};
    if (size.x < 0.01f || size.y < 0.01f) return;
    // A flip and a negative scale cancel out: flipX with scale.x = -1 gives fx = false.
    const bool fx = flipX != (pose.scale.x < 0);
    const bool fy = flipY != (pose.scale.y < 0);
    // The pivot sits on the object's position; the picture's centre is offset from it.
    Vec2 offset{(0.5f - sprite->pivot.x) * world.x * pose.scale.x,
                (0.5f - sprite->pivot.y) * world.y * pose.scale.y};
    // The offset already carries the scale's sign, so only the flag is applied here. With pivot.x
    // 0, width 2 and scale -1 it is -1, and flipX makes it 1.
    if (flipX) offset.x = -offset.x;
    if (flipY) offset.y = -offset.y;
    const Vec2 centerWorld = pose.position + offset.Rotated(pose.rotation);
    const Vec2 center = view.WorldToCanvas(centerWorld);
    // Cheap culling against the canvas with the picture's bounding circle.
    const float r = 0.5f * std::sqrt(size.x * size.x + size.y * size.y);
    if (center.x + r < 0 || center.x - r > kCanvasWidth || center.y + r < 0 ||
        center.y - r > kCanvasHeight)
        return;
    DrawList::Command& c = out.Add(DrawList::Command::Kind::Sprite);
    c.sprite = sprite;
    c.center = center;
    c.size = size;
    c.angle = -pose.rotation;
    c.flipX = fx;
    c.flipY = fy;
    c.color = color;
}

}  // namespace grim
