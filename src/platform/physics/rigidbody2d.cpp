/*
 * Wraps one Box2D body. Until Awake creates it, the type, mass, gravity scale, rotation lock and
 * fast flag are only kept in fields, which Awake then hands over; velocities and forces given
 * before that are dropped. Later setter calls reach the living body as well. Angles are degrees on
 * the outside and radians in Box2D, so they are converted at this border.
 */
#include "platform/physics/rigidbody2d.hpp"

#include <box2d/box2d.h>

#include "platform/core/game_object.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/core/scene.hpp"

namespace grim {

namespace {
b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (!body_) return;
    PhysicsWorld& pw = gameObject->scene().physics();
    // Unregister first, while body_ still points to a living body; after DestroyBody the pointer
    // dangles.
    pw.Remove(this);
    pw.world().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::Awake() {
    const Transform::Pose p = transform->worldPose();
    b2BodyDef def;
    def.type = ToB2(initialType_);
    def.position = {p.position.x, p.position.y};
    def.angle = p.rotation * kDegToRad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.linearDamping = 0;
    def.angularDamping = 0.05f;
    def.bullet = fast_;
    // The back pointer leads from a Box2D body to this component. It is a raw address, so it holds
    // only while the component stays where it is.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    PhysicsWorld& pw = scene().physics();
    body_ = pw.world().CreateBody(&def);
    // Start with the pose the body was created with, so that it does not look like a move made by
    // game code.
    syncedPos_ = p.position;
    syncedRot_ = p.rotation;
    pw.Add(this);
    ApplyMass();
}

BodyType Rigidbody2D::bodyType() const {
    if (!body_) return initialType_;
    switch (body_->GetType()) {
        case b2_kinematicBody: return BodyType::Kinematic;
        case b2_staticBody: return BodyType::Static;
        default: return BodyType::Dynamic;
    }
}

void Rigidbody2D::SetBodyType(BodyType t) {
    initialType_ = t;
    if (!body_ || body_->GetType() == ToB2(t)) return;
    // SetType makes Box2D recompute the mass from the shapes, so the mass set here has to be
    // applied again.
    body_->SetType(ToB2(t));
    massDirty_ = true;
    ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float dps) {
    if (body_) body_->SetAngularVelocity(dps * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode mode) {
    // Both calls below pass true to wake a sleeping body, which would otherwise ignore the push.
    if (!body_) return;
    // Box2D clears forces after every step, so a force acts over exactly one step.
    if (mode == ForceMode::Force)
        body_->ApplyForceToCenter({f.x, f.y}, true);
    else
        body_->ApplyLinearImpulseToCenter({f.x, f.y}, true);
}

void Rigidbody2D::SetMass(float m) {
    // Zero, negative and NaN input all fail the comparison and become 0.0001, so Box2D is not
    // handed a mass of zero.
    mass_ = m > 0.0001f ? m : 0.0001f;
    massDirty_ = true;
    ApplyMass();
}

float Rigidbody2D::gravityScale() const { return body_ ? body_->GetGravityScale() : gravityScale_; }

void Rigidbody2D::SetGravityScale(float g) {
    gravityScale_ = g;
    if (body_) body_->SetGravityScale(g);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (body_) body_->SetFixedRotation(on);
}

void Rigidbody2D::SetFast(bool on) {
    fast_ = on;
    if (body_) body_->SetBullet(on);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform->position().xy();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::ApplyMass() {
    massDirty_ = false;
    // Static and kinematic bodies have no mass in Box2D; mass_ waits until SetBodyType makes the
    // body dynamic.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Shapes give the distribution; the body's mass is the one set here.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0 && md.I > 0) {
        // Inertia grows linearly with mass for a fixed shape, so both take the same factor: shapes
        // giving mass 2 and inertia 0.5, set to mass 6, give k = 3 and inertia 1.5.
        const float k = mass_ / md.mass;
        md.I *= k;
        md.mass = mass_;
    } else {
        md.mass = mass_;
        md.center = {0, 0};
        md.I = mass_ * 0.1f;
    }
    body_->SetMassData(&md);
    body_->SetFixedRotation(freezeRotation_);
}

}  // namespace grim
