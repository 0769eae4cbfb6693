/*
 * Builds Box2D fixtures for the collider types and answers touch and point questions from those
 * fixtures. PhysicsWorld calls BuildShapes with a pose in body space. Each shape goes through
 * AddFixture, which stores the collider's address in the fixture, so a contact found later leads
 * back to its collider. The queries only read what Box2D holds, so they see the state left by the
 * latest sync or step.
 */
#include "platform/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/core/scene.hpp"

namespace grim {

Collider2D::~Collider2D() {
    if (!gameObject) return;
    PhysicsWorld& pw = gameObject->scene().physics();
    DestroyFixtures();
    if (ownBody_) pw.world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    pw.Remove(this);
}

void Collider2D::Awake() { scene().physics().Add(this); }

// Box2D reports EndContact for each touching contact of a fixture it destroys, so the pair counts
// in PhysicsWorld fall here too. Clearing seen_.valid makes the next sync do its full work instead
// of taking the collider as unchanged.
void Collider2D::DestroyFixtures() {
    for (b2Fixture* f : fixtures_) f->GetBody()->DestroyFixture(f);
    fixtures_.clear();
    seen_.valid = false;
}

// CreateFixture clones the shape, so callers may pass one from their stack. Triggers get density 0
// and add no mass to the body.
void Collider2D::AddFixture(b2Body* body, const void* shape) {
    b2FixtureDef def;
    def.shape = static_cast<const b2Shape*>(shape);
    def.isSensor = isTrigger;
    def.density = isTrigger ? 0.0f : 1.0f;
    def.friction = friction;
    def.restitution = bounciness;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    scene().physics().FilterBits(gameObject->layer, def.filter.categoryBits, def.filter.maskBits);
    fixtures_.push_back(body->CreateFixture(&def));
}

static b2Vec2 B(Vec2 v) { return {v.x, v.y}; }

void BoxCollider2D::BuildShapes(b2Body* body, const ShapeCtx& ctx) {
    b2PolygonShape box;
    // Half extents are floored at 0.005, so a zero size or scale still gives a valid polygon. Size
    // 2 at scale -1.5 gives 1.5.
    const float hx = std::max(std::abs(size.x * ctx.scale.x) * 0.5f, 0.005f);
    const float hy = std::max(std::abs(size.y * ctx.scale.y) * 0.5f, 0.005f);
    box.SetAsBox(hx, hy, B(ctx.center), ctx.angle);
    AddFixture(body, &box);
}

void CircleCollider2D::BuildShapes(b2Body* body, const ShapeCtx& ctx) {
    b2CircleShape circle;
    circle.m_p = B(ctx.center);
    // A circle can't become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3)
    // gives 1.5.
    circle.m_radius =
        std::max(radius * std::max(std::abs(ctx.scale.x), std::abs(ctx.scale.y)), 0.005f);
    AddFixture(body, &circle);
}

void CapsuleCollider2D::BuildShapes(b2Body* body, const ShapeCtx& ctx) {
    const float w = std::abs(size.x * ctx.scale.x), h = std::abs(size.y * ctx.scale.y);
    // Along the long axis: a box between two circles.
    const bool alongX = horizontal || w > h;
    // Size (0.5, 2) at scale 1 gives r = 0.25 and half = 0.75: circles at -0.75 and +0.75 along y,
    // 2 from tip to tip. With equal sides half is 0, the box is left out and both circles
    // coincide.
    const float r = std::max((alongX ? h : w) * 0.5f, 0.005f);
    const float half = std::max((alongX ? w : h) * 0.5f - r, 0.0f);
    const Vec2 axis = (alongX ? Vec2{1, 0} : Vec2{0, 1}).Rotated(ctx.angle * kRadToDeg);
    if (half > 0.001f) {
        b2PolygonShape box;
        box.SetAsBox(alongX ? half : r, alongX ? r : half, B(ctx.center), ctx.angle);
        AddFixture(body, &box);
    }
    for (float sgn : {-1.0f, 1.0f}) {
        b2CircleShape c;
        c.m_p = B(ctx.center + axis * (half * sgn));
        c.m_radius = r;
        AddFixture(body, &c);
    }
}

namespace {
// Calls visit(contact, weAreA, other) for each touching contact of one of `fixtures` (other:
// the collider on the far side) until it returns true; whether one did.
template <class Visit>
bool AnyTouching(const std::vector<b2Fixture*>& fixtures, Visit&& visit) {
    for (b2Fixture* f : fixtures) {
        for (b2ContactEdge* ce = f->GetBody()->GetContactList(); ce; ce = ce->next) {
            b2Contact* k = ce->contact;
            if (!k->IsTouching()) continue;
            const bool weAreA = k->GetFixtureA() == f;
            // The contact list belongs to the body, so it also holds contacts of other colliders'
            // fixtures on it.
            if (!weAreA && k->GetFixtureB() != f) continue;
            b2Fixture* other = weAreA ? k->GetFixtureB() : k->GetFixtureA();
            if (visit(*k, weAreA,
                      *reinterpret_cast<const Collider2D*>(other->GetUserData().pointer)))
                return true;
        }
    }
    return false;
}
}  // namespace

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
    return AnyTouching(fixtures_, [&](b2Contact&, bool, const Collider2D& other) {
        return other.OnLayers(layerMask);
    });
}

bool Collider2D::IsTouchingLayersToward(uint32_t layerMask, Vec2 dir, float minCos) const {
    return AnyTouching(fixtures_, [&](b2Contact& k, bool weAreA, const Collider2D& other) {
        if (k.GetFixtureA()->IsSensor() || k.GetFixtureB()->IsSensor() ||
            !other.OnLayers(layerMask))
            return false;
        b2WorldManifold wm;
        k.GetWorldManifold(&wm);
        // If we are B and the normal is (0, 1), the other lies toward (0, -1); dir (0, -1) then
        // gives -1 * -1 = 1.
        const float sgn = weAreA ? 1.0f : -1.0f;  // Box2D's normal points from A to B
        return (wm.normal.x * dir.x + wm.normal.y * dir.y) * sgn >= minCos;
    });
}

bool Collider2D::IsTouching(const Collider2D* o) const {
    return AnyTouching(fixtures_,
                       [o](b2Contact&, bool, const Collider2D& other) { return &other == o; });
}

bool Collider2D::OnLayers(uint32_t layerMask) const {
    return layerMask >> (gameObject->layer & 31) & 1u;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({world.x, world.y})) return true;
    return false;
}

}  // namespace grim
