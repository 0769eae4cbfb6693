#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace grim {

// Mixes the playing voices into one interleaved 16-bit stream without clipping: every voice
// goes in at a fixed headroom (a single clip plays a little under its own level), and a peak
// limiter brings the sum down at once whenever overlapping sounds would pass the ceiling, and
// lets it back up over a tenth of a second, so no sample ever reaches full scale. Voices are
// added and changed from the game's thread while the sound device pulls the mix on its own.
class AudioMixer {
public:
    static constexpr float kHeadroom = 0.6f;  // each voice's gain before the limiter
    static constexpr float kCeiling = 0.9f;   // the loudest the limiter lets through
    static constexpr float kReleaseSeconds = 0.12f;

    AudioMixer(int rate, int channels, size_t maxVoices = 32);

    // `samples` (interleaved, `channels` per frame) must outlive the voice. Returns false
    // when every voice is busy (the sound is dropped).
    bool Play(uint64_t id, const int16_t* samples, size_t frames, float volume, bool loop);
    void Stop(uint64_t id);
    void StopAll();
    void SetPaused(uint64_t id, bool paused);
    void SetVolume(uint64_t id, float volume);
    bool Playing(uint64_t id) const;
    size_t voices() const;

    // Fills `frames` frames of `out` with the mix and moves every voice on.
    void Mix(int16_t* out, size_t frames);

private:
    struct Voice {
        uint64_t id;
        const int16_t* samples;
        size_t frames;
        size_t at;
        float volume;
        bool loop;
        bool paused;
    };
    Voice* Find(uint64_t id);
    const Voice* Find(uint64_t id) const;

    int channels_;
    size_t maxVoices_;
    float release_;  // the limiter gain's recovery per sample
    float gain_ = 1;
    std::vector<Voice> voices_;
    std::vector<float> sum_;
    mutable std::mutex mutex_;
};

}  // namespace grim
