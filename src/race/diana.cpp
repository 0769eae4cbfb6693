/*
 * Turns the first touch by a "Gun" collider into one reported hit; `hit_` is set before the
 * report, so further touches return at once.
 */
#include "race/diana.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "race/race_controller.hpp"

namespace grim {

void Diana::OnTriggerEnter2D(Collider2D* other) {
    if (hit_ || !other || !other->gameObject->CompareTag("Gun")) return;
    hit_ = true;
    if (RaceController* rc = RaceController::instance.get()) rc->DianaHit();
    if (particle) scene().Instantiate(particle, transform->position() + Vec3{0, 1, 0});
    scene().Destroy(gameObject);
}

}  // namespace grim
