/*
 * Turns touches, or direct calls, into press, release and click listeners. pressed_ links
 * OnTouchDown() to the later up or cancel and is changed before listeners run, so they read the
 * new state from isPressed(). Between lists a life token is checked, since a listener may destroy
 * the button.
 */
#include "platform/ui/ui_button.hpp"

#include "platform/core/handle.hpp"

namespace grim {

void UiButton::Fire(const std::vector<std::function<void()>>& listeners) {
    // A listener may change the list or remove the button: run a copy, stop if it died.
    const auto copy = listeners;
    const auto life = LifeToken();
    for (const auto& fn : copy) {
        if (life.expired()) return;
        if (fn) fn();
    }
}

void UiButton::Click() {
    if (interactable) Fire(onClick);
}

void UiButton::Activate() {
    if (!interactable) return;
    const auto life = LifeToken();
    Fire(onPress);
    if (!life.expired()) Fire(onRelease);
    if (!life.expired() && interactable) Fire(onClick);
}

void UiButton::OnTouchDown(Vec2) {
    if (!interactable) return;
    pressed_ = true;
    Fire(onPress);
}

void UiButton::OnTouchUp(Vec2, bool inside) {
    // Tests pressed_ and not interactable, so a button disabled while held still fires onRelease,
    // but no click.
    if (!pressed_) return;
    pressed_ = false;
    const auto life = LifeToken();
    Fire(onRelease);
    if (!life.expired() && inside && interactable) Fire(onClick);
}

void UiButton::OnTouchCancel() {
    if (!pressed_) return;
    pressed_ = false;
    Fire(onRelease);
}

Color UiButton::Tint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace grim
