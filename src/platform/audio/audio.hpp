// Room audio: clips, sources, the output a backend plays them on, and the recorder tests read.
#pragma once

#include <memory>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/audio_recorder.hpp"

namespace grim {

// The current audio output. Headless by default: the recorder, which tests read.
class Audio {
public:
    static AudioOutput& output();
    // Installs an output (the sound device); null returns to the recorder.
    static void SetOutput(std::unique_ptr<AudioOutput> out);
    // The recorder when it is the current output, else null.
    static AudioRecorder* recorder();
    static uint64_t NextVoiceId();

    // The player's mix: looping clips (music) and everything else (effects), 0..1, and a
    // mute over both (the window lost focus). Sources apply it to sounds already playing.
    static void SetMix(float music, float effects, bool muted);
    static float Gain(bool music);
    // Grows with every change of the mix, so that sources know to resend their volumes.
    static uint64_t mixVersion();
};

}  // namespace grim
