/*
 * Turns each audio call into an event stamped with the game time and appends it to a list in call
 * order. Nothing is played, and no end of a clip is recorded by itself.
 */
#include "platform/audio/audio_recorder.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/core/time.hpp"

namespace grim {

void AudioRecorder::Push(Event e) {
    constexpr size_t kMax = 4096;
    // Dropping the oldest 2048 at once keeps the costly shift to the front rare.
    if (events_.size() >= kMax) events_.erase(events_.begin(), events_.begin() + kMax / 2);
    e.gameTime = Time::time();
    events_.push_back(std::move(e));
}

void AudioRecorder::Play(const Voice& v) {
    // A voice without a clip is recorded with an empty clip name.
    Push({Event::Kind::Play, v.id, v.clip ? v.clip->name : std::string(), v.source, v.volume,
          v.pitch, v.loop, 0});
}

void AudioRecorder::Stop(uint64_t voice) { Push({Event::Kind::Stop, voice, {}, {}}); }

void AudioRecorder::Pause(uint64_t voice) { Push({Event::Kind::Pause, voice, {}, {}}); }

void AudioRecorder::Resume(uint64_t voice) { Push({Event::Kind::Resume, voice, {}, {}}); }

void AudioRecorder::SetVolume(uint64_t voice, float volume) {
    Push({Event::Kind::Volume, voice, {}, {}, volume});
}

// Returns copies, so the result outlasts Clear and later events.
std::vector<AudioRecorder::Event> AudioRecorder::Plays(const std::string& clip) const {
    std::vector<Event> out;
    for (const Event& e : events_)
        if (e.kind == Event::Kind::Play && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
}

}  // namespace grim
