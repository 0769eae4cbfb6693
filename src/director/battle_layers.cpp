#include "director/battle_layers.hpp"

#include "platform/physics/physics_world.hpp"

namespace grim::layers {

void SetUpBattleMatrix(PhysicsWorld& w) {
    // Zombies walk through each other and through the avatar (their hands hurt it);
    // projectiles ignore the avatar and each other; loose parts and pick-ups only lie on
    // the ground (pick-ups are also collected by the avatar).
    w.SetLayerCollision(kEnemy, kEnemy, false);
    w.SetLayerCollision(kProjectile, kPlayer, false);
    w.SetLayerCollision(kProjectile, kProjectile, false);
    w.SetLayerCollision(kProjectile, kPickup, false);
    w.SetLayerCollision(kProjectile, kParts, false);
    w.SetLayerCollision(kProjectile, kArea, false);
    for (int l : {kDefault, kPlayer, kEnemy, kDefence, kProjectile, kParts, kPickup, kArea}) {
        w.SetLayerCollision(kParts, l, false);
    }
    w.SetLayerCollision(kParts, kGround, true);
    w.SetLayerCollision(kParts, kParts, true);
    for (int l : {kEnemy, kDefence, kParts, kPickup, kArea})
        w.SetLayerCollision(kPickup, l, false);
    w.SetLayerCollision(kPickup, kPickup, false);
    w.SetLayerCollision(kArea, kArea, false);
    w.SetLayerCollision(kArea, kGround, false);
    w.SetLayerCollision(kDefence, kGround, true);
    // Zombie bodies pass through the avatar; what a zombie hits with and senses by lives on
    // layers of their own (the hand meets the avatar, the totem and the defences, the
    // sensing box the avatar alone), so that bullets, range boxes and trigger areas see
    // each zombie once, by its body.
    w.SetLayerCollision(kEnemy, kPlayer, false);
    for (int l = 0; l < PhysicsWorld::kLayers; ++l) {
        w.SetLayerCollision(kEnemyReach, l, l == kDefault || l == kPlayer || l == kDefence);
        w.SetLayerCollision(kEnemySense, l, l == kPlayer);
    }
    // A fence's wall holds the zombies back and nothing else.
    for (int l = 0; l < PhysicsWorld::kLayers; ++l) w.SetLayerCollision(kBarrier, l, l == kEnemy);
}

}  // namespace grim::layers
