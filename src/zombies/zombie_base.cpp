#include "zombies/zombie_base.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/damage_text.hpp"
#include "battle/game_controller.hpp"
#include "platform/game_object.hpp"
#include "platform/physics_world.hpp"
#include "platform/random.hpp"
#include "platform/time.hpp"
#include "zombies/fire.hpp"

namespace grim {

GameController* ZombieBase::Director() { return GameController::instance.get(); }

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
    if (!col) col = gameObject->GetComponent<CapsuleCollider2D>();
}

void ZombieBase::FindTargets() {
    playerT = scene().FindWithTag("Player");
    defendT = scene().FindWithTag("Defend");
}

void ZombieBase::SetTrigger(std::string_view name) {
    if (triggers_.size() >= 64) triggers_.erase(triggers_.begin());
    triggers_.push_back(name);
}

// ---- Movement and targeting -------------------------------------------------------------

void ZombieBase::FixedUpdate() {
    // A zombie that fell apart without dying (the clean-up after a wave) walks no more either.
    if (!isGoing || alreadyDead || exploded_) return;
    const BoxCollider2D* sense = bc.get();
    if (sense && playerT && sense->IsTouchingLayers(player)) {
        GoPlayer();
        return;
    }
    const GameObject* d = defendT.get();
    if (!d) return;
    // No attack is started here: the totem and fences start it through contacts.
    const float tx = d->transform.position().x;
    WalkTo(tx);
    Face(tx);
    if (Rigidbody2D* r = rig.get()) r->SetVelocity({0, r->velocity().y});
}

void ZombieBase::GoPlayer() {
    const GameObject* p = playerT.get();
    if (!p) return;
    const float px = p->transform.position().x;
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
    const float ahead = c->size.x * facingScale * 0.5f + 0.1f;
    if (!scene().physics().OverlapPointAll({p.x + dirX * ahead, p.y + kClimbHeight}, ground).empty())
        return;  // a wall, not a step
    r->SetVelocity({r->velocity().x, std::max(r->velocity().y, kClimbSpeed)});
}

void ZombieBase::Face(float targetX) {
    transform->localScale.x = transform->position().x > targetX ? facingScale : -facingScale;
}

// ---- Contacts ---------------------------------------------------------------------------

void ZombieBase::OnCollisionEnter2D(const Collision2D& c) {
    const std::string& t = c.gameObject->tag;
    if (t == "Fence" || t == "Defend") {
        SetTrigger(AttackTrigger());
    } else if (t == "UnderGround") {
        const Vec3 p = transform->position();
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
    const int64_t v = static_cast<int64_t>(dg) + static_cast<int64_t>(gc->extraDamage) * (dg / 3);
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void ZombieBase::ShowDamage(int dg) {
    if (receiveDamage) {
        const Vec3 at = transform->position() + Vec3{0, damageTextHeight, 0};
        txt = scene().Instantiate(damageText, at, transform->rotation(), gameObject);
        receiveDamage = false;
    }
    if (GameObject* t = txt.get())
        if (auto* d = t->GetComponent<DamageText>()) d->UpdateDamage(dg);
    if (!IsInvoking("ReceiveDamage")) Invoke("ReceiveDamage", 0.1f);
}

bool ZombieBase::KnockUp(int force) {
    Rigidbody2D* r = rig.get();
    if (force <= 0 || !r || r->velocity().y != 0.0f) return false;
    isGoing = false;
    r->AddForce({0, 50.0f * static_cast<float>(force)});
    Invoke("GoAgain", force <= 10 ? 0.2f : 1.0f);
    return true;
}

void ZombieBase::LoseLife(int dg) {
    // Hits on a dead zombie keep lowering life; never wrap.
    const int64_t v = static_cast<int64_t>(life) - dg;
    life = static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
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
    if (GameObject* h = head.get()) h->layer = layers::kParts;
    for (auto& w : white)
        if (GameObject* o = w.get()) o->SetActive(false);
    for (auto& wc : colliders)
        if (CapsuleCollider2D* c = wc.get()) {
            c->enabled = true;
            Rigidbody2D* b = c->gameObject->GetComponent<Rigidbody2D>();
            if (!b) {
                b = c->gameObject->AddComponent<Rigidbody2D>(BodyType::Dynamic);
                b->SetMass(partMass);
                b->SetGravityScale(rig ? rig->gravityScale() : 1.0f);
                rigidBodies.emplace_back(b);
            }
        }
    const float k = static_cast<float>(burst);
    for (auto& wb : rigidBodies)
        if (Rigidbody2D* b = wb.get()) {
            b->SetKinematic(false);
            const int a = Random::Range(-10, 9);
            const int bb = Random::Range(4, 9);
            b->AddForce({40.0f * static_cast<float>(a) * k, upForce * static_cast<float>(bb) * k});
        }
    Invoke("Destroy", 1);
    colorV = 0.95f;
    InvokeRepeating("Vanish", 0.55f, 0.025f);
}

void ZombieBase::Destroy() {
    if (IsInvoking("Vanish")) CancelInvoke("Vanish");
    scene().Destroy(gameObject);
}

void ZombieBase::Vanish() {
    if (colorV >= 0) colorV -= 0.05f;
}

// ---- Status effects ---------------------------------------------------------------------

void ZombieBase::AddSlow(float slowness, float time) {
    CancelInvoke("RemoveSlow");
    if (!speedAdded) {
        speed = slowness;
        slowAdded = true;
    } else if (!slowAdded) {
        speed = speed - initialSpeed + slowness + 1;
        slowAdded = true;
    }
    Invoke("RemoveSlow", time);
}

void ZombieBase::RemoveSlow() {
    slowAdded = false;
    speed = initialSpeed + (speedAdded ? SpeedAfterSlow() : 0);
}

void ZombieBase::AddColor(int x, float time) {
    (void)x;
    CancelInvoke("RemoveColor");
    Invoke("RemoveColor", time);
}

void ZombieBase::RemoveColor() {}

void ZombieBase::AddFire(int fDamage, float time, float timeBTW) {
    if (onFire) {
        if (GameObject* f = fireController.get()) {
            if (Fire* fc = f->GetComponent<Fire>()) fc->StartOver();
            return;
        }
        onFire = false;  // the effect went away without telling
    }
    GameObject* f = scene().Instantiate(fire, transform->position(), transform->rotation(), gameObject);
    if (!f) return;
    fireController = f;
    if (Fire* fc = f->GetComponent<Fire>()) fc->Create(timeBTW, fDamage, time);
    onFire = true;
}

void ZombieBase::StartPosion(int damage, float duration, float timeBTW) {
    posionD = damage;
    if (IsInvoking("StopPoison"))
        CancelInvoke("StopPoison");  // the running ticks keep their rhythm
    else
        InvokeRepeating("Poison", 0.2f, timeBTW);
    Invoke("StopPoison", duration);
}

void ZombieBase::Poison() { Damage(posionD, 0); }

void ZombieBase::StopPoison() { CancelInvoke("Poison"); }

void ZombieBase::AddJump(int fx, int fy) {
    isGoing = false;
    Invoke("GoAgain", fy > 900 && fx >= 50 ? 0.8f : 0.2f);
    // Forward in the walking direction: a positive scale faces left.
    const float x = transform->localScale.x > 0 ? -static_cast<float>(fx) : static_cast<float>(fx);
    if (Rigidbody2D* r = rig.get()) r->AddForce({x, static_cast<float>(fy)});
}

void ZombieBase::ReceiveDamage() { receiveDamage = true; }

void ZombieBase::GoAgain() { isGoing = true; }

}  // namespace grim
