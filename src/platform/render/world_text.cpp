/*
 * Queues one Text command at the object's world position. The letter height follows the vertical
 * scale only: fontSize 0.5 at scale 1 and 100 pixels per unit gives 50 pixels.
 */
#include "platform/render/world_text.hpp"

#include <cmath>

#include "platform/core/transform.hpp"

namespace grim {

void WorldText::Emit(DrawList& out, const Camera::View& view) const {
    if (text.empty() || color.a <= 0) return;
    const Transform::Pose pose = transform->worldPose();
    const float px = fontSize * std::fabs(pose.scale.y) * view.pixelsPerUnit();
    // Text under one pixel high is skipped.
    if (px < 1) return;
    DrawList::Command& c = out.Add(DrawList::Command::Kind::Text);
    c.text = out.AddText(text);
    c.center = view.WorldToCanvas(pose.position);
    c.fontPx = px;
    c.align = alignment;
    c.valign = TextVAlign::Middle;
    c.angle = -pose.rotation;
    c.color = color;
    c.bold = bold;
}

}  // namespace grim
