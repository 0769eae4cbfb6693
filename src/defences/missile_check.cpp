#include "defences/missile_check.hpp"

#include "defences/missile_tower.hpp"
#include "platform/collider2d.hpp"
#include "platform/game_object.hpp"

namespace grim {

void MissileCheck::OnTriggerEnter2D(Collider2D* other) {
    if (!other->CompareTag("Enemy") && !other->CompareTag("Boss")) return;
    if (MissileTower* t = gameObject->GetComponentInParent<MissileTower>()) t->AttackEnemy();
}

}  // namespace grim
