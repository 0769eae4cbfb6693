#include "player/explosion.hpp"

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "progress/data_controller.hpp"
#include "zombies/enemy.hpp"

namespace grim {

const InvokeTable& Explosion::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Explosion>({{"Destroy", &Explosion::Destroy}});
    return t;
}

void Explosion::Create(int damage, int level, int type) {
    PlayBlast();
    dg = damage;
    transform->localScale.x += 0.1f * static_cast<float>(level);
    transform->localScale.y += 0.1f * static_cast<float>(level);
    tp = type;
    Invoke("Destroy", 0.5f);
}

void Explosion::Fire(float duration, float timeBtwFire) {
    time = duration;
    timeBTW = timeBtwFire;
}

void Explosion::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other->gameObject;
    if (!o->CompareTag("Enemy")) return;
    Enemy* z = o->GetComponentInParent<Enemy>();
    if (!z) return;
    // A zombie with several colliders is still hurt once by one blast.
    if (std::find(hit_.begin(), hit_.end(), z->gameObject->id()) != hit_.end()) return;
    hit_.push_back(z->gameObject->id());
    z->Damage(dg, 15);
    // Only a blast that was set alight burns: a rocket level above 1 alone, as on the
    // ground or a shield, would start a fire of no length.
    if (tp > 1 && time > 0) {
        z->AddColor(1, time);
        z->AddFire(dg / 4, time, timeBTW);
    }
}

void Explosion::Destroy() {
    if (!gameObject->destroyed()) scene().Destroy(gameObject);
}

void Explosion::PlayBlast() {
    const DataController* d = DataController::instance.get();
    AudioSource* a = aud.get();
    if (a && exp && d && d->sound) a->PlayOneShot(exp);
}

}  // namespace grim
