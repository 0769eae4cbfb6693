/*
 * Deals the shock wave's damage through trigger contacts during its short life. Start schedules
 * the removal, and each contact is sorted by tag, traced to the component that takes the damage
 * and checked against `hit_` before it counts.
 */
#include "player/ability_wave.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"
#include "zombies/shield.hpp"

namespace grim {

const InvokeTable& AbilityWave::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<AbilityWave>({{"Destroy", &AbilityWave::Destroy}});
    return t;
}

void AbilityWave::Start() { Invoke("Destroy", kSeconds); }

void AbilityWave::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other->gameObject;
    const bool enemy = o->CompareTag("Enemy"), boss = o->CompareTag("Boss"),
               shield = o->CompareTag("Shield");
    if (!enemy && !boss && !shield) return;
    // The collider may sit on a child object, so the component is searched for up the parents; the
    // three types share a Component pointer until the damage call.
    Component* target = enemy  ? static_cast<Component*>(o->GetComponentInParent<Enemy>())
                         : boss ? static_cast<Component*>(o->GetComponentInParent<Boss>())
                                : static_cast<Component*>(o->GetComponentInParent<Shield>());
    if (!target) return;
    // The id is that of the component's object, not the collider's, so several child colliders
    // lead to the same entry.
    const uint64_t id = target->gameObject->id();
    if (std::find(hit_.begin(), hit_.end(), id) != hit_.end()) return;
    hit_.push_back(id);
    if (enemy)
        static_cast<Enemy*>(target)->Damage(kDamage, kForce);
    else if (boss)
        static_cast<Boss*>(target)->Damage(kDamage, kForce);
    else
        static_cast<Shield*>(target)->AddDamage(kDamage);
}

void AbilityWave::Destroy() {
    if (!gameObject->destroyed()) scene().Destroy(gameObject);
}

}  // namespace grim
