#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace grim {

// Changes a sound's pitch the simple way: plays it faster or slower (linear
// interpolation), so pitch 2 is an octave up and half as long.
class PitchResampler {
public:
    // Interleaved 16-bit samples with `channels` channels.
    static std::vector<int16_t> Resample(const int16_t* in, size_t frames, int channels, float pitch);
};

}  // namespace grim
