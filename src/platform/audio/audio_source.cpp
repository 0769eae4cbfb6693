/*
 * Turns requests to play a clip into voices on the shared audio output and remembers the voices it
 * started, so they can be stopped, paused and re-levelled later. Play and PlayOneShot both go
 * through Launch, which sends the voice and records its expected end in real time. The output is
 * not asked whether a voice has finished: isPlaying and the clean-up in LateUpdate go by the
 * recorded ends. LateUpdate also compares volume, mute and the mix version with the values last
 * sent and, on a difference, sends each voice its new volume.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/audio/audio.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

namespace grim {

namespace {
double Now() { return Time::realtimeSinceStartup(); }
}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Start() {
    if (playOnAwake && clip) Play();
}

float AudioSource::Effective(float scale, bool music) const {
    return mute ? 0 : volume * scale * Audio::Gain(music);
}

void AudioSource::Launch(const AudioClip* c, float volumeScale, bool main, bool looping) {
    if (!c) return;
    // Lifts the pause for every held voice, so no voice is ever added while paused_ is set without
    // a remaining time of its own.
    if (paused_) UnPause();
    // Speeds outside this range are not sounds anyone wants; they also keep lengths finite.
    const float p = Clamp(pitch, 0.05f, 4.0f);
    AudioOutput::Voice v;
    v.id = Audio::NextVoiceId();
    v.clip = c;
    const bool music = main && looping;
    v.volume = Effective(volumeScale, music);
    v.pitch = p;
    v.loop = looping;
    v.source = gameObject ? gameObject->name.c_str() : "";
    Audio::output().Play(v);
    // Uses the clamped pitch: a 2 s clip at pitch 8 plays at 4 and ends after 0.5 s. A loop gets
    // -1, as it has no end.
    const double end = looping ? -1 : Now() + c->length / p;
    voices_.push_back({v.id, end, 0, volumeScale, main, music});
    sentVolume_ = volume;
    sentMute_ = mute;
    sentMix_ = Audio::mixVersion();
}

void AudioSource::Play() {
    // The source's own clip restarts; one-shots go on.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->main) {
            Audio::output().Stop(it->id);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    Launch(clip, 1, true, loop);
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
    Launch(c, volumeScale, false, false);
}

void AudioSource::Stop() {
    for (const Live& v : voices_) Audio::output().Stop(v.id);
    voices_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    const double now = Now();
    for (Live& v : voices_) {
        v.remaining = v.end < 0 ? -1 : v.end - now;
        Audio::output().Pause(v.id);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    const double now = Now();
    for (Live& v : voices_) {
        // A voice with 2 s left at the pause ends 2 s after the resume. One already past its end
        // when paused has a negative remainder, which counts as 0.
        if (v.end >= 0) v.end = now + std::max(0.0, v.remaining);
        Audio::output().Resume(v.id);
    }
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double now = Now();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Live& v) { return v.end < 0 || v.end > now; });
}

void AudioSource::LateUpdate() {
    // Real time runs on during a pause, so the stored ends are stale; dropping voices by them
    // would lose sounds that UnPause must resume.
    if (!paused_) {
        const double now = Now();
        std::erase_if(voices_, [&](const Live& v) { return v.end >= 0 && v.end <= now; });
    }
    if (volume != sentVolume_ || mute != sentMute_ || Audio::mixVersion() != sentMix_) {
        sentVolume_ = volume;
        sentMute_ = mute;
        sentMix_ = Audio::mixVersion();
        for (const Live& v : voices_) Audio::output().SetVolume(v.id, Effective(v));
    }
}

}  // namespace grim
