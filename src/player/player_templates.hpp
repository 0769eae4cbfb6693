#pragma once

#include "platform/core/math.hpp"

namespace grim {

class GameObject;
class Scene;
class Ability;
class Shooting;

// The avatar and the weapon's projectiles as templates: "Bullet", "Shell" (the casing),
// "Rocket", "Nail", "Explosion" and "BulletSpark" (the hit effect); the special abilities'
// "Misile" (the missile strike's), "AbilityWave" (the shock wave) and "AbilityEffect0".."4"
// (the looks of the lasting ones); and the avatar with its weapon and controls added to
// every battle scene.
class PlayerTemplates {
  public:
    // Registers the templates and the battle scene contribution (once).
    static void Register();
    // Builds the avatar standing at `feet`: body, parts, weapon with muzzle and melee box.
    static GameObject* BuildAvatar(Scene& scene, Vec2 feet);
    // The on-screen controls: joystick, jump, fire (press and release), melee, reload, and
    // the ability button.
    static GameObject* BuildControls(Scene& scene, Shooting& weapon);
    // The special ability's button on the controls' canvas, with its charge, wave count and
    // first-time hint.
    static Ability* BuildAbilityButton(Scene& scene, GameObject* canvas);

    // Physics choices, shared with the tests.
    static constexpr float kAvatarGravityScale = 14;
    static constexpr float kAvatarMass = 1;
};

}  // namespace grim
