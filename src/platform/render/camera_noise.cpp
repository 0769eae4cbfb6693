#include "platform/render/camera_noise.hpp"

#include <cmath>

namespace grim {

void CameraNoise::Advance(float dt) {
    // The phase accumulates, so a change of frequency does not jump the picture.
    phase_ += static_cast<double>(dt) * frequencyGain * profileFrequency;
    phase_ = std::fmod(phase_, 10000.0);
}

Vec2 CameraNoise::offset() const {
    if (amplitudeGain == 0) return {};
    // Two sines of unrelated periods per axis read as noise rather than as a swing.
    const double p = phase_ * 2 * 3.14159265358979;
    const double x = 0.6 * std::sin(p * 1.0 + 0.3) + 0.4 * std::sin(p * 2.37 + 1.7);
    const double y = 0.6 * std::sin(p * 1.13 + 2.1) + 0.4 * std::sin(p * 2.71 + 0.4);
    const float a = amplitudeGain * profileAmplitude;
    return {static_cast<float>(x) * a, static_cast<float>(y) * a};
}

}  // namespace grim
