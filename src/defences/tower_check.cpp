/*
 * Passes the entry of a zombie or boss on to the Tower found through its parents; other colliders
 * are ignored.
 */
#include "defences/tower_check.hpp"

#include "defences/tower.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"

namespace grim {

void TowerCheck::OnTriggerEnter2D(Collider2D* other) {
    if (!other->CompareTag("Enemy") && !other->CompareTag("Boss")) return;
    if (Tower* t = gameObject->GetComponentInParent<Tower>()) t->AttackEnemy();
}

}  // namespace grim
