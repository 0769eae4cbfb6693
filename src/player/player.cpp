/*
 * Drives the battle avatar. Each frame it senses the ground, refills jumps and plays movement
 * sounds, then turns input into velocity unless the figure is collapsed or the game is paused.
 * Start must run before a collapse, because it records the rest pose from which the body parts are
 * put back together. Facing lives in a flag, the horizontal scale and the sign of the bullet
 * velocity, and these must change together.
 */
#include "player/player.hpp"

#include <cmath>

#include "catalogue/sm.hpp"
#include "director/game_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"
#include "player/ground_sense.hpp"
#include "player/sprite_placement.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<Player> Player::instance;

namespace {
constexpr int kTripleJump = 1, kPlusSpeed = 2;
constexpr int kUltraFastSpeed = 25;
constexpr float kImmuneSeconds = 2;
}  // namespace

const InvokeTable& Player::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Player>({{"DesInmune", &Player::DesInmune}});
    return t;
}

void Player::Awake() {
    // An object that fails to claim the instance must not replace `current` either.
    if (!ClaimInstance(instance)) return;
    current = this;
}

void Player::Start() {
    rig = gameObject->GetComponent<Rigidbody2D>();
    rest_.clear();
    for (auto& p : parts) {
        GameObject* o = p.get();
        // A missing part still gets an entry, so the indices of rest_ and parts stay aligned.
        rest_.push_back(o ? Rest{o->transform.localPosition, o->transform.localRotation} : Rest{});
    }
    ChangePlayer();
    DataController* d = DataController::instance.get();
    // Gives -1 for an upgrade that is not owned; level 0 counts as owned, so callers test for >=
    // 0.
    auto up = [&](int k) { return d && d->playerUp[k] ? d->playerUpgrades[k] : -1; };
    speed = 13;
    // The product is 64-bit, so a large level cannot overflow it. Level 2 gives 13 + 6 = 19.
    if (up(kPlusSpeed) >= 0) speed = SatAdd(13, 3 * int64_t{up(kPlusSpeed)});
    extraJumps = up(kTripleJump) >= 0 ? 2 : 1;
    initialSpeed = speed;
}

void Player::Update() {
    if (!rig) return;
    const Vec2 v = rig->velocity();
    const Vec2 at =
        groundCheck ? groundCheck->transform.position().xy() : transform->position().xy();
    // Read before the pause and collapse check, so the remembered fall speed stays current.
    const GroundSense::Reading feel = feet_.Look(scene(), at, checkRadius, ground, v.y);
    isGrounded = feel.grounded;
    if (isGrounded) {
        // Just after take-off the feet may still overlap the ground while rising at about 30. The
        // limit of 5 keeps that from handing the spent jump back. Without the upgrade the refill
        // is 1 + 1 = 2.
        if (v.y < 5) jumps = extraJumps + 1;
        if (feel.hardLanding) {
            AnimTrigger("Ground");
            PlayLand();
        }
        if (std::abs(v.x) > 0.4f && std::abs(v.y) < 0.1f) PlayRun();
    }
    if (collapsed_ || Paused()) return;
    // The joystick and the keyboard's arrows or A/D both feed the axis.
    Run(std::clamp(Input::horizontal, -1.0f, 1.0f));
    if (InputMap::Down(Action::Jump)) Jump();
}

void Player::Run(float h) {
    GameController* gc = GameController::instance.get();
    // Recomputed from the base on every call, so the boost ends as soon as ultraFast is cleared.
    speed = initialSpeed;
    if (gc && gc->ultraFast) speed = kUltraFastSpeed;
    const float vy = rig->velocity().y;
    rig->SetVelocity({static_cast<float>(speed) * h, vy});
    if ((h > 0 && !isFacingRight) || (h < 0 && isFacingRight)) Flip();
    // Zero while rising or falling keeps the run animation from starting in the air.
    SetAnimSpeed(std::abs(vy) > 0.2f ? 0 : std::abs(h));
}

void Player::Flip() {
    isFacingRight = !isFacingRight;
    transform->localScale.x = -transform->localScale.x;
    // Bullets take their direction from this sign, so it must turn with the figure.
    if (GameController* gc = GameController::instance.get())
        gc->bulletVelocity = -gc->bulletVelocity;
}

// While the pause menu is open the avatar takes no orders: a jump would be spent now and
// fire on resume, a turn would flip the bullets' direction.
bool Player::Paused() {
    const GameController* gc = GameController::instance.get();
    return gc && gc->pause;
}

void Player::Jump() {
    // The on-screen button calls this directly, so the checks made in Update are needed here too.
    if (!rig || collapsed_ || jumps <= 0 || Paused()) return;
    // Sideways speed is dropped here, but the next Run sets it again from the axis.
    rig->SetVelocity({0, static_cast<float>(jumpForce)});
    jumps -= 1;
    AnimTrigger("Jump");
}

void Player::OnTriggerEnter2D(Collider2D* other) {
    if (!other->gameObject->CompareTag("EnemyAttack") || inmune) return;
    Hit(other->gameObject->transform.position());
}

