/*
 * Moves a turret's shot and deals its hit. Awake finds the body that Create then sets moving, so
 * Create relies on Awake having run; IceBullet or FireBullet adds the figures of a kind's lasting
 * effect. The trigger handler reads all of these on contact, and both it and the timer started in
 * Create end the shot through Destroy.
 */
#include "defences/tower_bullet.hpp"

#include <cmath>

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "progress/data_controller.hpp"
#include "zombies/shield.hpp"
#include "zombies/zombie_base.hpp"

namespace grim {

const InvokeTable& TowerBullet::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<TowerBullet>({{"Destroy", &TowerBullet::Destroy}});
    return t;
}

void TowerBullet::Awake() {
    rig = gameObject->GetComponent<Rigidbody2D>();
}

void TowerBullet::Create(int typeTower, float direction, int damage) {
    // An unknown kind becomes 0, so 4 or -1 is stored as 0; type indexes bcolors and particles,
    // which hold four entries each.
    type = typeTower < 0 || typeTower > 3 ? 0 : typeTower;
    if (SpriteRenderer* r = sr.get()) r->color = bcolors[type];
    // The direction is rounded to a whole number first: -1 gives -50, flying left, and the scale
    // below mirrors the sprite to match.
    speed = 50 * static_cast<int>(std::lround(direction));
    transform->localScale.x *= direction;
    bulletDamage = damage;
    if (rig) rig->SetVelocity({static_cast<float>(speed), 0});
    Invoke("Destroy", kLifetime);
}

void TowerBullet::IceBullet(float sness, float time) {
    slowness = sness;
    slowTime = time;
}

// Shares slowTime with IceBullet, so whichever is called last sets the effect's duration.
void TowerBullet::FireBullet(float time, int fireDamage, float timeBTW) {
    slowTime = time;
    fDamage = fireDamage;
    timeBTWF = timeBTW;
}

void TowerBullet::Destroy() {
    scene().Destroy(gameObject);
}

void TowerBullet::HitEffect() {
    const Template& p = particles[type];
    if (p) scene().Instantiate(p, transform->position(), transform->rotation());
}

void TowerBullet::OnTriggerEnter2D(Collider2D* other) {
    if (gameObject->destroyed()) return;  // already spent on something else this step
    if (other->CompareTag("Enemy") || other->CompareTag("Boss")) {
        // Zombies and bosses take a turret's hit alike.
        if (ZombieBase* z = other->gameObject->GetComponentInParent<ZombieBase>()) {
            z->Damage(bulletDamage, 0);
            HitEffect();
            switch (type) {
                case 1:
                    z->AddSlow(slowness, slowTime);
                    z->AddColor(0, slowTime);
                    break;
                case 2:
                    z->AddColor(1, slowTime);
                    z->AddFire(fDamage, slowTime, timeBTWF);
                    break;
                case 3:
                    z->AddColor(2, slowTime);
                    z->StartPosion(fDamage, slowTime, timeBTWF);
                    break;
                default:
                    break;
            }
        } else {
            HitEffect();
        }
        if (DataController* d = DataController::instance.get()) {
            // Kinds 0 to 3 go in as 2 to 5; without a director the map counts as 1, so the second
            // figure is 3.
            const GameController* gc = GameController::instance.get();
            d->TowerXP(type + 2, (gc ? gc->currentMap : 1) + 2);
        }
        Destroy();
    } else if (other->CompareTag("Shield")) {
        // No Destroy here: the shot flies on past the shield and can still hit what is behind it.
        HitEffect();
        if (Shield* s = other->gameObject->GetComponentInParent<Shield>())
            s->AddDamage(bulletDamage);
    } else if (other->CompareTag("Ground")) {
        Destroy();
    }
}

}  // namespace grim
