#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "player/ground_sense.hpp"

namespace grim {

class Animator;
class AudioClip;
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;

// The race avatar: the battle's figure with the Clock in its hand. It runs with the joystick
// axis (or the keyboard), always has a double jump, and swings the Clock to knock the
// targets down. Player upgrades do not apply in a race.
class PlayerRace : public Component {
  public:
    static GlobalInstance<PlayerRace> instance;

    int speed = 13;
    int jumpForce = 30;
    Rigidbody2D* rig = nullptr;
    Weak<GameObject> shooting;  // the weapon object, whose swing knocks targets down
    Weak<Animator> anim;        // float "Speed", triggers "Jump" and "Ground"
    Weak<Animator> hitAnim;     // the attack control's
    bool isGrounded = false;
    Weak<GameObject> groundCheck;
    float checkRadius = 0.1f;
    uint32_t ground = 0;
    bool isFacingRight = false;
    bool enableHit = true;
    int extraJumps = 1;
    Weak<AudioSource> aud, aud2;
    const AudioClip* click = nullptr;
    const AudioClip* run = nullptr;
    const AudioClip* land = nullptr;
    std::vector<Weak<SpriteRenderer>> parts;
    Weak<SpriteRenderer> eyes, hair, gun;

    // How long the Clock's swing (its live hit box) lasts.
    static constexpr float kSwingSeconds = 0.35f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    const InvokeTable& Invokables() const override;

    void Jump();
    void Hit();
    void EnableHit();

  private:
    // The controls act only while the race runs: not in the countdown, the pause or after
    // the end.
    static bool ControlsLive();
    void Flip();
    void Dress();
    GroundSense feet_;
};

}  // namespace grim
