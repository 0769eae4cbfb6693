#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace grim {

// The shake part of a follow camera: a smooth wobble whose size is amplitudeGain times the
// profile's amplitude and whose speed is frequencyGain times the profile's frequency. At
// gain 0 the camera is still.
class CameraNoise : public Component {
public:
    float amplitudeGain = 0;
    float frequencyGain = 0;
    float profileAmplitude = 0.12f;  // world units at gain 1
    float profileFrequency = 6;      // wobbles per second at gain 1

    // Moves the wobble on by dt seconds.
    void Advance(float dt);
    Vec2 offset() const;

private:
    double phase_ = 0;
};

}  // namespace grim
