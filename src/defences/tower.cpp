/*
 * Runs a turret of one of four types through placement, upgrades and its firing cycle. SetType has
 * to come before the first Upgrade, since the emblem is chosen only at placement. AttackEnemy
 * switches the range trigger off, fires, wears the turret and schedules CheckAgain, which ends the
 * rest. Levels 1 to 4 fire from one muzzle; level 5 adds a second shot through ShootLate.
 */
#include "defences/tower.hpp"

#include "defences/tower_bullet.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace grim {

const InvokeTable& Tower::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Tower>(
        {{"ShootLate", &Tower::ShootLate}, {"CheckAgain", &Tower::CheckAgain}},
        &FiringDefence::Invokables());
    return t;
}

void Tower::SetType(int typeTower) {
    // Values outside 0 to 3 fall back to 0, because type indexes both colors and kRows.
    type = typeTower < 0 || typeTower > 3 ? 0 : typeTower;
    for (const auto& r : {bodySr, footSr})
        if (SpriteRenderer* sr = r.get()) sr->color = colors[type];
}

int Tower::Upgrade() {
    if (level >= 5) return 0;  // the top: nothing left to buy
    if (!PayForUpgrade(false, 5)) return upPrice;
    if (level != 0) {
        Sound(0);
    } else {
        TakeParts();
        barSize = 1;
        transform->localPosition.y -= 0.08f;
        const Sprite* emblem = type == 1 ? iceS : type == 2 ? fireS : type == 3 ? poisonS : nullptr;
        if (GameObject* s = symbol.get()) {
            s->SetActive(emblem != nullptr);
            if (auto* r = s->GetComponent<SpriteRenderer>()) r->sprite = emblem;
        }
        // Turrets face away from the middle; the template faces right.
        if (transform->position().x < 0) Mirror();
    }
    bool veteran = false;
    if (upPrice == 0) level += PlacementLevels(veteran);
    if (veteran) GrowAway(0.1f, 0.12f);
    level += 1;
    barSize += 0.2f;
    // An ice turret at level 2 gets damage 15 and rest 1.1; with both bonuses below these become
    // 18 and 0.9625.
    const Row& r = kRows[type][level - 1];
    damage = r.damage;
    timeToShoot = r.rest;
    fixPrice = r.repair;
    upPrice = r.next;
    slowness = r.slow;
    duration = r.lasts;
    timeBtwF = r.tick;
    if (level >= 3)
        if (GameObject* c = cammo.get()) c->SetActive(true);
    if (level == 4) GrowAway(0.1f, 0.08f);
    // Box 0 gives way to two muzzles, with box 2 taking over the range check.
    if (level == 5) {
        if (GameObject* o = colCheck[0].get()) o->SetActive(false);
        if (GameObject* o = colCheck[1].get()) o->SetActive(true);
        if (GameObject* o = colCheck[2].get()) o->SetActive(true);
    }
    startLife = r.life;
    if (Attached(0)) startLife += startLife / 5;
    if (Attached(1)) damage += damage / 5;
    if (Attached(3)) fixPrice = RepairDiscount(fixPrice);
    if (Attached(5)) timeToShoot -= timeToShoot * 0.125f;
    if (Attached(6)) upPrice = Thrift(upPrice);
    Fix(0);
    return upPrice;
}

void Tower::Fix(int cost) {
    if (!Repair(cost, 0.05f)) return;
    if (SpriteRenderer* b = bodySr.get()) b->sprite = bodyN;
    Xp(3);
    RemoveSmoke();
}

// Switches only the collider and leaves the object active, so that it can still serve as a muzzle.
void Tower::SetRangeTrigger(int box, bool on) {
    if (GameObject* o = colCheck[box].get())
        if (auto* c = o->GetComponent<Collider2D>()) c->enabled = on;
}

void Tower::Fire(int muzzle) {
    GameObject* at = colCheck[muzzle].get();
    if (!at) return;
    GameObject* b = scene().Instantiate(bullet, at->transform.position(), transform->rotation());
    bulletAccesor = b;
    auto* tb = b ? b->GetComponent<TowerBullet>() : nullptr;
    if (!tb) return;
    tb->Create(type, transform->localScale.x, damage);
    if (type == 1) tb->IceBullet(slowness, duration);
    // Damage goes along a second time, beside the duration and the tick: type 2 at level 1 passes
    // 4.0, 10 and 1.2.
    if (type == 2 || type == 3) tb->FireBullet(duration, damage, timeBtwF);
}

void Tower::AttackEnemy() {
    if (!readyToAttack) return;
    if (level < 5) {
        SetTrigger("Shoot");
        SetRangeTrigger(0, false);
        PlayClip(shoot);
        Fire(0);
    } else {
        SetTrigger("Shoot2");
        SetRangeTrigger(2, false);
        Fire(1);
        PlayClip(shoot);
        // The second shot falls inside the rest: the shortest at level 5 is 0.8 s, or 0.7 s with
        // the bonus, against 0.17 s.
        Invoke("ShootLate", kBulletLate);
    }
    Hit(2);  // every attack wears the turret, however many shots it fires
    if (!IsInvoking("CheckAgain")) Invoke("CheckAgain", timeToShoot);
    readyToAttack = false;
}

void Tower::ShootLate() {
    Fire(2);
    PlayClip(shoot);
}

void Tower::CheckAgain() {
    // Set before the triggers come on, since AttackEnemy ignores a zombie reported while this is
    // false.
    readyToAttack = true;
    // Switching the range triggers back on reports the zombies still inside.
    SetRangeTrigger(0, true);
    SetRangeTrigger(2, true);
}

void Tower::OnCollisionEnter2D(const Collision2D& c) {
    if (c.gameObject->CompareTag("Player") && life < startLife) OfferFix();
}

}  // namespace grim
