#pragma once

#include "platform/render/camera.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;

// Drives a camera: follows a target with damping, sets the lens size, adds the shake of a
// CameraNoise on the same object. Its own object holds the followed position; the camera
// gets that position plus the shake.
class FollowCamera : public Component {
public:
    Weak<GameObject> target;
    Vec2 offset;
    float damping = 0.25f;  // seconds to close most of the gap; 0 snaps
    float orthographicSize = 5;
    Camera* camera = nullptr;  // null: the main camera
    // Optional limits for the followed position (a map's ends).
    bool useLimits = false;
    Vec2 limitMin, limitMax;

    void Follow(GameObject* t) { target = t; }
    void Zoom(float size) { orthographicSize = size; }
    void SnapToTarget();
    CameraNoise* noise() const;

    void Start() override;
    void LateUpdate() override;

private:
    Vec2 Desired() const;
    void Apply();
};

}  // namespace grim
