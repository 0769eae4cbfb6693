/*
 * Moves a projectile and settles what each hit does. Create must follow instantiation: it sets
 * damage, speed, lives and element, and schedules the removal. OnTriggerEnter2D then makes the
 * spark, damages the target, applies the element and calls Spend, which either ends the bullet or
 * weakens it for the next target. Points and weapon experience go to GameController and
 * DataController when these exist.
 */
#include "player/bullet.hpp"

#include <algorithm>

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/trail_renderer.hpp"
#include "progress/data_controller.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"
#include "zombies/shield.hpp"

namespace grim {

namespace {
constexpr int kIceUpgrade = 16, kFireUpgrade = 17, kPoisonUpgrade = 18;
}

const InvokeTable& Bullet::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Bullet>({{"Destroy", &Bullet::Destroy}});
    return t;
}

void Bullet::Awake() {
    rig = gameObject->GetComponent<Rigidbody2D>();
}

void Bullet::Create(int gunType, int dg, int accu, int lif, float duration) {
    GameController* gc = GameController::instance.get();
    damage = gc && gc->plusDamage ? dg * 3 : dg;
    // Integer division makes steps of ten: an accuracy of 85 gives 15 / 10 = 1, and anything from
    // 91 to 100 gives no spread.
    acc = static_cast<float>((100 - accu) / 10);
    const int velocity = gc ? gc->bulletVelocity : -65;
    // A negative velocity flies left, so the object is mirrored to face that way.
    if (velocity < 0) transform->localScale.x = -transform->localScale.x;
    if (!rig) rig = gameObject->GetComponent<Rigidbody2D>();
    // The spread is drawn even for a level bullet, so that every shot takes one draw.
    const float vy = Random::Range(-acc, acc);
    if (rig) rig->SetVelocity({static_cast<float>(velocity), vy});
    life = lif;
    Invoke("Destroy", duration);
    gun = gunType;
    type = kNormal;
    // Each element upgrade in turn may make this an element bullet; a later one wins.
    if (DataController* d = DataController::instance.get()) {
        const int kinds[3] = {kIceUpgrade, kFireUpgrade, kPoisonUpgrade};
        for (int i = 0; i < 3; ++i) {
            const int k = kinds[i];
            // The draw must hit 16 exactly. A higher level raises the lower bound, so fewer values
            // compete with it and the chance grows.
            if (d->playerUp[k] && Random::Range(static_cast<int>(d->playerUpgrades[k]), 16) == 16) {
                // The order of `kinds` must match both the constants from kIce upward and the
                // entries of `tails`: i = 2 is poison in each.
                type = kIce + i;
                ShowTrail(i);
            }
        }
    }
}

void Bullet::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other->gameObject;
    // A bullet already marked destroyed ignores further contacts, so it cannot damage another
    // target after its last life.
    if (gameObject->destroyed()) return;
    const bool enemy = o->CompareTag("Enemy"), boss = o->CompareTag("Boss"),
               shield = o->CompareTag("Shield");
    if (o->CompareTag("Ground")) {
        Spark();
        Destroy();
        return;
    }
    if (!enemy && !boss && !shield) return;
    // A target with several colliders still counts as one.
    if (std::find(hit_.begin(), hit_.end(), o->id()) != hit_.end()) return;
    hit_.push_back(o->id());
    GameController* gc = GameController::instance.get();
    DataController* d = DataController::instance.get();
    if (enemy) {
        Enemy* z = o->GetComponentInParent<Enemy>();
        // Integer division again: 100 damage gives 2 + 3 = 5 points. This runs before Spend, so it
        // uses the damage the target takes.
        if (gc) gc->PlusPoints(damage / 40 + 3);
        Spark();
        if (z) {
            z->Damage(damage, 8);
            Element(z);
        }
        Spend();
        // Spend has run by now, so a bullet that flies on earns from its reduced damage: 100
        // becomes 75 and gives 4, while a hit that ends the bullet gives 6.
        if (d) d->GunXp(gun, damage / 20 + 1);
    } else if (boss) {
        Boss* b = o->GetComponentInParent<Boss>();
        Spark();
        if (b) {
            b->Damage(damage, 8);
            Element(b);
        }
        Spend();
        if (d) d->GunXp(gun, damage / 18 + 1);
    } else {
        Spark();
        if (Shield* s = o->GetComponentInParent<Shield>()) s->AddDamage(damage);
        Spend();
    }
}

// Runs before Spend, so poison and fire take a fifth of the damage just dealt: 100 gives 20.
// Normal bullets do nothing here.
void Bullet::Element(ZombieBase* t) {
    if (type == kPoison) {
        t->AddColor(2, 3);
        t->StartPosion(damage / 5, 3, 0.6f);
    } else if (type == kFire) {
        t->AddColor(1, 4);
        t->AddFire(damage / 5, 4, 1.2f);
    } else if (type == kIce) {
        t->AddSlow(0.8f, 2);
        t->AddColor(0, 2);
    }
}

// With two lives and 100 damage, the first hit leaves one life and 25 + 50 = 75 damage; the second
// destroys the bullet, its damage unreduced.
void Bullet::Spend() {
    life -= 1;
    if (life <= 0) {
        Destroy();
        return;
    }
    damage = Reduced(damage);
}

void Bullet::Spark() {
    if (particle) scene().Instantiate(particle, transform->position(), 0);
}

void Bullet::Destroy() {
    // Both a hit and the delayed call can end the bullet, so the check keeps the object from being
    // destroyed twice.
    if (!gameObject->destroyed()) scene().Destroy(gameObject);
}

void Bullet::ShowTrail(int element) {
    if (TrailRenderer* t = trial.get()) t->colorGradient = tails[static_cast<size_t>(element)];
}

}  // namespace grim
