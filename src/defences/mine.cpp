/*
 * Handles a charge that is bought, upgraded and used up in one blast. Upgrade copies damage, blast
 * type and burn numbers from kRows. A zombie's or boss's step then starts the fuse, and Explote
 * hands those numbers to the blast it creates before removing the mine.
 */
#include "defences/mine.hpp"

#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/explosion.hpp"

namespace grim {

const InvokeTable& Mine::Invokables() const {
    static const InvokeTable t =
        InvokeTable::Of<Mine>({{"Explote", &Mine::Explote}}, &Defence::Invokables());
    return t;
}

int Mine::Upgrade() {
    if (level >= 5) return 0;  // the top: nothing left to buy
    // Upgrading needs strictly more points than the price.
    if (!PayForUpgrade(true, 5)) return upPrice;
    if (level != 0) {
        Sound(0);
    } else {
        transform->localPosition.y -= 0.98f;
        sr = gameObject->GetComponentInChildren<SpriteRenderer>(true);
    }
    bool veteran = false;
    // These levels are added before the usual step, so a result of 2 places the mine at level 3.
    if (upPrice == 0) level += PlacementLevels(veteran);
    if (veteran) Grow(0.05f, 0.03f);
    level += 1;
    const Row& r = kRows[level - 1];
    damage = r.damage;
    type = r.type;
    duration = r.burn;
    timeBTW = r.tick;
    upPrice = r.next;
    if (level == 2) Grow(0.05f, 0.03f);
    if (level == 4) Grow(0.06f, 0.01f);
    if (level >= 3)
        if (SpriteRenderer* r = sr.get()) r->color = redcolor;
    if (level == 5)
        if (GameObject* c = cammo.get()) c->SetActive(true);
    // Integer fifth: 75 becomes 90.
    if (Attached(1)) damage += damage / 5;
    if (Attached(6)) upPrice = Thrift(upPrice);
    return upPrice;
}

void Mine::Grow(float by, float rise) {
    transform->localScale.x += by;
    transform->localScale.y += by;
    transform->localPosition.y += rise;
}

void Mine::OnTriggerEnter2D(Collider2D* other) {
    if (!other->CompareTag("Enemy") && !other->CompareTag("Boss")) return;
    // A mine goes off once, however many zombies step on it.
    if (!IsInvoking("Explote")) Invoke("Explote", kFuse);
}

void Mine::Explote() {
    // The mine can be gone before its fuse ends, for example when it is sold in between.
    if (gameObject->destroyed()) return;
    Xp(MapNumber() * 2 + 20);
    temp = transform->position();
    exp = scene().Instantiate(explosive, temp, transform->rotation());
    Explosion* blast = exp ? exp->GetComponent<Explosion>() : nullptr;
    if (blast) blast->Create(damage, level + 1, type);
    // Levels above 2 are the ones whose rows carry burn numbers: level 3 passes 4 and 1. On map 3
    // such a blast earns 3 * 2 + 20 + 10 = 36 experience.
    if (level > 2) {
        if (blast) blast->Fire(duration, timeBTW);
        Xp(10);
    }
    Destroy();
}

}  // namespace grim
