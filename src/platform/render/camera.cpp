/*
 * Registers each camera for its lifetime and converts between world units and canvas pixels. The
 * main camera is searched anew on each call, in creation order, so disabling one hands the view to
 * the next usable one.
 */
#include "platform/render/camera.hpp"

#include <algorithm>

#include "platform/render/draw_list.hpp"
#include "platform/core/game_object.hpp"

namespace grim {

std::vector<Camera*>& Camera::All() {
    static std::vector<Camera*> all;
    return all;
}

Camera::Camera() { All().push_back(this); }

Camera::~Camera() { std::erase(All(), this); }

Camera* Camera::main() {
    for (Camera* c : All())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Camera::View Camera::view() const {
    View v;
    v.position = transform->position().xy();
    // The floor keeps pixelsPerUnit from dividing by zero.
    v.orthographicSize = orthographicSize > 0.01f ? orthographicSize : 0.01f;
    return v;
}

Camera::View Camera::MainView() {
    const Camera* c = main();
    return c ? c->view() : View{};
}

float Camera::View::pixelsPerUnit() const { return kCanvasHeight / (2 * orthographicSize); }

Vec2 Camera::View::halfExtents() const {
    return {orthographicSize * kCanvasWidth / kCanvasHeight, orthographicSize};
}

Vec2 Camera::View::WorldToCanvas(Vec2 w) const {
    const float ppu = pixelsPerUnit();
    // World y points up and canvas y down, hence the minus. At size 5 a unit is 72 pixels, so with
    // the view at the origin (1, 1) lands on (712, 288).
    return {kCanvasWidth / 2 + (w.x - position.x) * ppu, kCanvasHeight / 2 - (w.y - position.y) * ppu};
}

Vec2 Camera::View::CanvasToWorld(Vec2 c) const {
    const float ppu = pixelsPerUnit();
    return {position.x + (c.x - kCanvasWidth / 2) / ppu, position.y - (c.y - kCanvasHeight / 2) / ppu};
}

}  // namespace grim
