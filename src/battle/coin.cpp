/*
 * Launches a dropped coin and lets it end in one of two ways: the avatar's touch, which pays out,
 * or the timed removal, which does not. The launch is shared with the chests.
 */
#include "battle/coin.hpp"

#include "battle/pickup_push.hpp"
#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace grim {

void LaunchPickup(Component& self, Rigidbody2D* rig) {
    const int a = Random::Range(-30, 29);
    const int b = Random::Range(500, 649);
    if (rig) rig->AddForce({10.0f * static_cast<float>(a), static_cast<float>(b)});
    // Scheduled by name on the caller, so a component passed here must list "Destroy" in its
    // Invokables. A missing body skips the push but not the removal.
    self.Invoke("Destroy", 10);
}

const InvokeTable& Coin::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Coin>({{"Destroy", &Coin::Destroy}});
    return t;
}

void Coin::Start() {
    rig = gameObject->GetComponent<Rigidbody2D>();
    LaunchPickup(*this, rig);
}

void Coin::OnCollisionEnter2D(const Collision2D& c) {
    // The destroyed() test keeps a second contact from paying again for a coin already taken.
    if (!c.gameObject->CompareTag("Player") || gameObject->destroyed()) return;
    if (GameController* gc = GameController::instance.get()) gc->PlusCoins(1);
    scene().Destroy(gameObject);
}

void Coin::Destroy() { scene().Destroy(gameObject); }

}  // namespace grim
