/*
 * Sums the playing voices as floats, runs the sum through a peak limiter and writes 16-bit
 * samples. One mutex guards the voice list and the limiter state, so control calls wait while a
 * block is being mixed. A voice that does not loop is dropped in the block where it reaches its
 * end, after which its id no longer counts as playing.
 */
#include "platform/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace grim {

AudioMixer::AudioMixer(int rate, int channels, size_t maxVoices)
    : channels_(std::max(1, channels)),
      maxVoices_(maxVoices),
      release_(1.0f / (kReleaseSeconds * static_cast<float>(std::max(1, rate)))) {}

// The caller must already hold the mutex; it is not recursive, so locking here would deadlock.
AudioMixer::Voice* AudioMixer::Find(uint64_t id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(uint64_t id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

bool AudioMixer::Play(uint64_t id, const int16_t* samples, size_t frames, float volume, bool loop) {
    if (!samples || frames == 0) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // Paused voices count towards the limit as well.
    if (voices_.size() >= maxVoices_) return false;
    voices_.push_back({id, samples, frames, 0, std::clamp(volume, 0.0f, 1.0f), loop, false});
    return true;
}

void AudioMixer::Stop(uint64_t id) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::StopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.clear();
}

void AudioMixer::SetPaused(uint64_t id, bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(id)) v->paused = paused;
}

void AudioMixer::SetVolume(uint64_t id, float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(id)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioMixer::Playing(uint64_t id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return Find(id) != nullptr;
}

size_t AudioMixer::voices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return voices_.size();
}

void AudioMixer::Mix(int16_t* out, size_t frames) {
    const size_t n = frames * static_cast<size_t>(channels_);
    std::lock_guard<std::mutex> lock(mutex_);
    sum_.assign(n, 0.0f);
    for (Voice& v : voices_) {
        // A paused voice keeps its position and resumes from there.
        if (v.paused) continue;
        // Dividing by 32768 brings 16-bit samples into -1..1, with volume and headroom folded into
        // the same factor.
        const float g = v.volume * kHeadroom / 32768.0f;
        for (size_t f = 0; f < frames; ++f) {
            // Checked before reading, so a loop wraps in the middle of a block without a gap,
            // while a finished voice adds nothing to the remaining frames.
            if (v.at >= v.frames) {
                if (!v.loop) break;
                v.at = 0;
            }
            const int16_t* src = v.samples + v.at * static_cast<size_t>(channels_);
            float* dst = sum_.data() + f * static_cast<size_t>(channels_);
            for (int c = 0; c < channels_; ++c) dst[c] += static_cast<float>(src[c]) * g;
            ++v.at;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.at >= v.frames; });

    // The limiter: one gain for all channels of a frame, dropping at once to hold the frame's
    // peak at the ceiling and recovering slowly.
    for (size_t f = 0; f < frames; ++f) {
        float* s = sum_.data() + f * static_cast<size_t>(channels_);
        float peak = 0;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(s[c]));
        // Recovery comes before the ceiling test, so the raised gain is still checked against this
        // frame's peak. A peak of 1.2 at gain 1 sets the gain to 0.9 / 1.2 = 0.75, which brings
        // the peak to 0.9.
        gain_ = std::min(1.0f, gain_ + release_);
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        for (int c = 0; c < channels_; ++c)
            out[f * static_cast<size_t>(channels_) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(s[c] * gain_ * 32767.0f));
    }
}

}  // namespace grim
