#pragma once

#include <cstdint>
#include <vector>

#include "director/battle_avatar.hpp"
#include "player/ground_sense.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

class Animator;
class AudioClip;
class AudioSource;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;

// The player's avatar in battle: runs with the joystick axis (or the keyboard), jumps twice
// (three times with the upgrade), is thrown back and briefly immune when a zombie's hand
// hits it, recoils when the weapon fires, falls apart on game over and gets up again on a
// continue.
class Player : public BattleAvatar {
  public:
    static GlobalInstance<Player> instance;

    int speed = 13;
    int initialSpeed = 13;
    int jumpForce = 30;
    Rigidbody2D* rig = nullptr;
    std::vector<Weak<GameObject>> parts;  // body parts, loose on death
    Weak<GameObject> shooting;            // the weapon object
    Weak<SpriteRenderer> eyes, hair;
    Weak<Animator> anim;          // float "Speed", triggers "Jump" and "Ground"
    Weak<AudioSource> aud, aud2;  // running, landing
    const AudioClip* land = nullptr;
    const AudioClip* run = nullptr;
    Weak<GameObject> groundCheck;  // the point under the feet
    bool isGrounded = false;
    float checkRadius = 0.1f;
    uint32_t ground = 0;  // layers that count as ground
    bool isFacingRight = false;
    int extraJumps = 1;
    int jumps = 0;
    bool inmune = false;
    const Sprite* eyes2 = nullptr;  // the eyes shown under a colour
    // Eye colour shown now: 0..4 a colour, anything else the normal eyes.
    int eyesColor = 10;
    Color eyesTint = Color::Black();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    const InvokeTable& Invokables() const override;

    void Jump();
    void Hit(Vec3 t);
    void OnShoot();
    void Dead() override;
    void Again() override;
    Vec3 GetPos() const override;
    void SetEyesColor(int x);
    void ChangePlayer();
    void DesInmune();

    bool collapsed() const { return collapsed_; }

  private:
    static bool Paused();
    void Run(float h);
    void Flip();
    void SetLoose(bool loose);
    // Looks and sounds.
    void ShowEyes();
    void AnimTrigger(const char* trigger);
    void SetAnimSpeed(float s);
    void SetAnimationsOn(bool on);
    void PlayLand();
    void PlayRun();
    struct Rest {
        Vec3 position;
        float rotation;
    };
    std::vector<Rest> rest_;  // where each part sits on the standing figure
    bool collapsed_ = false;
    GroundSense feet_;
};

}  // namespace grim
