#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "director/battle_layers.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace grim {

class Animator;
class AudioClip;
class AudioSource;
class GameController;
class Sprite;
class SpriteRenderer;

// What ordinary zombies (`Enemy`) and bosses (`Boss`) have in common: walking to the totem
// or the avatar, contacts, the floating damage number, the knock-up, the status effects and
// falling apart. Each kind adds its own set-up, damage rules, drop and death.
class ZombieBase : public Component {
  public:
    // The sensing box: while it touches the avatar's layers the zombie goes for the avatar.
    Weak<BoxCollider2D> bc;
    uint32_t player = layers::Mask(layers::kPlayer);
    Weak<GameObject> playerT, defendT;
    float speed = 20;
    Weak<Rigidbody2D> rig;
    int life = 50;
    // Receives "Attack", "StopA" (the spawning boss: "Attack3", "StopA3"); the flinch of
    // "Hit" plays on its own animator, so that a hit never ends a swing.
    Weak<Animator> anim;
    Weak<Animator> hitAnim;
    bool speedAdded = false;
    bool slowAdded = false;
    bool attacking = false;
    bool receiveDamage = false;
    bool alreadyDead = false;
    bool onFire = false;
    bool isGoing = true;
    // Tints: 0 ice, 1 fire, 2 poison.
    std::array<Color, 3> colors{Color{0.55f, 0.8f, 1, 1}, Color{1, 0.55f, 0.3f, 1},
                                Color{0.6f, 1, 0.45f, 1}};
    // The tint's mark over the head, in the same order: a snowflake, a flame, bubbles
    // (Effects/StatusMarks), so that the effect shows by shape too.
    Weak<SpriteRenderer> statusMark;
    float statusMarkHeight = 2.6f;  // above the feet, in the zombie's own units
    int Ztype = 1;
    std::vector<const Sprite*> body;
    std::vector<const Sprite*> enemyEyes, enemyMouth;
    Template part, damageText, fire, coin;
    std::array<Template, 3> chests;
    Weak<GameObject> eyes, mouth;
    float initialSpeed = 0;
    Weak<SpriteRenderer> eyesSR, mouthSR;
    // Body part renderers: 0 head, 1 torso, 2 front arm, 3 back arm, 4 front leg, 5 back leg.
    std::vector<Weak<SpriteRenderer>> sr;
    std::vector<Weak<SpriteRenderer>> whiteSr;
    Weak<GameObject> fireController, txt;
    float distancePlayer = 1;
    Weak<AudioSource> aud;
    const AudioClip* hit = nullptr;
    const AudioClip* groar = nullptr;
    int posionD = 0;
    int explosionAdd = 0;
    float colorV = 0;
    // The loose body parts' colliders and bodies. They are made when the zombie falls
    // apart, from `looseParts` (a body and a switched-off collider per part on every
    // walking zombie would cost every step and frame).
    std::vector<Weak<CapsuleCollider2D>> colliders;
    std::vector<Weak<Rigidbody2D>> rigidBodies;
    struct LoosePart {
        Weak<GameObject> joint;  // the part's object; its first child holds the picture
        Vec2 size;
        bool horizontal = false;
    };
    std::vector<LoosePart> looseParts;
    Weak<CapsuleCollider2D> col;
    Weak<GameObject> head, handAtt;
    std::vector<Weak<GameObject>> white;

    // Template values of the look and feel.
    float facingScale = 0.8f;    // horizontal scale magnitude; positive faces left
    float partMass = 0.7f;       // mass of each loose part
    float damageTextHeight = 2;  // where a floating number appears, above the feet

    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    // Taken by every weapon, defence and ability; burning and poison ticks use force 0.
    virtual void Damage(int dg, int force) = 0;
    virtual void Explote() = 0;
    virtual void SpeedPlus(float x) = 0;
    virtual void AddJump(int fx, int fy);

    void GoPlayer();
    void AddSlow(float slowness, float time);
    void AddColor(int x, float time);
    void ShowStatusMark(int x);
    void AddFire(int fDamage, float time, float timeBTW);
    void StartPosion(int damage, float duration, float timeBTW);

    // Delayed steps.
    void ReceiveDamage();
    void GoAgain();
    virtual void RemoveSlow();
    void RemoveColor();
    void Poison();
    void StopPoison();
    void Destroy();
    void Vanish();

    // The animation triggers fired lately (newest last, at most 64), for tests and tools.
    const std::vector<std::string_view>& triggersFired() const { return triggers_; }
    bool exploded() const { return exploded_; }

  protected:
    // The triggers of this kind's attack ("Attack"/"StopA"; the spawning boss's differ).
    virtual const char* AttackTrigger() const { return "Attack"; }
    virtual const char* StopTrigger() const { return "StopA"; }
    // Speed bonus kept when leaving a tower's area or a slow ends while sped up.
    virtual float SpeedAfterSlow() const = 0;
    virtual float TowerExitBonus() const = 0;
    // Entering and leaving the totem's area.
    virtual void OnDefendAreaEnter() { SetTrigger(AttackTrigger()); }
    virtual void OnDefendAreaExit() { SetTrigger(StopTrigger()); }

    // Dressing steps shared by every kind: body parts from `body`, eyes, mouth, mirroring
    // and one drawing order for all of it.
    void DressBody(int order);
    void PlayClip(const AudioClip* clip, float pitch);
    void TakeParts();    // components of the zombie's own objects
    void FindTargets();  // the avatar and the totem, by tag
    void SetTrigger(std::string_view name);
    int WithExtraDamage(int dg) const;
    void ShowDamage(int dg);
    // The knock-up; true when it happened.
    bool KnockUp(int force);
    void LoseLife(int dg);
    // Body kinematic and still, main collider and animation off, head to the loose parts'
    // layer, the hidden objects hidden, the parts pushed apart, "Destroy" after 1 s and the
    // fade from 0.55 s on.
    void FallApart(int burst, float upForce);
    GameObject* Drop(const Template& t);
    static GameController* Director();
    static int Map();
    static int Wave();

  private:
    void WalkTo(float targetX);
    void Clamber(float dirX);
    // How high above its feet the way must be free for a zombie to climb (out of a gap
    // between ground pieces too; not the map's walls), and how fast it climbs.
    static constexpr float kClimbHeight = 4.0f;
    static constexpr float kClimbSpeed = 3.0f;
    void Face(float targetX);
    std::vector<std::string_view> triggers_;
    bool exploded_ = false;
};

}  // namespace grim
