/*
 * Keeps a shield's life, which is set at start from the map and wave and lowered by each hit. When
 * it is used up, the boss is told first and the shield object is destroyed after that. Touching a
 * fence or the totem is passed on to the boss as an attack.
 */
#include "zombies/shield.hpp"

#include <algorithm>
#include <limits>

#include "director/damage_text.hpp"
#include "director/game_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "progress/data_controller.hpp"
#include "zombies/boss.hpp"

namespace grim {

int Shield::LifeFor(int m, int w) {
    // The whole division raises life only at each fifth wave: map 2 at wave 12 gives 140 * 2 + 300
    // = 580.
    const int64_t v = (20 * int64_t{m} + 100) * (w / 5) + 300;
    return static_cast<int>(std::min<int64_t>(v, std::numeric_limits<int>::max()));
}

void Shield::Start() {
    if (!aud) aud = gameObject->GetComponent<AudioSource>();
    const GameController* gc = GameController::instance.get();
    life = LifeFor(gc ? gc->currentMap : 1, gc ? gc->wave : 1);
}

Boss* Shield::Owner() const {
    return gameObject->GetComponentInParent<Boss>();
}

void Shield::AddDamage(int damag) {
    if (gameObject->destroyed()) return;  // broken by an earlier hit of this step
    const DataController* d = DataController::instance.get();
    if (AudioSource* a = aud.get(); a && ironClip && d && d->sound) a->PlayOneShot(ironClip);
    const Vec3 at = transform->position() + Vec3{0, damageTextHeight, 0};
    // A new number for every hit; the player's damage upgrade does not reach shields.
    txt = scene().Instantiate(damageText, at, transform->rotation(), gameObject);
    if (GameObject* t = txt.get())
        if (auto* d = t->GetComponent<DamageText>()) d->UpdateDamage(damag);
    // Subtracted in 64 bits, so an extreme hit saturates instead of overflowing.
    life = static_cast<int>(std::clamp<int64_t>(
        int64_t{life} - damag, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (life > 0) return;
    // The boss is looked up through the parents, so this comes before the shield is destroyed.
    if (Boss* b = Owner()) b->ShieldDestroy();
    // The breaking hit's number stays on screen after the shield went.
    if (GameObject* t = txt.get()) t->SetParent(nullptr, true);
    scene().Destroy(gameObject);
}

void Shield::OnTriggerEnter2D(Collider2D* other) {
    const std::string& t = other->gameObject->tag;
    if (t == "Fence" || t == "Defend")
        if (Boss* b = Owner()) b->SetAttack();
}

}  // namespace grim
