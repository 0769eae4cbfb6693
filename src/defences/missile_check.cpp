/*
 * Passes the entry of a zombie or boss on to the MissileTower above it, which decides whether it
 * is ready to launch.
 */
#include "defences/missile_check.hpp"

#include "defences/missile_tower.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"

namespace grim {

void MissileCheck::OnTriggerEnter2D(Collider2D* other) {
    if (!other->CompareTag("Enemy") && !other->CompareTag("Boss")) return;
    if (MissileTower* t = gameObject->GetComponentInParent<MissileTower>()) t->AttackEnemy();
}

}  // namespace grim
