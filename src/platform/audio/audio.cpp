/*
 * Holds the process-wide audio output and the player's mix in function-local statics, created on
 * first use. Sources compare the mix version with the one they last saw to learn that their
 * volumes need resending.
 */
#include "platform/audio/audio.hpp"

#include "platform/core/math.hpp"

namespace grim {

namespace {
std::unique_ptr<AudioOutput>& Current() {
    static std::unique_ptr<AudioOutput> out = std::make_unique<AudioRecorder>();
    return out;
}
}  // namespace

AudioOutput& Audio::output() { return *Current(); }

void Audio::SetOutput(std::unique_ptr<AudioOutput> out) {
    // The previous output is destroyed by this assignment, so references obtained from output()
    // end here.
    Current() = out ? std::move(out) : std::make_unique<AudioRecorder>();
}

AudioRecorder* Audio::recorder() { return dynamic_cast<AudioRecorder*>(Current().get()); }

namespace {
struct Mix {
    float music = 1, effects = 1;
    bool muted = false;
    uint64_t version = 0;
};
Mix& TheMix() {
    static Mix m;
    return m;
}
}  // namespace

void Audio::SetMix(float music, float effects, bool muted) {
    Mix& m = TheMix();
    music = Clamp(music, 0.0f, 1.0f);
    effects = Clamp(effects, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 when the volume is already 1 does not raise the
    // version.
    if (m.music == music && m.effects == effects && m.muted == muted) return;
    m.music = music;
    m.effects = effects;
    m.muted = muted;
    ++m.version;
}

float Audio::Gain(bool music) {
    const Mix& m = TheMix();
    return m.muted ? 0 : music ? m.music : m.effects;
}

uint64_t Audio::mixVersion() { return TheMix().version; }

uint64_t Audio::NextVoiceId() {
    static uint64_t next = 0;
    // Ids start at 1, which leaves 0, the default in Voice, unused.
    return ++next;
}

}  // namespace grim
