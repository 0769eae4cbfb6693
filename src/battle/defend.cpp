/*
 * Shows the chosen totem and passes zombie hits to the director. Collisions and triggers both end
 * in Hit, which closes the receiveDamage gate and schedules its reopening, so the two kinds of
 * contact share one cooldown.
 */
#include "battle/defend.hpp"

#include "catalogue/sm.hpp"
#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "progress/data_controller.hpp"

namespace grim {

const InvokeTable& Defend::Invokables() const {
    static const InvokeTable t =
        InvokeTable::Of<Defend>({{"ReceiveDamage", &Defend::ReceiveDamage}});
    return t;
}

void Defend::Start() {
    DataController* d = DataController::instance.get();
    if (d) d->LoadData();
    receiveDamage = true;
    const int totem = d ? d->ctotem : 0;
    // A number outside 0..3 falls back to totem 0, so a stored 5 gives "Totem#0".
    const int n = totem >= 0 && totem <= 3 ? totem : 0;
    sprite = "Totem#" + std::to_string(n);
    if (SpriteRenderer* r = sr.get()) {
        const SM* sm = SM::instance.get();
        // If the catalogue is absent or too short, the renderer keeps the picture it had.
        if (sm && n < static_cast<int>(sm->totem.size())) r->sprite = sm->totem[n];
    }
}

void Defend::OnCollisionEnter2D(const Collision2D& c) { Hit(c.gameObject); }

void Defend::OnTriggerEnter2D(Collider2D* other) {
    if (other) Hit(other->gameObject);
}

void Defend::Hit(const GameObject* other) {
    if (!other || !other->CompareTag("EnemyAttack") || !receiveDamage) return;
    if (GameController* gc = GameController::instance.get()) gc->DefendDamage();
    // Hits while the gate is closed are dropped and do not extend it: of hits at 0, 0.3 and 0.6 s,
    // the first and third count.
    receiveDamage = false;
    Invoke("ReceiveDamage", 0.5f);
}

void Defend::ReceiveDamage() { receiveDamage = true; }

}  // namespace grim
