#pragma once

#include <vector>

#include "platform/core/handle.hpp"
#include "platform/render/draw_list.hpp"

namespace grim {

class UiButton;
class UiPanel;

// The keyboard's way to the buttons on screen, run by UiEvents after the touches.
//
// Which buttons it reaches: those of the topmost modal panel while one is shown; otherwise
// those of the shown panels that take keys (UiPanel::keys) and of the canvases that do
// (Canvas::keys). Only buttons a touch at their centre would reach count, so the keyboard
// never presses what a finger could not; a button scrolled out of a list's view counts
// too, and the list scrolls to show it when it takes the highlight.
//
// Tab moves the highlight to the next of them in drawing order; the arrows move it to the
// nearest one in their direction, but only in a modal panel or on a keyboard canvas (in
// battle they steer the avatar). Enter presses the highlighted button, or with none the
// default button of the panel (UiPanel::defaultButtons): a whole tap, so held buttons act
// too. A newly shown modal panel starts from its default button. A pad does the same where
// the arrows do: its direction buttons move, the right shoulder steps as Tab does, A presses,
// B presses a window's default button; elsewhere (in battle) its Back button steps as Tab
// does and A presses the button so highlighted. While a text field has the focus the keys are the
// field's, but for Tab, which ends the typing and moves on. The highlight is drawn as a frame once a key was
// pressed, until the next touch; in battle a pad player sees it only on what Back highlighted,
// the one button its A presses there.
class UiKeyboard {
public:
    static void Process();
    static void Draw(DrawList& out);
    static void Reset();
    static void TouchSeen() { shown_ = false; }
    // While a screen waits for a key to bind, the keys are that screen's.
    static void Suspend(bool on) { suspended_ = on; }

    // The buttons the keyboard reaches now, in drawing order; the button Enter presses now
    // (the highlighted one, else the default one), or null.
    static std::vector<UiButton*> Buttons();
    static UiButton* Target();

private:
    struct Scope {
        UiPanel* modal = nullptr;
        std::vector<UiButton*> buttons;
        UiButton* fallback = nullptr;  // the default button Enter presses without a highlight
        bool arrows = false;
    };
    static Scope Gather();
    static UiButton* Fallback();
    static UiButton* Step(const Scope& s, UiButton* from, int dx, int dy);

    static Weak<UiButton> focus_;
    static Weak<UiPanel> modal_;  // the modal panel the highlight was set for
    static Weak<UiButton> fallback_;
    static bool shown_;
    static bool suspended_;
    static bool fallbackShown_;  // the frame may stand on the default button
};

}  // namespace grim
