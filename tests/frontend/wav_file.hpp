/*
 * Writes a small valid WAV file for tests that need a sound of known length, header first and then
 * constant samples.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace grim::test {

// A 16-bit mono WAV of the given length, every sample `fill` (a constant byte pattern).
inline void WriteWav(const std::filesystem::path& file, double seconds, uint32_t rate = 22050,
                     char fill = '\0') {
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t bytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the integer's bytes as they lie in memory, which suits WAV on little-endian machines.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes - 8 = 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::string samples(bytes, fill);
    out.write(samples.data(), bytes);
}

}  // namespace grim::test
