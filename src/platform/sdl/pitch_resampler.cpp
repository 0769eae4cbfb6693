/*
 * Steps through the input at `pitch` frames per output frame and blends the two nearest input
 * frames, channel by channel.
 */
#include "platform/sdl/pitch_resampler.hpp"

#include <algorithm>
#include <cmath>

namespace grim {

std::vector<int16_t> PitchResampler::Resample(const int16_t* in, size_t frames, int channels,
                                              float pitch) {
    std::vector<int16_t> out;
    // Written as !(pitch > 0) so that NaN is refused too.
    if (!in || frames == 0 || channels <= 0 || !(pitch > 0)) return out;
    const size_t ch = static_cast<size_t>(channels);
    // 1000 frames at pitch 2 become 500; very short input still yields one frame.
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(std::floor(frames / pitch)));
    out.resize(outFrames * ch);
    for (size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * pitch;
        const size_t i0 = std::min(static_cast<size_t>(pos), frames - 1);
        // The last frame has no successor and blends with itself.
        const size_t i1 = std::min(i0 + 1, frames - 1);
        const double f = pos - static_cast<double>(i0);
        for (size_t c = 0; c < ch; ++c) {
            const double v = in[i0 * ch + c] * (1 - f) + in[i1 * ch + c] * f;
            out[i * ch + c] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        }
    }
    return out;
}

}  // namespace grim
