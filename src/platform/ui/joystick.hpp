#pragma once

#include <vector>

#include "platform/core/handle.hpp"
#include "platform/ui/ui_element.hpp"

namespace grim {

class GameObject;

// The on-screen joystick. A touch that begins on its rectangle steers it until it ends;
// the axis is the touch's offset from the centre over the stick's reach (half the width
// times handleRange), clamped to the unit circle. `handle` (a child) is moved to show it.
// The keyboard's arrows and A/D feed the same game axis (Input::horizontal).
class Joystick : public UiElement {
public:
    Joystick();
    ~Joystick() override;

    Weak<GameObject> handle;
    float handleRange = 1;
    float deadZone = 0.05f;

    float Horizontal() const { return axis_.x; }
    Vec2 axis() const { return axis_; }

    bool HandlesTouches() const override { return true; }
    void OnTouchDown(Vec2 p) override { Steer(p); }
    void OnTouchMove(Vec2 p) override { Steer(p); }
    void OnTouchUp(Vec2, bool) override { Release(); }
    void OnTouchCancel() override { Release(); }
    void OnDestroy() override { axis_ = {}; }

    static const std::vector<Joystick*>& All() { return Registry(); }

private:
    static std::vector<Joystick*>& Registry();
    void Steer(Vec2 canvasPoint);
    void Release();
    void ShowHandle();
    Vec2 axis_;
};

}  // namespace grim
