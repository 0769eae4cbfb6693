/*
 * Lays out a UI element: the setters write anchors, size and local position, while the
 * canvas-space getters ask UiEvents for the computed frame and fall back to zero or the stored
 * size when there is none.
 */
#include "platform/ui/ui_rect.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_events.hpp"

namespace grim {

Vec2 UiRect::anchoredPosition() const { return transform->localPosition.xy(); }

void UiRect::SetAnchoredPosition(Vec2 p) {
    transform->localPosition.x = p.x;
    transform->localPosition.y = p.y;
}

void UiRect::Stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // The size adds to the anchors' span, so a margin of 10 stores -20 and a 300-wide parent
    // leaves 280.
    size = {-2 * margin, -2 * margin};
    SetAnchoredPosition({0, 0});
}

Vec2 UiRect::canvasPosition() const {
    UiFrame f;
    return UiEvents::FrameOf(gameObject, f) ? Vec2{f.tx, f.ty} : Vec2{};
}

Vec2 UiRect::rectSize() const {
    UiFrame f;
    return UiEvents::FrameOf(gameObject, f) ? f.size : size;
}

void UiRect::SetCanvasPosition(Vec2 p) {
    UiFrame self, parent;
    GameObject* up = gameObject->parent();
    if (!up || !UiEvents::FrameOf(gameObject, self) || !UiEvents::FrameOf(up, parent)) return;
    // The canvas-space move, expressed in the parent's space.
    const Vec2 delta = p - Vec2{self.tx, self.ty};
    // Inverse takes a point, so the offset is first added to the parent's origin.
    const Vec2 local = parent.Inverse(Vec2{parent.tx, parent.ty} + delta);
    SetAnchoredPosition(anchoredPosition() + local);
}

}  // namespace grim
