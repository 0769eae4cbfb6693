#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_output.hpp"

struct Mix_Chunk;

namespace grim {

// Sound through SDL_mixer. Clips are decoded once; a clip played at another pitch is
// resampled once per pitch (to the nearest 1/100) and kept. The voices are mixed by our own
// AudioMixer (headroom and a limiter, so overlapping shots never clip), which feeds the
// device through SDL_mixer's music hook. Without a sound device it logs one line and plays
// nothing, and every call is still safe.
class SdlAudio final : public AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;

    bool ready() const { return ready_; }
    size_t cachedChunks() const { return chunks_.size(); }

    void Play(const Voice& v) override;
    void Stop(uint64_t voice) override;
    void Pause(uint64_t voice) override;
    void Resume(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;

private:
    Mix_Chunk* Chunk(const AudioClip* clip, float pitch);
    static void Feed(void* self, uint8_t* stream, int len);

    bool ready_ = false;
    int channels_ = 2;  // of the device's format
    std::map<std::pair<int, int>, Mix_Chunk*> chunks_;  // clip id, pitch in 1/100
    std::vector<std::vector<int16_t>> resampled_;       // the samples behind pitched chunks
    std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace grim
