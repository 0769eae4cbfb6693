/*
 * Runs a timed melee swing: starting one switches the trigger box on, each frame turns the parent
 * object, and contacts in between deal damage until the timer runs out. The time left is the
 * shared state, and contacts are ignored once it reaches zero. Damage comes from the Shooting
 * found up the hierarchy, so without one a contact does nothing.
 */
#include "player/gun.hpp"

#include <algorithm>
#include <cmath>

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider2d.hpp"
#include "player/shooting.hpp"
#include "progress/data_controller.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"
#include "zombies/shield.hpp"

namespace grim {

namespace {
constexpr float kSwingDegrees = -110;  // down in front of the avatar and back
}

void Gun::Swing(float seconds) {
    // The floor keeps Update from dividing by zero.
    swingLength_ = std::max(seconds, 0.01f);
    swingLeft_ = swingLength_;
    // A new swing may hurt the same targets again.
    hit_.clear();
    SetBoxOn(true);
}

void Gun::Update() {
    if (swingLeft_ <= 0) return;
    swingLeft_ -= Time::deltaTime();
    // The weapon (the box's parent) turns down and comes back up over the swing.
    GameObject* w = gameObject->parent();
    const float t = std::clamp(1 - swingLeft_ / swingLength_, 0.0f, 1.0f);
    // Half a sine wave: 0 at both ends, the full -110 at t = 0.5.
    if (w) w->transform.localRotation = kSwingDegrees * std::sin(t * kPi);
    if (swingLeft_ <= 0) {
        if (w) w->transform.localRotation = 0;
        SetBoxOn(false);
    }
}

void Gun::SetBoxOn(bool on) {
    if (auto* c = gameObject->GetComponent<Collider2D>()) c->enabled = on;
}

void Gun::OnTriggerEnter2D(Collider2D* other) {
    if (swingLeft_ <= 0) return;
    Shooting* s = gameObject->GetComponentInParent<Shooting>();
    if (!s) return;
    GameObject* o = other->gameObject;
    const bool enemy = o->CompareTag("Enemy"), boss = o->CompareTag("Boss"),
               shield = o->CompareTag("Shield");
    if (!enemy && !boss && !shield) return;
    if (std::find(hit_.begin(), hit_.end(), o->id()) != hit_.end()) return;
    hit_.push_back(o->id());
    GameController* gc = GameController::instance.get();
    dg = s->meleeDg;
    if (gc && gc->plusDamage) dg *= 3;
    if (enemy) {
        if (Enemy* z = o->GetComponentInParent<Enemy>()) z->Damage(dg, 0);
        // XP uses the untripled damage in whole steps: 50 gives 2, under 20 gives 0.
        if (DataController* d = DataController::instance.get()) d->GunXp(s->type, s->meleeDg / 20);
    } else if (boss) {
        if (Boss* b = o->GetComponentInParent<Boss>()) b->Damage(dg, 0);
    } else if (Shield* sh = o->GetComponentInParent<Shield>()) {
        sh->AddDamage(dg);
    }
}

}  // namespace grim
