/*
 * Makes a draw for each entering collider tagged Enemy or Boss and, on a 0, passes the jump forces
 * to the matching component.
 */
#include "zombies/jump_area.hpp"

#include <algorithm>

#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"

namespace grim {

void JumpArea::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other->gameObject;
    const bool zombie = o->CompareTag("Enemy");
    if (!zombie && !o->CompareTag("Boss")) return;
    // With random = 2 the draw is 0 or 1; at 1 or less it is 0.
    x = Random::Range(0, std::max(random, 1) - 1);
    if (x != 0) return;
    if (zombie) {
        if (Enemy* e = o->GetComponentInParent<Enemy>()) e->AddJump(fx, fy);
    } else if (Boss* b = o->GetComponentInParent<Boss>()) {
        b->AddJump(fx, fy);
    }
}

}  // namespace grim
