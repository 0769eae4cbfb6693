/*
 * Launches a dropped chest like a coin and, on the avatar's touch, adds it to the progress record
 * and saves at once. If it is not touched, the scheduled removal takes it away with nothing
 * recorded.
 */
#include "battle/game_chest.hpp"

#include "battle/pickup_push.hpp"
#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "progress/data_controller.hpp"

namespace grim {

const InvokeTable& GameChest::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<GameChest>({{"Destroy", &GameChest::Destroy}});
    return t;
}

void GameChest::Start() {
    rig = gameObject->GetComponent<Rigidbody2D>();
    LaunchPickup(*this, rig);
}

void GameChest::OnCollisionEnter2D(const Collision2D& c) {
    // Stops a second contact from counting the same chest twice.
    if (!c.gameObject->CompareTag("Player") || gameObject->destroyed()) return;
    if (GameController* gc = GameController::instance.get()) gc->PlaySound(2);
    if (DataController* d = DataController::instance.get()) {
        // The range test guards the index into the chest counts, and the saturating add keeps a
        // full counter from wrapping round.
        if (type >= 0 && type < 3) SatAddTo(d->chest[type], 1);
        d->SaveData();
    }
    scene().Destroy(gameObject);
}

void GameChest::Destroy() { scene().Destroy(gameObject); }

}  // namespace grim
