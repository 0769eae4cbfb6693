/*
 * Carries a falling projectile from launch to a single blast. Launching stores the damage and
 * schedules a removal; the first contact with a listed tag spawns the explosion, shakes the camera
 * and destroys the object. Whichever comes first, the destroyed check stops the other from acting
 * again.
 */
#include "player/misile.hpp"

#include "director/cm_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "player/explosion.hpp"

namespace grim {

const InvokeTable& Misile::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Misile>({{"Destroy", &Misile::Destroy}});
    return t;
}

void Misile::Create(int damage) {
    transform->SetRotation(transform->rotation() - 90);
    dg = damage;
    Invoke("Destroy", kLifeSeconds);
}

void Misile::Destroy() {
    if (!gameObject->destroyed()) scene().Destroy(gameObject);
}

void Misile::OnCollisionEnter2D(const Collision2D& c) {
    const GameObject* o = c.gameObject;
    if (!o->CompareTag("Enemy") && !o->CompareTag("Boss") && !o->CompareTag("Shield") &&
        !o->CompareTag("Ground"))
        return;
    if (gameObject->destroyed()) return;  // one blast, even if it lands on two things at once
    acc = scene().Instantiate(exp, transform->position(), transform->rotation());
    // Level 2 adds 0.2 to the blast's scale; type 0 keeps it from burning.
    if (GameObject* a = acc.get())
        if (Explosion* e = a->GetComponent<Explosion>()) e->Create(dg, 2, 0);
    if (CMCamera* cam = CMCamera::instance.get()) cam->Shake(1, 1.2f, 1);
    scene().Destroy(gameObject);
}

}  // namespace grim
