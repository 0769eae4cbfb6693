#pragma once

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/scene.hpp"

namespace grim {

class AudioClip;
class AudioSource;
class Boss;

// A boss's shield: takes the hits of bullets, nails, rockets and the melee swing until its
// life is used up, then tells its boss (`ShieldDestroy`) and goes.
class Shield : public Component {
  public:
    int life = 500;
    Template damageText;
    Weak<GameObject> txt;
    Weak<AudioSource> aud;
    const AudioClip* ironClip = nullptr;
    float damageTextHeight = 1.5f;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void AddDamage(int damag);
    // Life of a shield on map m at wave w.
    static int LifeFor(int m, int w);

  private:
    Boss* Owner() const;
};

}  // namespace grim
