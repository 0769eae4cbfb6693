// Room ui: the canvas and its widgets, their builder, touches, the on-screen joystick and the keys.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace grim {

// A screen-space canvas: the root of a UI tree. Its children are laid out in reference
// pixels (y up, origin at the bottom-left corner) and scaled to the 1280 x 720 logical
// canvas: matching height (1), width (0) or a blend in between. Canvases draw above the
// world, in sortingOrder, later ones on top.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 1;
    int sortingOrder = 0;
    // Every button of the canvas can be reached from the keyboard (screens whose arrow keys
    // steer nothing else, such as the menu); see UiKeyboard.
    bool keys = false;
    // Drawn above the topmost modal panel too: messages that must show over any window
    // (they should take no touches, which the modal panel keeps).
    bool overModals = false;
    // Grows and shrinks with the player's UI scale (the battle's controls and counters, the
    // menu and its screens).
    bool followsUiScale = false;
    static float uiScale;  // 1: the widgets' own size
    // The reference size the canvas's layout needs (0: none): it grows with the UI scale only
    // as far as that still fits the screen, so a layout made to fill the screen stays whole;
    // the windows over it grow further (UiFit). It shrinks freely.
    Vec2 fitSize{0, 0};
    // The UI scale in effect on this canvas (1 where it does not follow it).
    float uiFactor() const;
    // This canvas's own factor on top (the on-screen controls' size setting).
    float ownScale = 1;

    float scale() const;  // reference pixels to logical canvas pixels
    Vec2 size() const;    // the canvas in reference pixels
    Vec2 ToScreen(Vec2 p) const;
    Vec2 FromScreen(Vec2 screen) const;

    uint64_t sequence() const { return sequence_; }
    // Every canvas, in drawing order (sortingOrder, then creation).
    static std::vector<Canvas*> Ordered();

private:
    static std::vector<Canvas*>& All();
    uint64_t sequence_;
};

}  // namespace grim
