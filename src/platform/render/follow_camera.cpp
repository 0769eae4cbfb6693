/*
 * Moves its own object towards the limited target position, then copies that position and the lens
 * size to the camera. The shake is added only on the way to a camera on another object, so it does
 * not feed back into the next frame's approach.
 */
#include "platform/render/follow_camera.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

namespace grim {

CameraNoise* FollowCamera::noise() const { return gameObject->GetComponent<CameraNoise>(); }

Vec2 FollowCamera::Desired() const {
    Vec2 p = transform->position().xy();
    // With no living target the object's own position is the goal: the view rests, though the
    // limits still apply.
    if (GameObject* t = target.get()) p = t->transform.position().xy() + offset;
    if (useLimits) p = {Clamp(p.x, limitMin.x, limitMax.x), Clamp(p.y, limitMin.y, limitMax.y)};
    return p;
}

void FollowCamera::SnapToTarget() {
    transform->SetPosition(Desired());
    Apply();
}

void FollowCamera::Start() { SnapToTarget(); }

void FollowCamera::LateUpdate() {
    const float dt = Time::deltaTime();
    const Vec2 cur = transform->position().xy();
    const Vec2 want = Desired();
    // Exponential approach: frame-rate independent, never overshoots.
    const float k = damping > 0 ? 1 - std::exp(-3 * dt / damping) : 1;
    // With damping 0.25 and a frame of 1/60 s, k is about 0.18; over a full damping time about 95
    // % of the gap closes.
    transform->SetPosition(cur + (want - cur) * k);
    if (CameraNoise* n = noise()) n->Advance(dt);
    Apply();
}

void FollowCamera::Apply() {
    Camera* cam = camera ? camera : Camera::main();
    if (!cam || cam->gameObject == gameObject) {
        // A camera on our own object cannot take the shake without losing the follow
        // position; it gets the size only.
        if (cam) cam->orthographicSize = orthographicSize;
        return;
    }
    const CameraNoise* n = noise();
    const Vec2 shake = n ? n->offset() : Vec2{};
    // Keep the camera's own depth; following is in x and y only.
    const float z = cam->transform->position().z;
    cam->transform->SetPosition(Vec3{transform->position().xy() + shake, z});
    cam->orthographicSize = orthographicSize;
}

}  // namespace grim
