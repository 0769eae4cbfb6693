#pragma once

#include "platform/ui/ui_element.hpp"

namespace grim {

// A panel: a group of widgets shown or hidden together. While shown it blocks touches
// over its whole rectangle, so nothing behind it (buttons, the world) is pressed.
class UiPanel : public UiElement {
public:
    UiPanel() { raycastTarget = true; }

    void Show();
    void Hide();
    void SetShown(bool on);
    bool shown() const;
};

}  // namespace grim
