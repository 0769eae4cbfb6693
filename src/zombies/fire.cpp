/*
 * Times a burn through named delayed calls: a repeating tick damages the zombie found above this
 * object in the hierarchy, and one end call stops the ticks, clears the carrier's onFire and
 * destroys the object.
 */
#include "zombies/fire.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "zombies/zombie_base.hpp"

namespace grim {

const InvokeTable& Fire::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Fire>({
        {"FireAttack", &Fire::FireAttack},
        {"Destroy", &Fire::Destroy},
    });
    return t;
}

ZombieBase* Fire::Carrier() const {
    const GameObject* p = gameObject->parent();
    return p ? p->GetComponentInParent<ZombieBase>() : nullptr;
}

void Fire::Create(float timeBtwAttacks, int attackDamage, float timeD) {
    time = timeBtwAttacks;
    damage = attackDamage;
    timeToStop = timeD;
    Invoke("Destroy", timeD);
    // The first tick hurts right away, not at the next round of delayed calls.
    FireAttack();
    InvokeRepeating("FireAttack", timeBtwAttacks, timeBtwAttacks);
}

void Fire::StartOver() {
    // A burn with no pending end is not running, so there is nothing to extend.
    if (!IsInvoking("Destroy")) return;
    CancelInvoke("Destroy");
    Invoke("Destroy", timeToStop);
}

void Fire::FireAttack() {
    if (ZombieBase* z = Carrier()) z->Damage(damage, 0);
}

void Fire::Destroy() {
    CancelInvoke("FireAttack");
    // A cleared flag lets the next AddFire attach a new effect.
    if (ZombieBase* z = Carrier()) z->onFire = false;
    scene().Destroy(gameObject);
}

}  // namespace grim
