// Encodes mono 16-bit PCM WAV files.
#pragma once

#include <string>
#include <vector>

namespace grim::art {

class WavWriter {
  public:
    // Samples in -1..1 (clipped beyond); returns the complete file contents.
    static std::string Encode(const std::vector<float>& samples, int sampleRate);
};

}  // namespace grim::art
