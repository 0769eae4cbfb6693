#include "battle/continue_killer.hpp"

#include <cmath>

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene.hpp"

namespace grim {

std::function<void(GameObject*, int, int)> ContinueKiller::hit;

const InvokeTable& ContinueKiller::Invokables() const {
    static const InvokeTable t =
        InvokeTable::Of<ContinueKiller>({{"Destroy", &ContinueKiller::Destroy}});
    return t;
}

void ContinueKiller::Start() {
    if (!hit) Log::Write("ContinueKiller: no way to hit zombies");
    Sweep();
    Invoke("Destroy", lifetime);
}

void ContinueKiller::FixedUpdate() { Sweep(); }

void ContinueKiller::Sweep() {
    if (!hit) return;
    const Vec2 at = transform->position().xy();
    for (const char* tag : {"Enemy", "Boss"})
        for (GameObject* o : scene().FindGameObjectsWithTag(tag)) {
            if (o->destroyed() || done_.count(o->id())) continue;
            const Vec2 p = o->transform.position().xy();
            if (std::fabs(p.x - at.x) > radius || std::fabs(p.y - at.y) > radius) continue;
            done_.insert(o->id());
            hit(o, damage, force);
        }
}

void ContinueKiller::Destroy() { scene().Destroy(gameObject); }

}  // namespace grim
