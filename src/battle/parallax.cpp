/*
 * Places a layer at its starting position plus a share of the camera's position, so errors never
 * add up: base 2, follow 0.5 and camera 10 give 7.
 */
#include "battle/parallax.hpp"

#include "platform/render/camera.hpp"
#include "platform/core/game_object.hpp"

namespace grim {

void Parallax::Start() {
    baseX = transform->localPosition.x;
    baseY = transform->localPosition.y;
    LateUpdate();
}

void Parallax::LateUpdate() {
    const Vec2 cam = Camera::MainView().position;
    transform->localPosition.x = baseX + cam.x * follow;
    transform->localPosition.y = baseY + cam.y * followY;
}

}  // namespace grim
