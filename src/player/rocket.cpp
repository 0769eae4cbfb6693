/*
 * Launches a rocket, then turns its first contact with a tagged target into direct damage plus a
 * separate explosion object. Create sets the flight and a two-second lifetime; OnTriggerEnter2D
 * hurts the target, calls Blast and ends the rocket. Contact and timeout both finish in Destroy.
 */
#include "player/rocket.hpp"

#include <cmath>

#include "director/cm_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/explosion.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"
#include "zombies/shield.hpp"

namespace grim {

const InvokeTable& Rocket::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Rocket>({{"Destroy", &Rocket::Destroy}});
    return t;
}

void Rocket::Awake() {
    rig = gameObject->GetComponent<Rigidbody2D>();
}

void Rocket::Create(int dg, int lev, float direction, int tp) {
    damage = dg;
    level = lev;
    // The default speed is negative, so direction 1 gives -15 (towards negative x) and -1 gives
    // 15. A second call would multiply the already signed speed again.
    speed = speed * static_cast<int>(std::lround(direction));
    transform->localScale.x *= direction;
    type = tp;
    if (!rig) rig = gameObject->GetComponent<Rigidbody2D>();
    if (rig) rig->SetVelocity({static_cast<float>(speed), 0});
    // The name must match the key in Invokables.
    Invoke("Destroy", 2);
}

void Rocket::OnTriggerEnter2D(Collider2D* other) {
    // Keeps a further contact, after the rocket is already destroyed, from blasting twice.
    if (gameObject->destroyed()) return;
    GameObject* o = other->gameObject;
    auto shake = [] {
        if (CMCamera* cam = CMCamera::instance.get()) cam->Shake(0.4f, 2.2f, 1.5f);
    };
    if (o->CompareTag("Enemy")) {
        if (Enemy* z = o->GetComponentInParent<Enemy>()) z->Damage(damage, 18);
        Blast(type > 1);
        shake();
    } else if (o->CompareTag("Boss")) {
        if (Boss* b = o->GetComponentInParent<Boss>()) b->Damage(damage, 18);
        Blast(type > 1);
        shake();
    } else if (o->CompareTag("Shield")) {
        if (Shield* s = o->GetComponentInParent<Shield>()) s->AddDamage(damage);
        Blast(false);
        shake();
    } else if (o->CompareTag("Ground")) {
        Blast(false);
    } else {
        // Other tags leave the rocket flying.
        return;
    }
    Destroy();
}

void Rocket::Blast(bool burning) {
    if (!explosion) return;
    GameObject* e = scene().Instantiate(explosion, transform->position(), 0);
    exController = e;
    Explosion* ex = e ? e->GetComponent<Explosion>() : nullptr;
    if (!ex) return;
    // Integer halving: 50 damage gives the blast 25, 15 gives 7.
    ex->Create(damage / 2, level, type);
    if (burning) ex->Fire(4, 1);
}

void Rocket::Destroy() {
    if (!gameObject->destroyed()) scene().Destroy(gameObject);
}

}  // namespace grim
