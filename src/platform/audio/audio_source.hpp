#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"

namespace grim {

// Plays clips on its object: the source's own clip (Play, looping if `loop`: music) and
// any number of overlapping one-shots. Pitch changes speed and length (a clip at pitch 2
// plays for half its length); volume changes reach sounds already playing. Sounds run in
// real time, so a paused game (speed 0) still finishes its sounds.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void PlayOneShot(const AudioClip* c, float volumeScale = 1);
    void Stop();     // the clip and every one-shot
    void Pause();
    void UnPause();  // resumes what Pause held
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { Stop(); }

private:
    struct Live {
        uint64_t id;
        double end;        // real seconds; < 0 for a loop
        double remaining;  // while paused
        float volumeScale;
        bool main;
        bool music;  // the source's own looping clip
    };
    void Launch(const AudioClip* c, float volumeScale, bool main, bool looping);
    float Effective(const Live& v) const { return Effective(v.volumeScale, v.music); }
    float Effective(float scale, bool music) const;
    std::vector<Live> voices_;
    bool paused_ = false;
    float sentVolume_ = 1;
    bool sentMute_ = false;
    uint64_t sentMix_ = 0;
};

}  // namespace grim
