/*
 * Sweeps for targets once at the start and then on every physics step until the scheduled removal,
 * remembering the ids already handled so that later sweeps strike only newcomers.
 */
#include "battle/continue_killer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "zombies/zombie_base.hpp"
#include "platform/core/scene.hpp"

namespace grim {

const InvokeTable& ContinueKiller::Invokables() const {
    static const InvokeTable t =
        InvokeTable::Of<ContinueKiller>({{"Destroy", &ContinueKiller::Destroy}});
    return t;
}

void ContinueKiller::Start() {
    Sweep();
    Invoke("Destroy", lifetime);
}

void ContinueKiller::FixedUpdate() { Sweep(); }

void ContinueKiller::Sweep() {
    const Vec2 at = transform->position().xy();
    for (const char* tag : {"Enemy", "Boss"})
        for (GameObject* o : scene().FindGameObjectsWithTag(tag)) {
            if (o->destroyed() || done_.count(o->id())) continue;
            const Vec2 p = o->transform.position().xy();
            // The reach is a square, not a circle: with radius 9 a target 8 away on both axes is
            // hit, though it stands about 11.3 away.
            if (std::fabs(p.x - at.x) > radius || std::fabs(p.y - at.y) > radius) continue;
            // Recorded before the zombie is looked at, so hits() also counts targets that were
            // already dead or carry no ZombieBase.
            done_.insert(o->id());
            ZombieBase* z = o->GetComponent<ZombieBase>();
            if (z && !z->alreadyDead) z->Damage(std::max(z->life, 1), force);
        }
}

void ContinueKiller::Destroy() { scene().Destroy(gameObject); }

}  // namespace grim
