#pragma once

#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/ui_frame.hpp"

namespace grim {

class Canvas;
class GameObject;
class UiElement;
class UiInputField;
class UiPanel;
struct Touch;

// Routes the frame's input snapshot through the UI and draws the canvases.
//
// A touch that begins over a blocking element (image, panel, button, ...) is the UI's:
// it goes to the nearest element up the hierarchy that handles touches and stays with it
// until it ends; it never reaches the world. A touch that begins over no element becomes
// a world touch (OnMouseDown on the topmost collider under it). Several touches are
// routed independently (joystick and fire button together). The game axis
// Input::horizontal is the sum of the joysticks and the keyboard (arrows, A/D), written
// while any of them is in use or has just been let go, so a bot or test that writes the
// axis directly keeps it while the devices rest.
//
// While a modal panel is shown (the topmost one, UiPanel::modal) it alone takes touches and
// it is drawn after every canvas. The keyboard's part (Tab, arrows, Enter on buttons) is
// UiKeyboard's, run after the touches.
class UiEvents {
public:
    static void Process();
    static void Draw(DrawList& out);

    // The topmost blocking element's object under a canvas pixel, or null.
    static GameObject* HitTest(Vec2 screen);
    // The element a touch beginning at a canvas pixel goes to (null: none, or the world's).
    static UiElement* HandlerAt(Vec2 screen);
    // The topmost shown modal panel, or null.
    static UiPanel* TopModal();
    // Whether `o` lies in `root`'s subtree (or is it).
    static bool Within(const GameObject* o, const GameObject* root);
    // The canvas-space frame of a UI object (false when it is under no active canvas).
    static bool FrameOf(const GameObject* obj, UiFrame& out, Canvas** canvas = nullptr);
    // The canvas pixel at the centre of a UI object's rectangle (false as for FrameOf).
    static bool CentreOf(const GameObject* obj, Vec2& screen);

    static float KeyboardAxis();
    static UiInputField* focused() { return focused_.get(); }
    static void SetFocus(UiInputField* field);
    // Forgets touches in progress and the keyboard focus (scene loads, tests).
    static void Reset();

    static constexpr float kDragThreshold = 12;  // reference pixels before a drag scrolls

private:
    struct Capture {
        int touch;
        Weak<UiElement> element;
        Vec2 start;  // canvas space
    };
    static void Began(Touch& t);
    static void Moved(Capture& c, Vec2 screen);
    static std::vector<Capture> captures_;
    static Weak<UiInputField> focused_;
    static float lastAxis_;
};

}  // namespace grim
