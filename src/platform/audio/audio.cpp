#include "platform/audio/audio.hpp"

namespace grim {

namespace {
std::unique_ptr<AudioOutput>& Current() {
    static std::unique_ptr<AudioOutput> out = std::make_unique<AudioRecorder>();
    return out;
}
}  // namespace

AudioOutput& Audio::output() { return *Current(); }

void Audio::SetOutput(std::unique_ptr<AudioOutput> out) {
    Current() = out ? std::move(out) : std::make_unique<AudioRecorder>();
}

AudioRecorder* Audio::recorder() { return dynamic_cast<AudioRecorder*>(Current().get()); }

uint64_t Audio::NextVoiceId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace grim
