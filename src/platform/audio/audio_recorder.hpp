#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_output.hpp"

namespace grim {

// The headless audio output: silent, it keeps what was asked of it so that tests can
// read it (the last 4096 events).
class AudioRecorder : public AudioOutput {
public:
    struct Event {
        enum class Kind { Play, Stop, Pause, Resume, Volume };
        Kind kind;
        uint64_t voice;
        std::string clip;    // resource path of the clip (Play only)
        std::string source;  // object name (Play only)
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        double gameTime = 0;
    };

    void Play(const Voice& v) override;
    void Stop(uint64_t voice) override;
    void Pause(uint64_t voice) override;
    void Resume(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;

    const std::vector<Event>& events() const { return events_; }
    // The Play events, optionally only of one clip.
    std::vector<Event> Plays(const std::string& clip = {}) const;
    void Clear() { events_.clear(); }

private:
    void Push(Event e);
    std::vector<Event> events_;
};

}  // namespace grim
