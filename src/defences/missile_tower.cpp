/*
 * Runs a tower that launches one rocket at a time with a rest between. AttackEnemy, called by the
 * range box, switches that box off, launches, wears the tower and schedules CheckAgain, which
 * makes the tower ready and switches the box on again. Upgrade loads the level's numbers and
 * looks, and ends in a free Fix.
 */
#include "defences/missile_tower.hpp"

#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/rocket.hpp"

namespace grim {

const InvokeTable& MissileTower::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<MissileTower>(
        {{"CheckAgain", &MissileTower::CheckAgain}}, &FiringDefence::Invokables());
    return t;
}

int MissileTower::Upgrade() {
    if (level >= 5) return 0;  // the top: nothing left to buy
    // Upgrading needs strictly more points than the price.
    if (!PayForUpgrade(true, 5)) return upPrice;
    if (level != 0) {
        Sound(0);
    } else {
        barSize = 1;
        TakeParts();
        transform->localPosition.y -= 0.33f;
        // The template faces left: on the right half it is turned to face right.
        if (transform->position().x > 0) Mirror();
    }
    bool veteran = false;
    if (upPrice == 0) level += PlacementLevels(veteran);
    if (veteran) GrowAway(0.05f, 0.03f);
    level += 1;
    const Row& r = kRows[level - 1];
    damage = r.damage;
    timeToShoot = r.rest;
    life = r.life;
    fixPrice = r.repair;
    upPrice = r.next;
    type = r.rocket;
    switch (level) {
        case 2:
            GrowAway(0.05f, 0.03f);
            break;
        case 3:
            LaunchersUp();
            break;
        case 4:
            // LaunchersUp sets a sprite and a fixed scale instead of adding to them, so running it
            // at both 3 and 4 does no harm, and a placement that lands on 4 still gets it.
            LaunchersUp();
            if (GameObject* c = cammo.get()) c->SetActive(true);
            break;
        case 5:
            TintRed();
            if (GameObject* c = cammo.get()) c->SetActive(true);
            break;
        default:
            break;
    }
    if (Attached(0)) life += life / 5;
    if (Attached(1)) damage += damage / 5;
    if (Attached(3)) fixPrice = RepairDiscount(fixPrice);
    // An eighth off the rest: 4.5 s at level 1 becomes 3.9375 s.
    if (Attached(5)) timeToShoot -= timeToShoot * 0.125f;
    if (Attached(6)) upPrice = Thrift(upPrice);
    // Taken after the bonus so that the full life includes it: level 1 gives 50 + 10 = 60.
    startLife = life;
    Fix(0);
    return upPrice;
}

void MissileTower::LaunchersUp() {
    for (const auto& r : {s1, s2})
        if (SpriteRenderer* sr = r.get()) sr->sprite = upSprite;
    for (GameObject* o : {s1Obj.get(), s2Obj.get()})
        if (o) o->transform.localScale = {0.5f, 0.5f, 1};
}

void MissileTower::TintRed() {
    for (const auto& r : {s1, s2, foot})
        if (SpriteRenderer* sr = r.get()) sr->color = redC;
}

void MissileTower::Fix(int cost) {
    if (!Repair(cost, 0.05f)) return;
    RemoveSmoke();
    Xp(5);
}

void MissileTower::SetRangeTrigger(bool on) {
    if (colCheck.empty()) return;
    if (GameObject* o = colCheck[0].get())
        if (auto* c = o->GetComponent<Collider2D>()) c->enabled = on;
}

void MissileTower::AttackEnemy() {
    if (!readyToAttack) return;
    SetRangeTrigger(false);
    bulletAccesor = scene().Instantiate(bullet, transform->position(), transform->rotation());
    // After Mirror the scale is negative, so its sign carries the tower's facing to the rocket.
    if (GameObject* b = bulletAccesor.get())
        if (Rocket* r = b->GetComponent<Rocket>())
            r->Create(damage, level, transform->localScale.x, type);
    PlayClip(shootClip);
    Hit(1);
    if (!IsInvoking("CheckAgain")) Invoke("CheckAgain", timeToShoot);
    readyToAttack = false;
    // turn starts false, so the first launch plays Shoot2 and later ones alternate.
    SetTrigger(turn ? "Shoot1" : "Shoot2");
    turn = !turn;
    Xp(MapNumber() * 2 + 5);
}

void MissileTower::CheckAgain() {
    // Ready comes first: AttackEnemy would turn away a zombie reported as the box comes on.
    readyToAttack = true;
    SetRangeTrigger(true);
}

}  // namespace grim
