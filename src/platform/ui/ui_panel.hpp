#pragma once

#include <vector>

#include "platform/core/handle.hpp"
#include "platform/ui/ui_element.hpp"

namespace grim {

class UiButton;

// A panel: a group of widgets shown or hidden together. While shown it blocks touches
// over its whole rectangle, so nothing behind it (buttons, the world) is pressed.
//
// A modal panel (a window with its backdrop) takes the whole screen while it is shown:
// touches anywhere go to its own widgets or nowhere, never to anything of any canvas
// outside it, and it is drawn above every canvas, so what it covers lies dimmed under its
// backdrop. Only the topmost shown modal panel counts (UiEvents::TopModal).
//
// The keyboard works the buttons of the topmost modal panel, or else of the shown panels
// that take keys (`keys`): Tab and, in a modal panel, the arrows move the highlight, Enter
// presses the highlighted button or, with none, the panel's default button: the first of
// `defaultButtons` that is on screen (UiKeyboard).
class UiPanel : public UiElement {
public:
    UiPanel() { raycastTarget = true; }

    bool modal = false;
    bool keys = false;
    std::vector<Weak<UiButton>> defaultButtons;

    void Show();
    void Hide();
    void SetShown(bool on);
    bool shown() const;
};

}  // namespace grim
