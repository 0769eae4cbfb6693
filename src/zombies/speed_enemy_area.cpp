/*
 * Hands the area's speed bonus to the Enemy or Boss that an entering collider belongs to; the
 * zombie's own trigger exit takes it back.
 */
#include "zombies/speed_enemy_area.hpp"

#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"

namespace grim {

void SpeedEnemyArea::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other->gameObject;
    if (o->CompareTag("Enemy")) {
        if (Enemy* e = o->GetComponentInParent<Enemy>()) e->SpeedPlus(speedPlus);
    } else if (o->CompareTag("Boss")) {
        if (Boss* b = o->GetComponentInParent<Boss>()) b->SpeedPlus(speedPlus);
    }
}

}  // namespace grim
