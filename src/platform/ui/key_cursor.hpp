#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

class Canvas;
class GameObject;
class UiButton;

// Keyboard play of a canvas's screens: the arrow keys (or W A S D) move a frame from button
// to button, Enter or Space presses the framed one. Only buttons a tap at their centre would
// reach take part, so whatever an open panel covers is skipped, as it is for the mouse.
// Goes on the canvas's object; a touch hides the frame until the next arrow key.
class KeyCursor : public Component {
  public:
    Color color{1, 0.84f, 0.3f, 1};
    float thickness = 5;

    void Update() override;
    UiButton* current() const { return current_.get(); }
    // The buttons a tap could press now.
    std::vector<UiButton*> Reachable() const;

  private:
    void Move(Vec2 dir);
    void Frame();
    void Hide();
    Canvas* OwnCanvas() const;

    Weak<UiButton> current_;
    Weak<GameObject> frame_;
    Vec2 last_{0, 0};
    bool shown_ = false;
};

}  // namespace grim
