/*
 * Flies a projectile that embeds itself in an enemy or boss and then hurts it at intervals.
 * Launching sets velocity and lifetime; the first contact deals full damage, attaches the nail to
 * its target and starts a repeating call. Those repeats find their victim by searching up from the
 * nail, so attaching must come first. A shield takes a single hit, and ground removes the nail.
 */
#include "player/nail.hpp"

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"
#include "zombies/shield.hpp"

namespace grim {

const InvokeTable& Nail::Invokables() const {
    // These names must match the strings used to schedule, query and cancel the calls.
    static const InvokeTable t = InvokeTable::Of<Nail>({
        {"DamageEnemy", &Nail::DamageEnemy},
        {"DamageBoss", &Nail::DamageBoss},
        {"Destroy", &Nail::Destroy},
    });
    return t;
}

void Nail::Awake() {
    rig = gameObject->GetComponent<Rigidbody2D>();
}

void Nail::Create(int dg, int accu, float timeBTW, float duration) {
    GameController* gc = GameController::instance.get();
    damage = dg;
    // The division is on integers, before the cast: 75 gives 25 / 10 = 2, so the vertical speed
    // lies within 2 either way; above 90 there is no spread.
    acc = static_cast<float>((100 - accu) / 10);
    const int velocity = gc ? gc->bulletVelocity : -65;
    if (velocity < 0) transform->localScale.x = -transform->localScale.x;
    if (!rig) rig = gameObject->GetComponent<Rigidbody2D>();
    const float vy = Random::Range(-acc, acc);
    if (rig) rig->SetVelocity({static_cast<float>(velocity) / 1.85f, vy});
    Invoke("Destroy", duration);
    timeTo = timeBTW;
}

void Nail::OnTriggerEnter2D(Collider2D* other) {
    if (stuck_ || gameObject->destroyed()) return;
    GameObject* o = other->gameObject;
    if (o->CompareTag("Enemy")) {
        Enemy* z = o->GetComponentInParent<Enemy>();
        if (z) z->Damage(damage, 3);
        Stick(z ? z->gameObject : o);
        if (!IsInvoking("DamageEnemy")) {
            // The first tick lands with the contact hit: damage 40 deals 40, then 20 at once, then
            // 20 every timeTo seconds.
            DamageEnemy();
            InvokeRepeating("DamageEnemy", timeTo, timeTo);
        }
    } else if (o->CompareTag("Boss")) {
        Boss* b = o->GetComponentInParent<Boss>();
        if (b) b->Damage(damage, 3);
        Stick(b ? b->gameObject : o);
        if (!IsInvoking("DamageBoss")) {
            DamageBoss();
            InvokeRepeating("DamageBoss", timeTo, timeTo);
        }
    } else if (o->CompareTag("Shield")) {
        Shield* s = o->GetComponentInParent<Shield>();
        if (s) s->AddDamage(damage);
        // The shield may have broken under this hit; then there is nothing to stick in.
        if (s && !s->gameObject->destroyed())
            Stick(s->gameObject);
        else
            Destroy();
    } else if (o->CompareTag("Ground")) {
        Destroy();
    }
}

void Nail::Stick(GameObject* carrier) {
    stuck_ = true;
    gameObject->SetParent(carrier, true);
    if (rig) {
        rig->SetVelocity({0, 0});
        // From here the nail moves with its carrier, not by physics.
        rig->SetKinematic(true);
    }
    if (GameObject* t = tail.get()) t->SetActive(false);
    // With its box off, the nail meets no further targets.
    if (auto* c = gameObject->GetComponent<BoxCollider2D>()) c->enabled = false;
}

void Nail::DamageEnemy() {
    if (Enemy* z = gameObject->GetComponentInParent<Enemy>()) z->Damage(damage / 2, 0);
}

void Nail::DamageBoss() {
    if (Boss* b = gameObject->GetComponentInParent<Boss>()) b->Damage(damage / 2, 0);
}

void Nail::OnDestroy() {
    CancelInvoke("DamageEnemy");
    CancelInvoke("DamageBoss");
}

void Nail::Destroy() {
    if (!gameObject->destroyed()) scene().Destroy(gameObject);
}

}  // namespace grim
