/*
 * Turns float samples into WAV bytes in memory: a 44 byte header, then the samples, written
 * through two helpers that put the low byte first whatever the host's byte order.
 */
#include "wav_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace grim::art {

namespace {

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

}  // namespace

std::string WavWriter::Encode(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // RIFF counts what follows this field: the remaining 36 header bytes plus the data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);  // PCM format chunk size
    Put16(out, 1);   // PCM
    Put16(out, 1);   // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * 2));  // byte rate
    Put16(out, 2);                                      // block align
    Put16(out, 16);                                     // bits per sample
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Clamping first keeps the product within int16_t. Scaling by 32767 is symmetric, so -1
        // becomes -32767.
        const auto v = static_cast<int16_t>(std::lround(c * 32767.0f));
        Put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

}  // namespace grim::art
