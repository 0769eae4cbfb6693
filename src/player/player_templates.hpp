#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"

namespace grim {

class Animator;
class AnimatorController;
class AudioSource;
class GameObject;
class Rigidbody2D;
class Scene;
class Ability;
class Shooting;
class SpriteRenderer;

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

    // The figure every avatar is made of (the battle's and the race's): body, dressed parts,
    // animations, sounds and the weapon in the hand with its melee box. The hooks add an
    // avatar's own behaviour at its place in the build: `body` on the root, `weapon` on the
    // weapon object before its look, `muzzle` after the weapon's sound.
    struct FigureHooks {
        std::function<void(GameObject*)> body, weapon, muzzle;
    };
    struct Figure {
        GameObject* root = nullptr;
        Rigidbody2D* body = nullptr;
        GameObject* groundCheck = nullptr;
        std::vector<GameObject*> parts;  // head, torso, back leg, front leg, back arm, front arm
        SpriteRenderer* eyes = nullptr;
        SpriteRenderer* hair = nullptr;
        Animator* anim = nullptr;  // float "Speed", triggers "Jump" and "Ground"
        AudioSource* aud = nullptr;
        AudioSource* aud2 = nullptr;
        GameObject* weapon = nullptr;
        SpriteRenderer* weaponLook = nullptr;
        Animator* weaponAnim = nullptr;
        AudioSource* weaponAud = nullptr;
        GameObject* hitBox = nullptr;  // carries the Gun swing
    };
    // Call inside a build bracket.
    static Figure BuildFigure(Scene& scene, Vec2 feet, const FigureHooks& hooks = {});
    // The controller of a control that shrinks and comes back when it acts on `trigger`.
    static std::shared_ptr<AnimatorController> PulseController(const char* trigger);
    // The on-screen controls: joystick, jump, fire (press and release), melee, reload, and
    // the ability button.
    static GameObject* BuildControls(Scene& scene, Shooting& weapon);
    // The special ability's button on the controls' canvas, with its charge, wave count and
    // first-time hint.
    static Ability* BuildAbilityButton(Scene& scene, GameObject* canvas);
    // The on-screen joystick, bottom left of `canvas`.
    static GameObject* BuildJoystick(Scene& scene, GameObject* canvas);
    // The player's size and opacity for the on-screen controls on the canvas `root`.
    static void ApplyTouchSettings(GameObject* root);

    // Physics choices, shared with the tests.
    static constexpr float kAvatarGravityScale = 14;
    static constexpr float kAvatarMass = 1;
};

}  // namespace grim
