#pragma once

#include <cstdint>

namespace grim {

class PhysicsWorld;

// Physics layers of a battle and which of them meet.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kGround = 8;      // ground, platforms, walls
inline constexpr int kPlayer = 9;      // the avatar's body
inline constexpr int kEnemy = 10;      // zombie and boss bodies, their hands and sensing boxes
inline constexpr int kDefence = 11;    // fences, spikes, mines, towers and their range boxes
inline constexpr int kProjectile = 12; // bullets, nails, rockets, blasts
inline constexpr int kParts = 13;      // loose body parts of the fallen
inline constexpr int kPickup = 14;     // coins and chests
inline constexpr int kArea = 15;       // shop spots, jump and speed-up areas, the ammunition box
inline constexpr int kEnemyReach = 16; // zombies' attack hands
inline constexpr int kEnemySense = 17; // zombies' sensing boxes: they look for the avatar only
inline constexpr int kBarrier = 18;    // fence walls: they stop zombies, the avatar walks through

inline constexpr uint32_t Mask(int layer) { return 1u << layer; }

// Sets the collision matrix of a battle.
void SetUpBattleMatrix(PhysicsWorld& world);
}  // namespace layers

}  // namespace grim
