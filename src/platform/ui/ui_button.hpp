#pragma once

#include <functional>
#include <vector>

#include "platform/ui/ui_element.hpp"

namespace grim {

// A button: pressed when a touch begins on it, clicked when that touch ends still on it.
// A button that is not interactable swallows touches and does nothing. Holding (the fire
// button) reads isPressed() or listens to onPress and onRelease.
class UiButton : public UiElement {
public:
    UiButton() { raycastTarget = true; }

    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void()>> onPress;
    std::vector<std::function<void()>> onRelease;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    bool isPressed() const { return pressed_; }
    // Runs the click listeners as a tap would (the bot, tests); ignored when not
    // interactable.
    void Click();
    // A whole tap from the keyboard: press, release and click listeners in turn, so held
    // buttons (jump, fire) act as well; ignored when not interactable.
    void Activate();

    bool HandlesTouches() const override { return true; }
    void OnTouchDown(Vec2 p) override;
    void OnTouchUp(Vec2 p, bool inside) override;
    void OnTouchCancel() override;
    Color Tint() const override;
    void OnDestroy() override { pressed_ = false; }

private:
    void Fire(const std::vector<std::function<void()>>& listeners);
    bool pressed_ = false;
};

}  // namespace grim
