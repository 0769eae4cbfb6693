/*
 * Applies the slow and damage of the parent Spikes to a zombie or boss that enters the area, then
 * credits experience.
 */
#include "defences/spikes_attack.hpp"

#include "defences/spikes.hpp"
#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "progress/data_controller.hpp"
#include "zombies/zombie_base.hpp"

namespace grim {

void SpikesAttack::OnTriggerEnter2D(Collider2D* other) {
    if (!other->CompareTag("Enemy") && !other->CompareTag("Boss")) return;
    Spikes* s = gameObject->GetComponentInParent<Spikes>();
    if (!s) return;
    // Slowed first, then hurt.
    if (ZombieBase* z = other->gameObject->GetComponentInParent<ZombieBase>()) {
        z->AddSlow(s->slow, s->sDuration);
        z->Damage(s->damage, 0);
    }
    if (DataController* d = DataController::instance.get()) {
        const GameController* gc = GameController::instance.get();
        // The 1 is the value Spikes::Kind returns. Map 4 earns 6; without a controller the map
        // counts as 1 and earns 3.
        d->TowerXP(1, (gc ? gc->currentMap : 1) + 2);
    }
}

}  // namespace grim
