/*
 * Holds the wear and mirroring shared by the defences that shoot. Derived classes call TakeParts
 * at placement; until then PlayClip and SetTrigger find empty handles and do nothing. Hit takes
 * life, starts smoke at half life and the collapse at zero, and RemoveSmoke clears the smoke after
 * a repair.
 */
#include "defences/firing_defence.hpp"

#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "progress/data_controller.hpp"

namespace grim {

void FiringDefence::Start() {
    WornDefence::Start();
    readyToAttack = true;
}

void FiringDefence::TakeParts() {
    anim = gameObject->GetComponentInChildren<Animator>(true);
    aud = gameObject->GetComponentInChildren<AudioSource>(true);
}

void FiringDefence::PlayClip(const AudioClip* c) {
    const DataController* d = Record();
    if (AudioSource* a = aud.get(); a && c && d && d->sound) a->PlayOneShot(c);
}

void FiringDefence::SetTrigger(const char* name) {
    if (Animator* a = anim.get()) a->SetTrigger(name);
}

void FiringDefence::Hit(int x) {
    Wear(x);
    // The handle keeps it to one smoke effect however many hits follow; RemoveSmoke resets it so
    // that later damage can smoke again.
    if (life <= startLife / 2 && !smokeAccesor && smoke)
        smokeAccesor = scene().Instantiate(smoke, transform->position(), 0, gameObject);
    if (life <= 0 && !IsInvoking("Destroy")) Invoke("Destroy", 0.2f);
}

void FiringDefence::Struck(Collider2D* other) {
    if (other->CompareTag("Enemy") || other->CompareTag("Boss")) Hit(5);
}

void FiringDefence::RemoveSmoke() {
    if (GameObject* s = smokeAccesor.get()) scene().Destroy(s);
    smokeAccesor.reset();
}

void FiringDefence::GrowAway(float by, float rise) {
    Vec3& s = transform->localScale;
    // A mirrored defence at -1 grown by 0.05 goes to -1.05; a plain addition would shrink it to
    // -0.95.
    s.x += s.x > 0 ? by : -by;
    s.y += by;
    transform->localPosition.y += rise;
}

void FiringDefence::Mirror() {
    transform->localScale.x = -transform->localScale.x;
    if (GameObject* f = fix.get()) f->transform.localScale.x = -f->transform.localScale.x;
}

}  // namespace grim
