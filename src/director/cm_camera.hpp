#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class FollowCamera;
class CameraNoise;

// The battle's camera control: shakes, zoom and following the avatar, on the scene's
// follow camera `vc`.
class CMCamera : public Component {
public:
    static GlobalInstance<CMCamera> instance;

    Weak<FollowCamera> vc;

    void Awake() override;
    void Start() override;
    const InvokeTable& Invokables() const override;

    void Shake(float time, float amp, float fr);
    void ShakeOff();
    void Zoom(float z);
    void ReFollow();

    // The follow camera's noise part, taken before the first frame (null without one).
    CameraNoise* noise() const { return noise_.get(); }

private:
    Weak<CameraNoise> noise_;
};

}  // namespace grim
