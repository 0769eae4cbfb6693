#pragma once

#include "platform/component.hpp"
#include "platform/handle.hpp"

namespace grim {

// The battle's camera control: shakes, zoom and following the avatar, on the scene's
// follow camera `vc` (the object carrying the engine's follow camera).
class CMCamera : public Component {
public:
    static GlobalInstance<CMCamera> instance;

    Weak<GameObject> vc;
    // The follow camera's noise part and lens, as this component last set them.
    float amplitude = 0;
    float frequency = 0;
    float orthographicSize = 6;
    Weak<GameObject> followTarget;

    void Awake() override;
    void Start() override;
    const InvokeTable& Invokables() const override;

    void Shake(float time, float amp, float fr);
    void ShakeOff();
    void Zoom(float z);
    void ReFollow();

private:
    bool noise_ = false;  // the follow camera's noise part was taken
};

}  // namespace grim