// Throws the avatar away from `t`: a hit from the left pushes right. Immunity is tested by the
// trigger handler, not here, so a direct call always costs damage.
void Player::Hit(Vec3 t) {
    if (GameController* gc = GameController::instance.get()) gc->PlayerDamage();
    if (rig) rig->AddForce(t.x < transform->position().x ? Vec2{800, 400} : Vec2{-800, 400});
    inmune = true;
    Invoke("DesInmune", kImmuneSeconds);
}

void Player::DesInmune() {
    inmune = false;
}

void Player::OnShoot() {
    GameController* gc = GameController::instance.get();
    // An empty clip gives no recoil; with no game controller the recoil still applies.
    if (!rig || (gc && gc->ammoClip <= 0)) return;
    rig->AddForce(transform->localScale.x < 0 ? Vec2{-1050, 250} : Vec2{150, 250});
}

void Player::Dead() {
    if (rig) rig->SetVelocity({0, 0});
    // The animators must stop first, or they would keep posing parts that should now fall freely.
    SetAnimationsOn(false);
    SetEyesColor(0);
    SetLoose(true);
}

void Player::Again() {
    SetAnimationsOn(true);
    // 10 lies outside the colour range 0 to 4, so the normal eyes return.
    SetEyesColor(10);
    SetLoose(false);
}

// Switches the parts between free-falling bodies with colliders and a posed figure without them.
void Player::SetLoose(bool loose) {
    collapsed_ = loose;
    for (size_t i = 0; i < parts.size(); ++i) {
        GameObject* o = parts[i].get();
        if (!o) continue;
        if (auto* c = o->GetComponent<CapsuleCollider2D>()) c->enabled = loose;
        auto* rb = o->GetComponent<Rigidbody2D>();
        if (rb) rb->SetBodyType(loose ? BodyType::Dynamic : BodyType::Kinematic);
        if (loose) continue;
        // Back into the standing figure.
        if (i < rest_.size()) {
            o->transform.localPosition = rest_[i].position;
            o->transform.localRotation = rest_[i].rotation;
        }
        if (rb) {
            // A kinematic body keeps moving at its last velocity, so leftover motion would pull
            // the restored part out of place.
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
        }
    }
}

Vec3 Player::GetPos() const {
    return transform->position();
}

void Player::SetEyesColor(int x) {
    static constexpr Color kColors[5] = {
        {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0.6f, 0.9f, 1, 1}, {1, 1, 0, 1}};
    eyesColor = x;
    eyesTint = x >= 0 && x <= 4 ? kColors[x] : Color::Black();
    ShowEyes();
}

void Player::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("UnderGround")) return;
    const Vec3 p = transform->position();
    transform->SetPosition(Vec3{p.x, 0, p.z});
}

// Looks and sounds.

namespace {
bool SoundOn() {
    const DataController* d = DataController::instance.get();
    return d && d->sound;
}
SpriteRenderer* LookOf(const Weak<GameObject>& part) {
    GameObject* o = part.get();
    return o ? o->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
}
}  // namespace

void Player::ChangePlayer() {
    SM* sm = SM::instance.get();
    if (!sm) return;
    // An incomplete set is requested once; if it still has fewer than seven sprites, the current
    // look stays.
    if (sm->currenPlayer.size() < 7) sm->ChangePlayer();
    const SM::Set& set = sm->currenPlayer;
    if (set.size() < 7) return;
    std::vector<SpriteRenderer*> looks;
    // Missing parts stay in the list as null, because sprites are matched to parts by position.
    for (const auto& p : parts) looks.push_back(LookOf(p));
    SpritePlacement::Dress(looks, nullptr, hair.get(), set);
    // The eyes are not among the parts; this redraws them from the new set and keeps their current
    // colour.
    ShowEyes();
}

void Player::ShowEyes() {
    SpriteRenderer* e = eyes.get();
    if (!e) return;
    const SM* sm = SM::instance.get();
    const bool coloured = eyesColor >= 0 && eyesColor <= 4;
    const Sprite* normal = sm && sm->currenPlayer.size() > 1 ? sm->currenPlayer[1] : nullptr;
    // Without the special sprite, a coloured state tints the normal eyes instead.
    SpritePlacement::Show(e, coloured && eyes2 ? eyes2 : normal);
    e->color = eyesTint;
}

void Player::AnimTrigger(const char* trigger) {
    if (Animator* a = anim.get()) a->SetTrigger(trigger);
}

void Player::SetAnimSpeed(float s) {
    if (Animator* a = anim.get()) a->SetFloat("Speed", s);
}

void Player::SetAnimationsOn(bool on) {
    if (Animator* a = anim.get()) a->enabled = on;
    if (GameObject* w = shooting.get())
        if (auto* a = w->GetComponent<Animator>()) a->enabled = on;
}

void Player::PlayLand() {
    AudioSource* a = aud2.get();
    if (a && land && !a->isPlaying() && SoundOn()) a->PlayOneShot(land);
}

void Player::PlayRun() {
    AudioSource* a = aud.get();
    // Update calls this on every frame of running, so the isPlaying test keeps the sound from
    // stacking on itself.
    if (a && run && !a->isPlaying() && SoundOn()) a->PlayOneShot(run);
}

}  // namespace grim
