#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace grim {

// The view onto the world: an orthographic camera at its object's position. The
// orthographic size is half the view height in world units; the width follows from the
// 16:9 canvas.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;
    Color backgroundColor{0.12f, 0.13f, 0.16f, 1};

    // What a frame needs of a camera, also when the scene has none.
    struct View {
        Vec2 position;
        float orthographicSize = 5;
        float pixelsPerUnit() const;
        Vec2 WorldToCanvas(Vec2 world) const;
        Vec2 CanvasToWorld(Vec2 canvas) const;
        Vec2 halfExtents() const;  // world units from the centre to the edges
    };
    View view() const;

    // The first enabled camera on an active object, or null.
    static Camera* main();
    // The main camera's view, or the default view at the origin.
    static View MainView();
    static Vec2 ScreenToWorld(Vec2 canvas) { return MainView().CanvasToWorld(canvas); }

private:
    static std::vector<Camera*>& All();
};

}  // namespace grim
