/*
 * Plays clips by decoding them to 16-bit samples in the device's format and handing pointers to
 * those samples to the AudioMixer. Chunk fills a cache by clip and rounded pitch, Play starts a
 * voice from it, and SDL_mixer calls Feed whenever the device needs more sound. The mixer reads
 * cached samples directly, so they must outlive its voices. The public calls do nothing until the
 * constructor has set ready_.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/audio_clip.hpp"
#include "platform/system/log.hpp"
#include "platform/sdl/pitch_resampler.hpp"

namespace grim {

namespace {
constexpr size_t kVoices = 32;
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("No sound device (") + SDL_GetError() + "): playing silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Write(std::string("No sound device (") + Mix_GetError() + "): playing silently");
        // Each failed start undoes what it opened, because the destructor returns early when
        // ready_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int freq = 0, chans = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &chans);
    if (format != AUDIO_S16SYS) {
        // The mixer works on 16-bit samples only (what Mix_OpenAudio asks for above).
        Log::Write("Sound device format is not 16-bit: playing silently");
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    channels_ = chans > 0 ? chans : 2;
    mixer_ = std::make_unique<AudioMixer>(freq > 0 ? freq : 44100, channels_, kVoices);
    // The hook goes in last: Feed may run on the audio thread at once and needs mixer_ and
    // channels_ already set.
    Mix_HookMusic(&SdlAudio::Feed, this);
    ready_ = true;
}

void SdlAudio::Feed(void* self, uint8_t* stream, int len) {
    auto* a = static_cast<SdlAudio*>(self);
    // `len` counts bytes: 4096 bytes of stereo 16-bit sound are 1024 frames.
    const size_t frames = static_cast<size_t>(len) / (sizeof(int16_t) * static_cast<size_t>(a->channels_));
    a->mixer_->Mix(reinterpret_cast<int16_t*>(stream), frames);
}

SdlAudio::~SdlAudio() {
    if (!ready_) return;
    Mix_HookMusic(nullptr, nullptr);  // the device stops pulling before the samples go
    mixer_->StopAll();
    // For pitched chunks this frees only the chunk itself; their samples belong to resampled_.
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip* clip, float pitch) {
    // Pitches that round to the same hundredth share a chunk: 1.004 becomes 100 and plays the clip
    // unchanged.
    const int cents = static_cast<int>(std::lround(pitch * 100));
    const auto key = std::make_pair(clip->id, cents);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* out = nullptr;
    if (cents == 100) {
        out = Mix_LoadWAV(clip->file.c_str());
        if (!out) Log::Write("Sound could not be decoded: " + clip->file + " (" + Mix_GetError() + ")");
    } else if (Mix_Chunk* base = Chunk(clip, 1)) {
        const size_t frames = base->alen / (sizeof(int16_t) * static_cast<size_t>(channels_));
        resampled_.push_back(PitchResampler::Resample(reinterpret_cast<const int16_t*>(base->abuf),
                                                      frames, channels_, cents / 100.0f));
        auto& buf = resampled_.back();
        // The chunk points into buf without copying it. When resampled_ grows, the inner vectors
        // are moved and keep their storage, so earlier chunks stay valid.
        out = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buf.data()),
                                static_cast<Uint32>(buf.size() * sizeof(int16_t)));
    }
    // A failure is stored as null too, so a broken file is decoded and logged only once.
    chunks_[key] = out;
    return out;
}

void SdlAudio::Play(const Voice& v) {
    if (!ready_ || !v.clip) return;
    Mix_Chunk* chunk = Chunk(v.clip, v.pitch);
    if (!chunk) return;
    const size_t frames = chunk->alen / (sizeof(int16_t) * static_cast<size_t>(channels_));
    // Every voice busy: this sound is dropped.
    mixer_->Play(v.id, reinterpret_cast<const int16_t*>(chunk->abuf), frames, v.volume, v.loop);
}

void SdlAudio::Stop(uint64_t voice) {
    if (ready_) mixer_->Stop(voice);
}

void SdlAudio::Pause(uint64_t voice) {
    if (ready_) mixer_->SetPaused(voice, true);
}

void SdlAudio::Resume(uint64_t voice) {
    if (ready_) mixer_->SetPaused(voice, false);
}

void SdlAudio::SetVolume(uint64_t voice, float volume) {
    if (ready_) mixer_->SetVolume(voice, volume);
}

}  // namespace grim
