#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/audio_clip.hpp"
#include "platform/system/log.hpp"
#include "platform/core/math.hpp"
#include "platform/sdl/pitch_resampler.hpp"

namespace grim {

namespace {
constexpr int kChannels = 32;
int MixVolume(float v) { return static_cast<int>(std::lround(Clamp(v, 0, 1) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("No sound device (") + SDL_GetError() + "): playing silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Write(std::string("No sound device (") + Mix_GetError() + "): playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int freq = 0, chans = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &chans);
    if (format != AUDIO_S16SYS) {
        Log::Write("Sound device format is not 16-bit: pitch changes are not applied");
    }
    channels_ = chans > 0 ? chans : 2;
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    ready_ = true;
}

SdlAudio::~SdlAudio() {
    if (!ready_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip* clip, float pitch) {
    const int cents = static_cast<int>(std::lround(pitch * 100));
    const auto key = std::make_pair(clip->id, cents);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* out = nullptr;
    if (cents == 100) {
        out = Mix_LoadWAV(clip->file.c_str());
        if (!out) Log::Write("Sound could not be decoded: " + clip->file + " (" + Mix_GetError() + ")");
    } else if (Mix_Chunk* base = Chunk(clip, 1)) {
        Uint16 format = 0;
        Mix_QuerySpec(nullptr, &format, nullptr);
        if (format == AUDIO_S16SYS) {
            const size_t frames = base->alen / (sizeof(int16_t) * static_cast<size_t>(channels_));
            resampled_.push_back(PitchResampler::Resample(reinterpret_cast<const int16_t*>(base->abuf),
                                                          frames, channels_, cents / 100.0f));
            auto& buf = resampled_.back();
            out = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buf.data()),
                                    static_cast<Uint32>(buf.size() * sizeof(int16_t)));
        } else {
            out = base;  // plays at its own pitch
            return out;
        }
    }
    chunks_[key] = out;
    return out;
}

int SdlAudio::ChannelOf(uint64_t voice) const {
    for (int c = 0; c < static_cast<int>(channelVoice_.size()); ++c)
        if (channelVoice_[static_cast<size_t>(c)] == voice && Mix_Playing(c)) return c;
    return -1;
}

void SdlAudio::Play(const Voice& v) {
    if (!ready_ || !v.clip) return;
    Mix_Chunk* chunk = Chunk(v.clip, v.pitch);
    if (!chunk) return;
    const int ch = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
    if (ch < 0) return;  // every channel busy: this sound is dropped
    Mix_Volume(ch, MixVolume(v.volume));
    if (static_cast<size_t>(ch) < channelVoice_.size()) channelVoice_[static_cast<size_t>(ch)] = v.id;
}

void SdlAudio::Stop(uint64_t voice) {
    if (!ready_) return;
    if (int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::Pause(uint64_t voice) {
    if (!ready_) return;
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudio::Resume(uint64_t voice) {
    if (!ready_) return;
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudio::SetVolume(uint64_t voice, float volume) {
    if (!ready_) return;
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace grim
