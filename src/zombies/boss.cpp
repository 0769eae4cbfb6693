/*
 * Drives the three kinds of boss on top of the common zombie behaviour. Start takes life, reach
 * and looks from the kind, map and wave, and sets up the timed calls: a growl for every kind,
 * repeated jumps for kind 1, repeated spawning for kind 2. Damage takes each hit and, on the one
 * that brings life to zero, pays the reward, stops those repeated calls and removes the body. The
 * alreadyDead flag keeps that last part from running twice.
 */
#include "zombies/boss.hpp"

#include <algorithm>
#include <limits>

#include "catalogue/sm.hpp"
#include "director/cm_camera.hpp"
#include "director/game_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "zombies/enemy.hpp"

namespace grim {

namespace {
struct Kind {
    float facing;
    float reach;
    int lifeTerm;
};
// By `Ztype` 0 heavy, 1 jumping, 2 spawning.
constexpr Kind kKinds[3] = {{1.7f, 3.6f, 200}, {1.0f, 1.0f, 100}, {1.7f, 1.7f, 150}};
// A kind outside 0 to 2 is treated as the heavy boss, so the table is never read out of bounds.
const Kind& KindOf(int ztype) {
    return kKinds[ztype >= 0 && ztype <= 2 ? ztype : 0];
}
}  // namespace

// Delayed calls are made by name, so a method used with Invoke or InvokeRepeating needs its entry
// here under the same string.
const InvokeTable& Boss::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Boss>({
        {"Groar", &Boss::Groar},
        {"Jump", &Boss::Jump},
        {"SpawnEnemies", &Boss::SpawnEnemies},
        {"ReceiveDamage", &Boss::ReceiveDamage},
        {"GoAgain", &Boss::GoAgain},
        {"RemoveColor", &Boss::RemoveColor},
        {"RemoveSlow", &Boss::RemoveSlow},
        {"Poison", &Boss::Poison},
        {"StopPoison", &Boss::StopPoison},
        {"Destroy", &Boss::Destroy},
        {"Vanish", &Boss::Vanish},
    });
    return t;
}

// Example: a jumping boss of level 2 on map 3 gets 350 * 2 + 2 * 4 + 100 = 808, and 240 more in
// hard mode. The sum is made in 64 bits so that the final clamp sees the true value, and the shift
// is bounded to 30, so the map's power of two stops growing after map 31.
int Boss::LifeFor(int ztype, int level, int m, bool hard) {
    const int64_t L = level;
    int64_t v = (100 * int64_t{m} + 50) * L + 2 * (int64_t{1} << std::clamp(m - 1, 0, 30)) +
                KindOf(ztype).lifeTerm;
    if (hard) v += 120 * L;
    return static_cast<int>(std::clamp<int64_t>(v, 1, std::numeric_limits<int>::max()));
}

void Boss::Awake() {
    TakeParts();
}

void Boss::Start() {
    FindTargets();
    isGoing = true;
    const GameController* gc = Director();
    // Whole division: wave 10 gives level 2, and a wave below 5 gives level 0.
    level = Wave() / 5;
    Invoke("Groar", static_cast<float>(Random::Range(2, 7)));
    initialSpeed = speed;
    receiveDamage = true;
    life = LifeFor(Ztype, level, Map(), gc && gc->hardMode);
    distancePlayer = KindOf(Ztype).reach;
    if (Ztype == 0) {
        SetSprites(0);
    } else if (Ztype == 1) {
        InvokeRepeating("Jump", 3, 2.3f);
        // The face follows the map's colour theme.
        SM* sm = SM::instance.get();
        if (SpriteRenderer* m = mouthSR.get()) {
            // bossH takes precedence and greenBoss is the fallback; without the catalogue the face
            // keeps its sprite.
            if (sm) m->sprite = sm->bossH ? sm->bossH : sm->greenBoss;
            m->sortingOrder = gc ? gc->enemiesCount : 0;
        }
        for (auto& w : sr)
            if (SpriteRenderer* r = w.get()) r->sortingOrder = gc ? gc->enemiesCount : 0;
    } else if (Ztype == 2) {
        SetSprites(2);
        for (auto& e : enemies) e.reset();
        enemiesCount = 0;
        // The repeat time shrinks with the level but stays at 2 or more: 7 at level 1, 2 from
        // level 6 on.
        InvokeRepeating("SpawnEnemies", 5, static_cast<float>(std::max(8 - level, 2)));
    }
}

void Boss::Groar() {
    // The growl comes even after death.
    const AudioSource* a = aud.get();
    PlayClip(groar, a ? a->pitch : 1);
}

