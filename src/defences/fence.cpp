/*
 * Runs a wall from placement to collapse. Upgrade takes the new level's numbers from kRows, picks
 * the intact and broken sprites, then ends in a free Fix, which puts the intact one on screen.
 * Struck takes life off blow by blow, switches to the broken sprite and starts the delayed
 * collapse.
 */
#include "defences/fence.hpp"

#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace grim {

int Fence::Upgrade() {
    if (level >= 5) return 0;  // the top: nothing left to buy
    if (!PayForUpgrade(false, 4)) return upPrice;
    if (level > 0) Sound(0);
    level += 1;
    barSize += 0.1f;
    // A zero price tells placement from an upgrade: the rows for levels 1 to 4 carry a nonzero
    // next price, and level 5 has already returned above.
    if (upPrice == 0) {  // placement
        bool veteran = false;
        if (const int more = PlacementLevels(veteran); more > 0) {
            level += more;
            barSize = BarWidth();
        }
    }
    const Row& r = kRows[level - 1];
    startLife = r.life;
    fixPrice = r.repair;
    upPrice = r.next;
    switch (level) {
        case 1:
            barSize = BarWidth();
            fenceS = fenceNormal;
            fenceSB = fenceNormalB;
            break;
        case 2:
            fenceS = fence2;
            fenceSB = fence2B;
            break;
        case 3:
            Fix(0);  // a free repair before it grows: its experience is credited twice
            Grow(0.13f);
            fenceS = fence2;
            fenceSB = fence2B;
            break;
        case 4:
            fenceS = fence3;
            fenceSB = fence3B;
            break;
        default:
            Grow(0.1f);
            fenceS = fence3;
            fenceSB = fence3B;
            break;
    }
    // The bonus goes on top of the row: at level 3 the life is 75 + 3 * 5 = 90.
    if (Attached(0)) startLife += level * 5;
    if (Attached(3)) fixPrice = RepairDiscount(fixPrice);
    if (Attached(6)) upPrice = Thrift(upPrice);
    Fix(0);
    return upPrice;
}

void Fence::Grow(float rise) {
    transform->localScale.x += 0.1f;
    transform->localScale.y += 0.1f;
    transform->localPosition.y += rise;
}

void Fence::ShowSprite(const Sprite* s) {
    if (SpriteRenderer* r = sr.get()) r->sprite = s;
}

void Fence::Sell() {
    scene().Destroy(gameObject);
}

void Fence::Fix(int cost) {
    if (!Repair(cost, 0.1f)) return;
    ShowSprite(fenceS);
    Xp(3);
}

void Fence::Struck(Collider2D* other) {
    if (!other->CompareTag("EnemyAttack")) return;
    Xp(MapNumber() + 2);
    Wear(1);
    // Integer halves: with startLife 15 the broken sprite appears once life is 7 or less.
    if (life <= startLife / 2) ShowSprite(fenceSB);
    if (life <= 0) {
        if (GameObject* o = fenceOut.get()) o->SetActive(true);
        // Further blows can land during the 0.2 s, and the check keeps them from queuing a second
        // collapse.
        if (!IsInvoking("Destroy")) Invoke("Destroy", 0.2f);
    }
}

}  // namespace grim
