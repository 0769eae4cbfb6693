/*
 * Keeps the level, wear and looks of a ground trap; the hurting itself is done by SpikesAttack,
 * which reads slow, sDuration and damage from here. Upgrade refreshes those numbers, the sprite
 * pair and the animation speed. Struck wears the trap, shows the broken sprite at half life and
 * calls Destroy without delay at zero.
 */
#include "defences/spikes.hpp"

#include "platform/animation/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace grim {

int Spikes::Upgrade() {
    if (level >= 5) return 0;  // the top: nothing left to buy
    if (!PayForUpgrade(false, 5)) return upPrice;
    if (level != 0) {
        Sound(0);
    } else {
        transform->localPosition.y += 0.24f;
        barSize = BarWidth();
    }
    bool veteran = false;
    if (upPrice == 0) level += PlacementLevels(veteran);
    level += 1;
    barSize += 0.2f;
    const Row& r = kRows[level - 1];
    life = r.life;
    damage = r.damage;
    slow = r.slow;
    sDuration = r.slowFor;
    animSpeed = r.animSpeed;
    fixPrice = r.repair;
    upPrice = r.next;
    if (level <= 1) {
        sp = sp1;
        spB = spB1;
    } else if (level <= 3) {
        sp = sp2;
        spB = spB2;
    } else {
        sp = sp3;
        spB = spB3;
    }
    if (level == 3) Grow(0.2f, 0.1f, 0.12f, 0.1f);
    if (level == 5) Grow(0.3f, 0, 0, 0.3f);
    if (Attached(0)) life += level * 10;
    if (Attached(1)) damage += damage / 4;
    if (Attached(3)) fixPrice = RepairDiscount(fixPrice);
    if (Attached(5)) animSpeed += 0.1f;
    if (Attached(6)) upPrice = Thrift(upPrice);
    // The clip switches the damage area, so faster playback also makes the spikes strike more
    // often.
    if (Animator* a = anim.get()) a->speed = animSpeed;
    // The bonus life has to be in before this copy: level 2 with it gives 90 + 2 * 10 = 110, and
    // the broken sprite then appears at 55.
    startLife = life;
    Fix(0);
    // Fix shows the sprite only when Repair succeeds; this puts the new level's one on either way.
    ShowSprite(sp);
    return upPrice;
}

void Spikes::Grow(float x, float y, float rise, float promptX) {
    transform->localScale.x += x;
    transform->localScale.y += y;
    transform->localPosition.y += rise;
    // The prompt keeps its width while the spikes widen.
    if (GameObject* f = fix.get()) f->transform.localScale.x -= promptX;
}

void Spikes::ShowSprite(const Sprite* s) {
    if (SpriteRenderer* r = sr.get()) r->sprite = s;
}

void Spikes::Sell() {
    scene().Destroy(gameObject);
}

void Spikes::Fix(int cost) {
    if (!Repair(cost, 0.05f)) return;
    ShowSprite(sp);
    Xp(3);
}

void Spikes::Struck(Collider2D* other) {
    // Bosses are hurt by the spikes but do not wear them.
    if (!other->CompareTag("Enemy")) return;
    Wear(1);
    if (life <= startLife / 2) ShowSprite(spB);
    if (life <= 0) Destroy();
}

}  // namespace grim
