#pragma once

#include "defences/worn_defence.hpp"
#include "platform/core/scene.hpp"

namespace grim {

class Animator;
class AudioClip;
class AudioSource;

// What the turrets and the missile tower share: an attack cycle with a rest, a projectile
// template, and wear by their own shots and by zombies walking into them, with smoke once
// half the life is gone.
class FiringDefence : public WornDefence {
public:
    Weak<Animator> anim;    // taken at placement
    float timeToShoot = 0;  // rest between two attacks
    bool readyToAttack = false;
    Template bullet;
    Weak<GameObject> bulletAccesor;  // the projectile created last
    Template smoke;
    Weak<GameObject> smokeAccesor;
    Weak<GameObject> cammo;  // camouflage overlay
    Weak<AudioSource> aud;   // taken at placement
    int damage = 0;

    void Start() override;
    void Sell() override { Destroy(); }
    // Wear: x life, the bar, smoke at half life, and the collapse 0.2 s after life ran out.
    void Hit(int x);

protected:
    void Struck(Collider2D* other) override;
    // Takes the animator and the sound player (placement).
    void TakeParts();
    void PlayClip(const AudioClip* c);
    void SetTrigger(const char* name);
    void RemoveSmoke();
    // Grows the defence by `by` horizontally away from zero (it may be mirrored) and
    // vertically, and lifts it by `rise`.
    void GrowAway(float by, float rise);
    // Mirrors the defence and its fix prompt (so that the prompt still reads forwards).
    void Mirror();
};

}  // namespace grim
