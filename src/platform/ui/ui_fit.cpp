/*
 * Sizes a window each Awake and Update: Wanted() picks the on-screen scale from the player's
 * setting and the canvas's free room, and Apply() divides out the parent's scale before writing
 * the transform.
 */
#include "platform/ui/ui_fit.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_frame.hpp"

namespace grim {

namespace {
Canvas* CanvasOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}
}  // namespace

float UiFit::Wanted() const {
    const Canvas* c = CanvasOf(gameObject);
    if (!c || !c->followsUiScale || size.x <= 0 || size.y <= 0) return 1;
    // What the canvas left over of the player's scale.
    const float want = Clamp(Canvas::uiScale, 0.5f, 2) / c->uiFactor();
    if (want <= 1) return 1;
    const Vec2 room = c->size();
    // A 600 by 400 window with margin 12 on a 1280 by 720 canvas fits min(1256/600, 696/400) =
    // 1.74, so a wanted 2 becomes 1.74.
    const float fit = std::min((room.x - 2 * margin) / size.x, (room.y - 2 * margin) / size.y);
    return std::max(1.0f, std::min(want, fit));
}

void UiFit::Apply() {
    float parent = 1;
    UiFrame f;
    if (const GameObject* p = gameObject->parent(); p && UiEvents::FrameOf(p, f)) parent = f.axisScale().x;
    const float s = Wanted() / (parent > 0 ? parent : 1);
    transform->localScale = {s, s, 1};
}

}  // namespace grim
