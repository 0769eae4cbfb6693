#pragma once

#include "platform/core/math.hpp"

namespace grim {

class GameObject;
class Scene;
class Shooting;

// The avatar and the weapon's projectiles as templates: "Bullet", "Shell" (the casing),
// "Rocket", "Nail", "Explosion" and "BulletSpark" (the hit effect), and the avatar with its
// weapon and controls added to every battle scene.
class PlayerTemplates {
  public:
    // Registers the templates and the battle scene contribution (once).
    static void Register();
    // Builds the avatar standing at `feet`: body, parts, weapon with muzzle and melee box.
    static GameObject* BuildAvatar(Scene& scene, Vec2 feet);
    // The on-screen controls: joystick, jump, fire (press and release), melee, reload.
    static GameObject* BuildControls(Scene& scene, Shooting& weapon);

    // Physics choices, shared with the tests.
    static constexpr float kAvatarGravityScale = 14;
    static constexpr float kAvatarMass = 1;
};

}  // namespace grim
