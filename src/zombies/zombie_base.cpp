/*
 * Runs the behaviour that the zombie kinds share. Each physics step picks a target, the sensed
 * avatar first and otherwise the totem, and moves the zombie by setting its position, while
 * contacts and distance fire the attack and stop triggers. Hits and status effects change speed,
 * colour or isGoing at once and leave it to named delayed calls to undo them. FallApart ends the
 * walking for good, turns the body parts into loose physics bodies and starts the fade that
 * Destroy finishes.
 */
#include "zombies/zombie_base.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/sm.hpp"
#include "director/damage_text.hpp"
#include "director/game_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "progress/data_controller.hpp"
#include "zombies/fire.hpp"
#include "zombies/zombie_look.hpp"

namespace grim {

GameController* ZombieBase::Director() {
    return GameController::instance.get();
}

// Without a director the zombie counts as being on map 1, and Wave falls back to 1 in the same
// way.
int ZombieBase::Map() {
    const GameController* gc = Director();
    return gc ? gc->currentMap : 1;
}

int ZombieBase::Wave() {
    const GameController* gc = Director();
    return gc ? gc->wave : 1;
}

void ZombieBase::TakeParts() {
    rig = gameObject->GetComponent<Rigidbody2D>();
    // References that are already set are kept; only the rigid body is looked up regardless.
    if (!col) col = gameObject->GetComponent<CapsuleCollider2D>();
    if (!anim) anim = gameObject->GetComponent<Animator>();
    if (!aud) aud = gameObject->GetComponent<AudioSource>();
}

void ZombieBase::FindTargets() {
    playerT = scene().FindWithTag("Player");
    defendT = scene().FindWithTag("Defend");
}

void ZombieBase::SetTrigger(std::string_view name) {
    // The record also takes triggers that the animator is then not given. It stores views, so a
    // name passed in must outlive the list, as string literals do.
    if (triggers_.size() >= 64) triggers_.erase(triggers_.begin());
    triggers_.push_back(name);
    if (name == "Hit") {
        if (Animator* h = hitAnim.get()) h->SetTrigger("Hit");
        return;
    }
    Animator* a = anim.get();
    if (!a) return;
    // A trigger the animator cannot take in its state would wait and act much later (a
    // stale "Attack" starting a swing after the next stop): set only what it can take.
    const std::string attack = AttackTrigger(), stop = StopTrigger();
    if (name == attack) {
        // A stop still waiting from before would cut the new swing short, so it is withdrawn even
        // when a swing is already playing.
        a->ResetTrigger(stop);
        if (!a->IsInState("Attack")) a->SetTrigger(attack);
    } else if (name == stop) {
        // A stop has a purpose only while a swing plays or is about to; at other times it is
        // dropped.
        if (a->IsInState("Attack") || a->IsTriggerSet(attack)) a->SetTrigger(stop);
    }
}

void ZombieBase::PlayClip(const AudioClip* clip, float pitch) {
    const DataController* d = DataController::instance.get();
    AudioSource* a = aud.get();
    if (!clip || !a || !d || !d->sound) return;
    a->pitch = pitch;
    a->PlayOneShot(clip);
}

// Draws include both ends of their range. The head, entry 0 of `sr`, keeps its picture and gets
// only the drawing order. If `body` is too short for a draw, the part is given no picture.
void ZombieBase::DressBody(int order) {
    auto pick = [&](int lo, int hi) -> const Sprite* {
        const int r = Random::Range(lo, hi);
        return r >= 0 && r < static_cast<int>(body.size()) ? body[r] : nullptr;
    };
    auto set = [&](size_t i, const Sprite* s) {
        if (i < sr.size())
            if (SpriteRenderer* r = sr[i].get()) r->sprite = s;
    };
    set(1, pick(0, 2));
    set(2, pick(3, 6));
    set(3, pick(3, 6));
    // Each leg draws for itself: 8 and 9 out of 1 to 9 choose picture 8, the other seven draws
    // picture 7.
    for (size_t i : {4u, 5u}) {
        const int r = Random::Range(1, 9);
        set(i,
            r >= 8 ? (body.size() > 8 ? body[8] : nullptr) : (body.size() > 7 ? body[7] : nullptr));
    }
    for (auto& w : sr)
        if (SpriteRenderer* r = w.get()) r->sortingOrder = order;
    // Eyes and mouth: a random picture each, mirrored (the eyes also enlarged) half the time.
    auto feature = [&](Weak<SpriteRenderer>& w, const std::vector<const Sprite*>& set, int last,
                       Weak<GameObject>& obj, Vec3 mirrored) {
        SpriteRenderer* f = w.get();
        if (!f) return;
        const int r = Random::Range(0, last);
        // A draw past the end of the list leaves the picture as it is.
        if (r < static_cast<int>(set.size())) f->sprite = set[r];
        f->sortingOrder = order;
        if (Random::Range(0, 1) == 0)
            if (GameObject* o = obj.get()) o->transform.localScale = mirrored;
    };
    feature(eyesSR, enemyEyes, 3, eyes, {-1.1f, 1, 1});
    feature(mouthSR, enemyMouth, 8, mouth, {-1, 1, 1});
    for (auto& w : whiteSr)
        if (SpriteRenderer* r = w.get()) r->sortingOrder = order;
}

// ---- Movement and targeting -------------------------------------------------------------

void ZombieBase::FixedUpdate() {
    // A zombie that fell apart without dying (the clean-up after a wave) walks no more either.
    if (!isGoing || alreadyDead || exploded_) return;
    const BoxCollider2D* sense = bc.get();
    if (sense && sense->IsTouchingLayers(player)) {
        // An avatar that came after this zombie (or came back) is looked up when sensed.
        if (!playerT) playerT = scene().FindWithTag("Player");
        if (playerT) {
            GoPlayer();
            return;
        }
    }
    const GameObject* d = defendT.get();
    if (!d) return;
    // No attack is started here: the totem and fences start it through contacts.
    const float tx = d->transform.position().x;
    WalkTo(tx);
    Face(tx);
    // The walk moves the position, so sideways velocity is cleared and cannot add to it. The
    // vertical part stays, or falling and the climb that WalkTo may just have started would stop.
    if (Rigidbody2D* r = rig.get()) r->SetVelocity({0, r->velocity().y});
}

void ZombieBase::GoPlayer() {
    const GameObject* p = playerT.get();
    if (!p) return;
    const float px = p->transform.position().x;
    // Only the horizontal distance counts. `attacking` remembers which side of the limit the
    // zombie is on, so each trigger fires once per change and not at every step.
    if (std::abs(transform->position().x - px) >= distancePlayer) {
        WalkTo(px);
        if (attacking) {
            SetTrigger(StopTrigger());
            attacking = false;
        }
    } else if (!attacking) {
        SetTrigger(AttackTrigger());
        attacking = true;
    }
    Face(px);
    if (Rigidbody2D* r = rig.get()) r->SetVelocity({0, r->velocity().y});
}

void ZombieBase::WalkTo(float targetX) {
    // The position is set directly; the zombie keeps its height.
    Vec3 pos = transform->position();
    const float step = speed * Time::fixedDeltaTime();
    const float dx = targetX - pos.x;
    // The last step lands exactly on the target, so the zombie does not swing to and fro around
    // it: at speed 20 and a step of 0.02 s it moves 0.4, and a target 0.3 away is simply reached.
    pos.x = std::abs(dx) <= step ? targetX : pos.x + (dx > 0 ? step : -step);
    transform->SetPosition(pos);
    if (dx != 0) Clamber(dx > 0 ? 1.0f : -1.0f);
}

void ZombieBase::Clamber(float dirX) {
    // Maps are built from boxes; a zombie pressed against a low one climbs it instead of
    // walking on the spot forever. Only ground counts: fences and the totem stop it.
    CapsuleCollider2D* c = col.get();
    Rigidbody2D* r = rig.get();
    if (!c || !r) return;
    const uint32_t ground = layers::Mask(layers::kGround);
    if (!c->IsTouchingLayersToward(ground, {dirX, 0}, 0.7f)) return;
    const Vec3 p = transform->position();
    // Half the scaled collider width plus a small margin, which puts the test point just past the
    // front edge: a width of 1 at scale 0.8 gives 0.5.
    const float ahead = c->size.x * facingScale * 0.5f + 0.1f;
    if (!scene()
             .physics()
             .OverlapPointAll({p.x + dirX * ahead, p.y + kClimbHeight}, ground)
             .empty())
        return;  // a wall, not a step
    // The larger value wins, so a zombie already rising faster, for example from a jump, is not
    // slowed to climbing speed.
    r->SetVelocity({r->velocity().x, std::max(r->velocity().y, kClimbSpeed)});
}

void ZombieBase::Face(float targetX) {
    // The sign of the scale is the facing, and AddJump reads it back to find the forward
    // direction. Assigning the full value keeps the size constant.
    transform->localScale.x = transform->position().x > targetX ? facingScale : -facingScale;
}

// ---- Contacts ---------------------------------------------------------------------------

void ZombieBase::OnCollisionEnter2D(const Collision2D& c) {
    const std::string& t = c.gameObject->tag;
    if (t == "Fence" || t == "Defend") {
        SetTrigger(AttackTrigger());
    } else if (t == "UnderGround") {
        const Vec3 p = transform->position();
        // A zombie that sank below the ground is put back at height 0 with x and z unchanged.
        transform->SetPosition(Vec3{p.x, 0, p.z});
    }
}

void ZombieBase::OnTriggerEnter2D(Collider2D* other) {
    const std::string& t = other->gameObject->tag;
    if (t == "UnderGround") {
        const Vec3 p = transform->position();
        transform->SetPosition(Vec3{p.x, 0, p.z});
    } else if (t == "FenceOut") {
        SetTrigger(StopTrigger());
    } else if (t == "Defend") {
        OnDefendAreaEnter();
    }
}

void ZombieBase::OnTriggerExit2D(Collider2D* other) {
    const std::string& t = other->gameObject->tag;
    if (t == "Tower") {
        // While a slow is pending the speed is left alone, since resetting it here would end the
        // slow early; RemoveSlow restores it later.
        if (!IsInvoking("RemoveSlow")) speed = initialSpeed + (speedAdded ? TowerExitBonus() : 0);
    } else if (t == "Fast") {
        if (speedAdded) {
            speedAdded = false;
            speed = initialSpeed;
        }
    } else if (t == "Defend") {
        OnDefendAreaExit();
    }
}

// ---- Damage -----------------------------------------------------------------------------

int ZombieBase::WithExtraDamage(int dg) const {
    const GameController* gc = Director();
    if (!gc || gc->extraDamage <= 0) return dg;
    // Whole division: a hit of 10 with extraDamage 2 becomes 10 + 2 * 3 = 16, while hits of 1 or 2
    // gain nothing.
    const int64_t v = static_cast<int64_t>(dg) + static_cast<int64_t>(gc->extraDamage) * (dg / 3);
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ZombieBase::ShowDamage(int dg) {
    // The flag allows one new number; hits that follow before ReceiveDamage sets it again go to
    // the same text.
    if (receiveDamage) {
        const Vec3 at = transform->position() + Vec3{0, damageTextHeight, 0};
        txt = scene().Instantiate(damageText, at, transform->rotation(), gameObject);
        receiveDamage = false;
    }
    if (GameObject* t = txt.get())
        if (auto* d = t->GetComponent<DamageText>()) d->UpdateDamage(dg);
    // The wait is not restarted by further hits, so steady fire still gets a new number about
    // every 0.1 s.
    if (!IsInvoking("ReceiveDamage")) Invoke("ReceiveDamage", 0.1f);
}

bool ZombieBase::KnockUp(int force) {
    Rigidbody2D* r = rig.get();
    // Vertical speed means the zombie is already in the air or falling, so knock-ups do not pile
    // up. Force 0, as used by poison and fire ticks, stops here as well.
    if (force <= 0 || !r || r->velocity().y != 0.0f) return false;
    isGoing = false;
    r->AddForce({0, 50.0f * static_cast<float>(force)});
    // The pause grows with the push: force 10 pushes with 500 and stops the walk for 0.2 s, force
    // 18 with 900 for 1 s.
    Invoke("GoAgain", force <= 10 ? 0.2f : 1.0f);
    return true;
}

void ZombieBase::LoseLife(int dg) {
    // Hits on a dead zombie keep lowering life; never wrap.
    const int64_t v = static_cast<int64_t>(life) - dg;
    life = static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

GameObject* ZombieBase::Drop(const Template& t) {
    return scene().Instantiate(t, transform->position(), transform->rotation());
}

// ---- Falling apart ----------------------------------------------------------------------

void ZombieBase::FallApart(int burst, float upForce) {
    exploded_ = true;
    if (Rigidbody2D* r = rig.get()) {
        r->SetVelocity({0, 0});
        r->SetAngularVelocity(0);
        r->SetKinematic(true);
    }
    if (CapsuleCollider2D* c = col.get()) c->enabled = false;
    if (Animator* a = anim.get()) a->enabled = false;
    if (Animator* a = hitAnim.get()) a->enabled = false;
    if (GameObject* h = head.get()) h->layer = layers::kParts;
    for (auto& w : white)
        if (GameObject* o = w.get()) o->SetActive(false);
    for (const LoosePart& lp : looseParts) {
        GameObject* j = lp.joint.get();
        // A joint that already has its capsule is skipped, so a repeated call does not add a
        // second body to it.
        if (!j || j->GetComponent<CapsuleCollider2D>()) continue;
        auto* c = j->AddComponent<CapsuleCollider2D>();
        c->size = lp.size;
        c->horizontal = lp.horizontal;
        // Around the picture, which hangs from the joint by its pivot.
        if (const auto* pic = j->GetComponentInChildren<SpriteRenderer>())
            c->offset = ZombieLook::CentreFromPivot(pic->sprite);
        colliders.emplace_back(c);
        auto* b = j->AddComponent<Rigidbody2D>(BodyType::Dynamic);
        b->SetMass(partMass);
        // Parts fall as fast as the zombie did, or with normal gravity if it has no body.
        b->SetGravityScale(rig ? rig->gravityScale() : 1.0f);
        rigidBodies.emplace_back(b);
    }
    const float k = static_cast<float>(burst);
    for (auto& wb : rigidBodies)
        if (Rigidbody2D* b = wb.get()) {
            b->SetKinematic(false);
            // For burst 1 the sideways push lies between -400 and 360 and the upward one between 4
            // and 9 times upForce; burst multiplies both.
            const int a = Random::Range(-10, 9);
            const int bb = Random::Range(4, 9);
            b->AddForce({40.0f * static_cast<float>(a) * k, upForce * static_cast<float>(bb) * k});
        }
    Invoke("Destroy", 1);
    // Vanish lowers this by 0.05 every 0.025 s, so from 0.95 at 0.55 s it is down to about 0.05
    // when Destroy comes at 1 s.
    colorV = 0.95f;
    InvokeRepeating("Vanish", 0.55f, 0.025f);
}

void ZombieBase::Destroy() {
    if (IsInvoking("Vanish")) CancelInvoke("Vanish");
    scene().Destroy(gameObject);
}

void ZombieBase::Vanish() {
    const Color c{1, 1, 1, colorV};
    for (auto& w : sr)
        if (SpriteRenderer* r = w.get()) r->color = c;
    if (SpriteRenderer* r = mouthSR.get()) r->color = c;
    if (SpriteRenderer* r = eyesSR.get()) r->color = c;
    if (colorV >= 0) colorV -= 0.05f;
}

// ---- Status effects ---------------------------------------------------------------------

void ZombieBase::AddSlow(float slowness, float time) {
    // The end of the earlier slow is dropped, so the time counts from the newest hit.
    CancelInvoke("RemoveSlow");
    // A slow never makes a zombie faster: a weaker slow after a stronger one, or the
    // sped-up rule (speed-up + slowness + 1) on a kind slower than slowness + 1, keep the
    // current speed and only extend the slow.
    if (!speedAdded) {
        speed = std::min(speed, slowness);
        slowAdded = true;
    } else if (!slowAdded) {
        // The speed-up survives the slow: raised from 20 to 25, a slowness of 8 gives 25 - 20 + 8
        // + 1 = 14. `slowAdded` keeps the next slow from applying the sum again, which would start
        // from 14 and give 3.
        speed = std::min(speed, speed - initialSpeed + slowness + 1);
        slowAdded = true;
    }
    Invoke("RemoveSlow", time);
}

void ZombieBase::RemoveSlow() {
    slowAdded = false;
    // Rebuilt from initialSpeed, so the slowed value need not be undone step by step.
    speed = initialSpeed + (speedAdded ? SpeedAfterSlow() : 0);
}

void ZombieBase::AddColor(int x, float time) {
    // An index outside the tints falls back to 0, here and for the mark below.
    const Color c = colors[x >= 0 && x < static_cast<int>(colors.size()) ? x : 0];
    for (auto& w : sr)
        if (SpriteRenderer* r = w.get()) r->color = c;
    ShowStatusMark(x >= 0 && x < static_cast<int>(colors.size()) ? x : 0);
    CancelInvoke("RemoveColor");
    Invoke("RemoveColor", time);
}

void ZombieBase::ShowStatusMark(int x) {
    SpriteRenderer* r = statusMark.get();
    // Made at the first effect and reused afterwards; RemoveColor only hides it.
    if (!r) {
        GameObject* o = scene().CreateObject("StatusMark", gameObject);
        o->transform.localPosition = {0, statusMarkHeight, 0};
        // The same size whichever way the zombie faces or however big it is.
        const Vec3 s = transform->lossyScale();
        o->transform.localScale = {s.x != 0 ? 0.8f / s.x : 1, s.y != 0 ? 0.8f / s.y : 1, 1};
        r = o->AddComponent<SpriteRenderer>();
        r->sortingOrder = 455;  // over the zombies and their effects, under the numbers
        statusMark = r;
    }
    r->sprite = SM::SpriteRef("Effects/StatusMarks#" + std::to_string(x));
    // With no picture for this index the mark stays hidden.
    r->gameObject->SetActive(r->sprite != nullptr);
}

void ZombieBase::RemoveColor() {
    if (SpriteRenderer* m = statusMark.get()) m->gameObject->SetActive(false);
    for (auto& w : sr)
        if (SpriteRenderer* r = w.get()) r->color = Color::White();
    // The far arm and leg stay a shade darker.
    for (size_t i : {3u, 5u})
        if (i < sr.size())
            if (SpriteRenderer* r = sr[i].get()) r->color = Color{0.92f, 0.92f, 0.92f, 1};
}

void ZombieBase::AddFire(int fDamage, float time, float timeBTW) {
    if (onFire) {
        if (GameObject* f = fireController.get()) {
            if (Fire* fc = f->GetComponent<Fire>()) fc->StartOver();
            return;
        }
        onFire = false;  // the effect went away without telling
    }
    GameObject* f =
        scene().Instantiate(fire, transform->position(), transform->rotation(), gameObject);
    // onFire is set only once an effect exists; otherwise a failed creation would leave the flag
    // on with nothing burning.
    if (!f) return;
    fireController = f;
    // Create deals its first tick at once, so Damage runs on this zombie before AddFire returns.
    if (Fire* fc = f->GetComponent<Fire>()) fc->Create(timeBTW, fDamage, time);
    onFire = true;
}

void ZombieBase::StartPosion(int damage, float duration, float timeBTW) {
    // A new dose replaces the damage per tick and the end time. Its timeBTW counts only when no
    // poison is running.
    posionD = damage;
    if (IsInvoking("StopPoison"))
        CancelInvoke("StopPoison");  // the running ticks keep their rhythm
    else
        InvokeRepeating("Poison", 0.2f, timeBTW);
    Invoke("StopPoison", duration);
}

void ZombieBase::Poison() {
    Damage(posionD, 0);
}

void ZombieBase::StopPoison() {
    CancelInvoke("Poison");
}

void ZombieBase::AddJump(int fx, int fy) {
    // Walking would clear the sideways velocity at the next step, so it pauses while the push
    // carries the zombie.
    isGoing = false;
    // Only a high jump that also goes forward gets the long pause: 1000 up and 200 forward waits
    // 0.8 s, 600 up and 200 forward 0.2 s.
    Invoke("GoAgain", fy > 900 && fx >= 50 ? 0.8f : 0.2f);
    // Forward in the walking direction: a positive scale faces left.
    const float x = transform->localScale.x > 0 ? -static_cast<float>(fx) : static_cast<float>(fx);
    if (Rigidbody2D* r = rig.get()) r->AddForce({x, static_cast<float>(fy)});
}

void ZombieBase::ReceiveDamage() {
    receiveDamage = true;
}

void ZombieBase::GoAgain() {
    // Ends the pause of KnockUp and AddJump. FixedUpdate checks the death flags as well, so a late
    // call does not set a dead zombie walking.
    isGoing = true;
}

}  // namespace grim
