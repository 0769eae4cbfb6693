#pragma once

#include <cstdint>

namespace grim {

class AudioClip;

// Where sounds go: the sound device, or a recorder for headless runs. A voice is one
// playing clip; its id comes from the caller and stays unique for the run.
class AudioOutput {
public:
    struct Voice {
        uint64_t id = 0;
        const AudioClip* clip = nullptr;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        const char* source = "";  // the playing object's name, for the record
    };
    virtual ~AudioOutput() = default;
    virtual void Play(const Voice& v) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void Pause(uint64_t voice) = 0;
    virtual void Resume(uint64_t voice) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
};

}  // namespace grim
