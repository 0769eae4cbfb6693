/*
 * Drives the race avatar: FixedUpdate senses the ground and sets the running speed, while Update
 * turns key presses into jumps and swings. Both ask ControlsLive, which reads the race
 * controller's state. Landing refills `extraJumps` and Jump spends it; Hit clears `enableHit`, and
 * a delayed EnableHit sets it again.
 */
#include "race/player_race.hpp"

#include <algorithm>
#include <cmath>

#include "catalogue/sm.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"
#include "player/gun.hpp"
#include "player/player.hpp"
#include "player/sprite_placement.hpp"
#include "progress/data_controller.hpp"
#include "race/race_controller.hpp"

namespace grim {

GlobalInstance<PlayerRace> PlayerRace::instance;

namespace {
bool SoundOn() {
    const DataController* d = DataController::instance.get();
    return d && d->sound;
}
void Trigger(const Weak<Animator>& a, const char* name) {
    if (Animator* an = a.get()) an->SetTrigger(name);
}
}  // namespace

const InvokeTable& PlayerRace::Invokables() const {
    // The string has to match the one Hit passes to Invoke.
    static const InvokeTable t = InvokeTable::Of<PlayerRace>({{"EnableHit", &PlayerRace::EnableHit}});
    return t;
}

void PlayerRace::Awake() {
    // A battle avatar keeps the place.
    if (!Player::instance) ClaimInstance(instance);
}

void PlayerRace::Start() {
    if (DataController* d = DataController::instance.get()) d->LoadData();
    rig = gameObject->GetComponent<Rigidbody2D>();
    if (Animator* h = hitAnim.get()) h->speed = 2;
    enableHit = true;
    Dress();
}

void PlayerRace::Dress() {
    SM* sm = SM::instance.get();
    if (!sm) return;
    if (sm->currenPlayer.size() < 7) sm->ChangePlayer();
    std::vector<SpriteRenderer*> looks;
    for (const auto& p : parts) looks.push_back(p.get());
    SpritePlacement::Dress(looks, eyes.get(), hair.get(), sm->currenPlayer);
    const DataController* d = DataController::instance.get();
    const int c = d ? d->gunCammo[0] : 0;
    // An index outside the list leaves the weapon's present sprite; without saved data index 0 is
    // used.
    if (c >= 0 && c < static_cast<int>(sm->clock.size()))
        SpritePlacement::Show(gun.get(), sm->clock[static_cast<size_t>(c)]);
}

bool PlayerRace::ControlsLive() {
    const RaceController* rc = RaceController::instance.get();
    // A scene without a race controller leaves the controls live.
    return !rc || (rc->startRace && !rc->pause && !rc->raceOver);
}

void PlayerRace::FixedUpdate() {
    if (!rig) return;
    const Vec2 v = rig->velocity();
    const Vec2 feet =
        groundCheck ? groundCheck->transform.position().xy() : transform->position().xy();
    const GroundSense::Reading feel = feet_.Look(scene(), feet, checkRadius, ground, v.y);
    isGrounded = feel.grounded;
    if (isGrounded) {
        // Right after a jump the feet can still touch the ground while rising at 30. Without this
        // test the jump just spent, 2 to 1, would be refilled to 2 and allow a third one in the
        // air.
        if (v.y < 5) extraJumps = 2;
        if (feel.hardLanding) {
            Trigger(anim, "Ground");
            AudioSource* a = aud2.get();
            if (a && land && !a->isPlaying() && SoundOn()) a->PlayOneShot(land);
        }
    }
    // Dead controls give 0 rather than an early return, so the avatar stops sideways while its
    // vertical speed carries on.
    const float h = ControlsLive() ? std::clamp(Input::horizontal, -1.0f, 1.0f) : 0.0f;
    rig->SetVelocity({static_cast<float>(speed) * h, v.y});
    if ((h > 0 && !isFacingRight) || (h < 0 && isFacingRight)) Flip();
    // Vertical movement above 0.2 reports speed 0, whatever the axis says.
    if (Animator* a = anim.get()) a->SetFloat("Speed", std::abs(v.y) > 0.2f ? 0 : std::abs(h));
    const Vec2 now = rig->velocity();
    AudioSource* a = aud.get();
    // The isPlaying test keeps the running sound from being started again on each physics step.
    if (std::abs(now.x) > 0.4f && std::abs(now.y) < 0.1f && a && run && !a->isPlaying() && SoundOn())
        a->PlayOneShot(run);
}

// Keys are read once a frame, where a press is seen exactly once.
void PlayerRace::Update() {
    if (!ControlsLive()) return;
    if (InputMap::Down(Action::Jump)) Jump();
    if (InputMap::Down(Action::Melee) || InputMap::Down(Action::Fire))
        Hit();
}

void PlayerRace::Flip() {
    isFacingRight = !isFacingRight;
    transform->localScale.x = -transform->localScale.x;
}

void PlayerRace::Jump() {
    // Jump and Hit are public, so they check the controls themselves and do not rely on Update.
    if (!rig || extraJumps <= 0 || !ControlsLive()) return;
    // Replacing the vertical speed makes a second jump as strong while falling as from the ground.
    // The sideways speed is zero only until the next FixedUpdate sets it from the axis.
    rig->SetVelocity({0, static_cast<float>(jumpForce)});
    extraJumps -= 1;
    Trigger(anim, "Jump");
}

void PlayerRace::Hit() {
    if (!enableHit || !ControlsLive()) return;
    AudioSource* a = aud2.get();
    if (a && click && SoundOn()) a->PlayOneShot(click);
    GameObject* w = shooting.get();
    if (w) {
        if (auto* wa = w->GetComponent<Animator>()) wa->SetTrigger("Hit");
        if (Gun* g = w->GetComponentInChildren<Gun>(true)) g->Swing(kSwingSeconds);
    }
    Trigger(hitAnim, "Hit");
    enableHit = false;
    // Half a second outlasts the 0.35 second swing, so one swing is over before the next can
    // start.
    Invoke("EnableHit", 0.5f);
}

void PlayerRace::EnableHit() {
    enableHit = true;
}

void PlayerRace::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("UnderGround")) return;
    const Vec3 p = transform->position();
    // Lifts a fallen avatar back to height 0 and keeps x and z; its velocity is not changed here.
    transform->SetPosition(Vec3{p.x, 0, p.z});
}

}  // namespace grim