void Boss::SetSprites(int z) {
    SM* sm = SM::instance.get();
    if (sm) {
        const int r = Random::Range(0, 8);
        // A roll past the end of the head list leaves the present head in place.
        if (!sr.empty() && sr[0] && r < static_cast<int>(sm->zHead.size()))
            sr[0]->sprite = sm->zHead[r];
        body = sm->GetZombie(z == 2 ? 5 : 1);
    }
    const GameController* gc = Director();
    const int order = gc ? gc->enemiesCount : 0;
    if (z == 2)
        if (SpriteRenderer* s = stomach.get()) s->sortingOrder = order;
    DressBody(order);
}

void Boss::Jump() {
    if (Rigidbody2D* r = rig.get()) r->AddForce({0, 1000});
}

// enemiesCount is both the next free slot and the total brought so far. It does not go down when a
// small zombie dies, and the check before the write keeps the index inside the array.
void Boss::SpawnEnemies() {
    if (enemiesCount >= kMaxBrought) return;
    // During an attack the animation is left alone, since this kind attacks with the same Attack3
    // trigger.
    if (!attacking) {
        SetTrigger("Attack3");
        SetTrigger("StopA3");
    }
    GameObject* z = scene().Instantiate(enemyS, transform->position(), transform->rotation());
    enemies[enemiesCount] = z;
    // The newcomer is thrown towards the middle: +500 from the left of x = 0, -500 otherwise.
    if (z)
        if (Enemy* e = z->GetComponent<Enemy>())
            e->AddJump(transform->position().x < 0 ? 500 : -500, 950);
    enemiesCount += 1;
    if (GameController* gc = Director()) gc->enemiesAlive += 1;
}

void Boss::Damage(int dg, int force) {
    GameController* gc = Director();
    dg = WithExtraDamage(dg);
    ShowDamage(dg);
    SetTrigger("Hit");
    if (const AudioSource* a = aud.get()) PlayClip(hit, a->pitch);
    KnockUp(force);  // the burst at death stays 1
    LoseLife(dg);
    if (gc) gc->PlusPoints(5);
    // A hit on a boss already dead still shows its damage and scores 5, but goes no further.
    if (life > 0 || alreadyDead) return;

    Coins();
    alreadyDead = true;
    if (CMCamera* cam = CMCamera::instance.get()) cam->Shake(0.3f, 2, 1);
    if (gc) {
        gc->EnemyDead();
        gc->ZombieClip(0.8f);
        // The division comes first: a jumping boss killed in wave 10 pays 3 * 5 + 2 + 80 = 97.
        gc->PlusPoints(Wave() / 3 * 5 + 2 * Ztype + 80);
    }
    Drop(part);
    CancelInvoke("Jump");
    // A fallen boss hurts nothing, as a fallen zombie.
    if (GameObject* h = handAtt.get()) h->tag = "Untagged";
    // The jumping boss is simply removed after a short delay, while the other kinds fall apart.
    if (Ztype == 1) {
        scene().Destroy(gameObject, 0.2f);
    } else {
        Explote();
    }
    if (Ztype == 2) CancelInvoke("SpawnEnemies");
}

// A roll of 0 drops one chest, otherwise three coins fall. The chest index does not rise with the
// level: 0 below level 3, 2 at level 3, 1 from level 4 on.
void Boss::Coins() {
    if (Random::Range(0, 4) == 0) {
        Drop(chests[level >= 4 ? 1 : level == 3 ? 2 : 0]);
    } else {
        for (int i = 0; i < 3; ++i) Drop(coin);
    }
}

void Boss::Explote() {
    FallApart(1, 50);
}

// A second bonus is ignored while speedAdded is set, so bonuses do not add up.
void Boss::SpeedPlus(float x) {
    if (speedAdded) return;
    speedAdded = true;
    speed += x;
}

// Only the jumping boss can be pushed; the other kinds ignore the call.
void Boss::AddJump(int fx, int fy) {
    if (Ztype == 1) ZombieBase::AddJump(fx, fy);
}

void Boss::OnTriggerEnter2D(Collider2D* other) {
    const std::string& t = other->gameObject->tag;
    if (t == "Bullet" || t == "Gun") return;
    ZombieBase::OnTriggerEnter2D(other);
}

void Boss::OnDefendAreaEnter() {
    SetTrigger(AttackTrigger());
    // The jumping boss stops jumping once it reaches the totem.
    CancelInvoke("Jump");
}

void Boss::SetAttack() {
    SetTrigger("Attack");
}

// Halves the heavy boss's starting reach of 3.6.
void Boss::ShieldDestroy() {
    distancePlayer = 1.8f;
    if (BoxCollider2D* b = attackBc.get()) b->size = {1, 1};
}

}  // namespace grim
