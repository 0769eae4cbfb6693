/*
 * Runs the ordinary zombies, from their setup to what they drop. Start derives life, reach, voice
 * pitch and drop odds from the kind, map and wave, then dresses the body at random. Damage handles
 * each hit; the killing one rolls the drops, tells the director and makes the body fall apart with
 * the force remembered from the last knock-up.
 */
#include "zombies/enemy.hpp"

#include <algorithm>
#include <limits>

#include "catalogue/sm.hpp"
#include "director/cm_camera.hpp"
#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
struct Kind {
    float reach;
    float pitLo, pitHi;
    float facing;
    int coinBase;
};
// By `Ztype` 1, 2, 3; any other kind plays as the big zombie.
constexpr Kind kKinds[3] = {
    {1.0f, 0.85f, 1.15f, 0.8f, 15},
    {0.9f, 1.18f, 1.3f, 0.75f, 16},
    {1.5f, 0.7f, 0.8f, 1.3f, 14},
};
const Kind& KindOf(int ztype) {
    return kKinds[ztype == 1 ? 0 : ztype == 2 ? 1 : 2];
}

// 2^e for the life formulas, bounded so that the sum cannot overflow 64 bits either.
int64_t Pow2(int e) {
    // A negative exponent, as in an early wave on map 6, adds nothing; shifting by a negative
    // count would be undefined.
    if (e < 0) return 0;
    return e >= 40 ? (int64_t{1} << 40) : (int64_t{1} << e);
}
}  // namespace

const InvokeTable& Enemy::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Enemy>({
        {"Groar", &Enemy::Groar},
        {"ReceiveDamage", &Enemy::ReceiveDamage},
        {"GoAgain", &Enemy::GoAgain},
        {"Destroy", &Enemy::Destroy},
        {"Vanish", &Enemy::Vanish},
        {"RemoveColor", &Enemy::RemoveColor},
        {"RemoveSlow", &Enemy::RemoveSlow},
        {"Poison", &Enemy::Poison},
        {"StopPoison", &Enemy::StopPoison},
    });
    return t;
}

// Example: kind 1 on map 6 in wave 10 has 10 * 22 + 40 + 32 + 15 = 307. The late-map term adds 2^9
// = 512 for 819, and hard mode another 900 for 1719.
int Enemy::LifeFor(int ztype, int m, int w, bool hard) {
    const int64_t M = m, W = w;
    int64_t v;
    if (ztype == 1)
        v = W * (3 * M + 4) + 8 * (M - 1) + Pow2(m - 1) + 15;
    else if (ztype == 2)
        v = W * (3 * M + 2) + 8 * M - 6 + Pow2(m - 1);
    else
        v = W * (3 * M + 6) + 8 * (M - 1) + Pow2(m - 1) + 28;
    // From map 6 on this term doubles with each wave until Pow2 reaches its bound, so it soon
    // outweighs the rest.
    if (m >= 6) v += Pow2(w + m / 2 - 4);
    if (hard) v += 15 * W * M;
    return static_cast<int>(std::clamp<int64_t>(v, 1, std::numeric_limits<int>::max()));
}

void Enemy::Awake() {
    // Taken here rather than at start: a boss that brings this zombie pushes it at once.
    TakeParts();
}

void Enemy::Start() {
    FindTargets();
    if (Random::Range(1, 5) >= 4) Invoke("Groar", static_cast<float>(Random::Range(0, 5)));
    const GameController* gc = Director();
    const int m = Map(), w = Wave();
    life = LifeFor(Ztype, m, w, gc && gc->hardMode);
    const Kind& k = KindOf(Ztype);
    distancePlayer = k.reach;
    pit = Random::Range(k.pitLo, k.pitHi);
    // coinProb is the upper end of the drop rolls, so a smaller value means more drops: kind 1 has
    // 15 on map 1 and 13 on map 6.
    coinProb = k.coinBase - m / 3;
    initialSpeed = speed;
    SetSprites();
    receiveDamage = true;
}

