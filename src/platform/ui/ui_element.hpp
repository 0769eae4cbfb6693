#pragma once

#include "platform/core/component.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/ui/ui_frame.hpp"

namespace grim {

// Base of the UI widgets. A widget draws itself in its object's frame and may take
// touches: the touch that begins on it is routed to it until it ends (UiEvents).
class UiElement : public Component {
public:
    // Whether a touch landing on this element stops there (it never reaches what lies
    // behind, UI or world).
    bool raycastTarget = false;

    virtual void Draw(DrawList&, const UiFrame&, float /*screenScale*/, Color /*tint*/) const {}
    // Widgets that react to touches; the others only block them.
    virtual bool HandlesTouches() const { return false; }
    virtual void OnTouchDown(Vec2 /*canvasPoint*/) {}
    virtual void OnTouchMove(Vec2 /*canvasPoint*/) {}
    virtual void OnTouchUp(Vec2 /*canvasPoint*/, bool /*inside*/) {}
    // The touch was taken away (the element went inactive, or a scroll view took over).
    virtual void OnTouchCancel() {}
    // A tint the element gives to the graphics on its own object (button states).
    virtual Color Tint() const { return Color::White(); }

    bool Blocks() const { return raycastTarget && enabled; }
};

Color Multiply(Color x, Color y);

}  // namespace grim
