/*
 * Turns a touch point into a stick position inside the unit circle and lists the existing
 * joysticks for UiEvents::Process(), which adds them to the game axis. Steer() and Release() set
 * axis_ first, then ShowHandle() places the handle from it.
 */
#include "platform/ui/joystick.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_events.hpp"

namespace grim {

std::vector<Joystick*>& Joystick::Registry() {
    static std::vector<Joystick*> all;
    return all;
}

Joystick::Joystick() {
    raycastTarget = true;
    Registry().push_back(this);
}

Joystick::~Joystick() { std::erase(Registry(), this); }

void Joystick::Steer(Vec2 p) {
    UiFrame f;
    if (!UiEvents::FrameOf(gameObject, f)) return;
    const Vec2 lo = f.localMin(), hi = f.localMax();
    const Vec2 centre = (lo + hi) * 0.5f;
    // The floor of 1 keeps the division below finite when the width or handleRange is 0.
    const float reach = std::max(1.0f, 0.5f * (hi.x - lo.x) * handleRange);
    Vec2 v = (f.Inverse(p) - centre) / reach;
    const float len = v.Length();
    if (len > 1) v = v / len;
    // Nothing is rescaled past the dead zone: at 0.05, a length of 0.04 becomes 0 and 0.06 stays
    // 0.06.
    if (len < deadZone) v = {};
    axis_ = v;
    ShowHandle();
}

void Joystick::Release() {
    axis_ = {};
    ShowHandle();
}

void Joystick::ShowHandle() {
    GameObject* h = handle.get();
    if (!h) return;
    UiFrame f;
    if (!UiEvents::FrameOf(gameObject, f)) return;
    const float reach = 0.5f * f.size.x * handleRange;
    h->transform.localPosition.x = axis_.x * reach;
    h->transform.localPosition.y = axis_.y * reach;
}

}  // namespace grim
