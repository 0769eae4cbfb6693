#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class AudioClip;
class AudioSource;

// A rocket's blast: grows with the blast size, hurts every zombie it reaches during its
// half second and, from a burning rocket, sets them on fire.
class Explosion : public Component {
  public:
    int dg = 40;
    int tp = 1;         // rocket level
    float time = 0;     // burning duration
    float timeBTW = 0;  // burning interval
    Weak<AudioSource> aud;
    const AudioClip* exp = nullptr;

    void OnTriggerEnter2D(Collider2D* other) override;
    const InvokeTable& Invokables() const override;

    void Create(int damage, int level, int type);
    void Fire(float duration, float timeBtwFire);
    void Destroy();

  private:
    void PlayBlast();
    std::vector<uint64_t> hit_;  // a zombie is hurt once by one blast
};

}  // namespace grim