void Enemy::SetSprites() {
    SM* sm = SM::instance.get();
    if (sm) {
        const int r = Random::Range(0, 8);
        if (!sr.empty() && sr[0] && r < static_cast<int>(sm->zHead.size()))
            sr[0]->sprite = sm->zHead[r];
        body = sm->GetZombie(Random::Range(1, 12));
    }
    // Zombies spawned later in a wave are drawn behind earlier ones.
    const GameController* gc = Director();
    DressBody(gc ? gc->enemiesCount : 0);
}

void Enemy::Groar() {
    // Checked when the delayed call arrives, as the zombie may have died since Start.
    if (alreadyDead) return;
    PlayClip(groar, pit);
}

void Enemy::Damage(int dg, int force) {
    GameController* gc = Director();
    dg = WithExtraDamage(dg);
    ShowDamage(dg);
    if (!alreadyDead) {
        SetTrigger("Hit");
        if (gc) gc->PlusPoints(1);
        PlayClip(hit, pit * 0.5f);
    }
    // Stored before the death check, so the killing hit's own force can shape the burst in
    // Explote.
    if (KnockUp(force)) explosionAdd = force;
    LoseLife(dg);
    if (life > 0 || alreadyDead) return;

    // Coins comes before EnemyDead because it reads enemiesAlive, which must still include this
    // zombie.
    Coins();
    alreadyDead = true;
    if (CMCamera* cam = CMCamera::instance.get()) cam->Shake(0.35f, 3, 1);
    if (gc) {
        gc->EnemyDead();
        gc->ZombieClip(pit);
        // A kind 2 zombie on map 5 pays 6 - 2 + 13 = 17.
        gc->PlusPoints(3 * Ztype - Map() / 2 + 13);
    }
    Drop(part);
    if (GameObject* h = handAtt.get()) h->tag = "Untagged";
    Explote();
}

void Enemy::Coins() {
    GameController* gc = Director();
    const DataController* d = DataController::instance.get();
    const int c = coinProb;
    const int W = Wave() / 4;
    const bool T = d && d->totemUp[6];
    const int t = T ? d->TotemUpgradeLevel(6) : 0;
    // Something drops when this is 0 or less. With c = 15 in wave 8 and no totem upgrade, W is 2
    // and rolls of 0 to 2 drop; each upgrade level adds two more winning rolls.
    const int r1 = Random::Range(0, c - 1) - W - 2 * t;
    // The next-to-last zombie of a wave in which nothing dropped yet always drops.
    const bool forced = gc && gc->enemiesAlive == 2 && !gc->coinThisRound;
    if (r1 > 0 && !forced) return;
    const int r2 = Random::Range(-2, 7 * c - 1) - 2 * t;
    if (r2 <= 0) {
        const int r3 = Random::Range(0, 2 * c - 1) - t;
        int kind = 0;
        // chests[2] needs totemUp[6] and a second roll of 0; without the totem a lucky r3 gives
        // chests[1].
        if (r3 <= 0) kind = (Random::Range(0, 2 * c - 1) > 0 || !T) ? 1 : 2;
        Drop(chests[kind]);
    } else {
        // This branch gives one coin for certain, a second by a roll that later waves favour, and
        // a third only with the totem.
        Drop(coin);
        const int r5 = Random::Range(0, c + 5) - t;
        if (r5 - W <= 0) {
            Drop(coin);
            if (T && Random::Range(0, c - 3) <= 0) Drop(coin);
        }
    }
    // Set after any drop, which switches off the forced drop above.
    if (gc) gc->coinThisRound = true;
}

void Enemy::Explote() {
    if (IsInvoking("Destroy")) return;  // already falling apart
    // Without a stored knock-up the burst is 1; a force of 50 gives 10.
    FallApart(explosionAdd <= 0 ? 1 : explosionAdd / 5, 30);
}

// Works once while speedAdded is set. speedPlus keeps the plain x, but a slowed zombie gains half
// as much again: 0.6 for an x of 0.4.
void Enemy::SpeedPlus(float x) {
    if (speedAdded) return;
    speedPlus = x;
    speedAdded = true;
    speed += slowAdded ? 1.5f * x : x;
}

}  // namespace grim
