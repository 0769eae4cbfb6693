#pragma once

namespace grim {

// Registers the zombie and boss templates the battle director creates ("Zombie",
// "ZombieSmall", "ZombieBig", "BossHeavy", "BossJumping", "BossSpawning"), what they drop and
// leave behind, the map behaviours "JumpArea" and "SpeedArea", and the director's clean-up
// explosion. Called by RegisterGameModules; calling it again is harmless.
void RegisterZombies();

}  // namespace grim
