/*
 * Mirrors the scene's transforms and colliders into a Box2D world and writes simulated motion
 * back. Step first syncs bodies and shapes, then runs Box2D, then copies the poses of awake, moved
 * bodies to their transforms. Contacts that begin or end on the way are counted per collider pair
 * and queued, and components hear of them when DispatchEvents is called. The pose last exchanged
 * with each body is remembered, which is how a move by game code is told from one by physics.
 */
#include "platform/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace grim {

namespace {
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
using PairKey = std::pair<const Collider2D*, const Collider2D*>;
// Ordered by address, so a pair has the same key whichever of its fixtures Box2D calls A.
PairKey KeyOf(const Collider2D* a, const Collider2D* b) { return b < a ? PairKey{b, a} : PairKey{a, b}; }
}  // namespace

class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& w) : w_(w) {}
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        Vec2 normal, point, rv;
        // Sensor contacts have no manifold, so for triggers the vectors keep their defaults.
        if (!trigger) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            normal = {wm.normal.x, wm.normal.y};
            if (contact->GetManifold()->pointCount > 0) point = {wm.points[0].x, wm.points[0].y};
            const b2Vec2 p{point.x, point.y};
            const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
            const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(p);
            // Velocity of B as seen from A at the contact point: A moving at (3, 0) into a resting
            // B gives (-3, 0).
            rv = {vb.x - va.x, vb.y - va.y};
        }
        w_.PairBegan(ColliderOf(fa), ColliderOf(fb), trigger, normal, point, rv);
    }
    // Runs during a step and also when a touching fixture is destroyed between steps, for instance
    // by a rebuild in Sync.
    void EndContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        w_.PairEnded(ColliderOf(fa), ColliderOf(fb), fa->IsSensor() || fb->IsSensor());
    }

private:
    PhysicsWorld& w_;
};

// Takes over from the category and mask bits once FilterBits installs it. It looks up the objects'
// current layers in the matrix and ignores the bits on the fixtures.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        if (a == b) return false;
        return w_.LayersCollide(a->gameObject->layer, b->gameObject->layer);
    }

private:
    PhysicsWorld& w_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
    world_->SetContactListener(listener_.get());
    // Box2D's own filter (category and mask bits) until a 17th layer is used.
    for (auto& row : matrix_)
        for (bool& cell : row) cell = true;
    for (int8_t& b : layerBit_) b = -1;
}

// Members are destroyed in reverse order of declaration, so the listener goes before the world and
// must be detached first.
PhysicsWorld::~PhysicsWorld() {
    // Bodies go with the world; the components that pointed at them are gone by now.
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return;
    // Both cells are written to keep the matrix symmetric, since LayersCollide reads just one of
    // them.
    matrix_[a][b] = matrix_[b][a] = collide;
    // Existing pairs are filtered again at the next step.
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) {
            // The callback reads the matrix itself, so asking again is enough. Otherwise the
            // change has to reach the mask bits of the fixtures, computed for the layer they were
            // built with.
            if (byCallback_)
                f->Refilter();
            else
                ApplyFilter(f, c->builtLayer_);
        }
}

// Example: layer 5 comes first and takes bit 0, so its category is 1 and its mask 0xFFFF if it
// meets itself. Layer 9 then takes bit 1. If 5 and 9 don't collide, the mask of 9 lacks bit 0, and
// the pair is refused although the older mask of 5 still has bit 1 set.
void PhysicsWorld::FilterBits(int layer, uint16_t& category, uint16_t& mask) {
    category = mask = 0xFFFF;
    if (byCallback_) return;
    if (layer < 0 || layer >= kLayers) {
        category = mask = 0;
        return;
    }
    if (layerBit_[layer] < 0) {
        // All 16 bits are taken. The new shape keeps 0xFFFF for both values, and fixtures made
        // earlier need no update because the callback doesn't look at bits.
        if (bitsUsed_ == 16) {
            byCallback_ = true;
            world_->SetContactFilter(filter_.get());
            return;
        }
        layerBit_[layer] = static_cast<int8_t>(bitsUsed_++);
    }
    category = static_cast<uint16_t>(1u << layerBit_[layer]);
    // Bits no layer holds yet stay set: a layer that takes one later brings its own mask,
    // and a pair needs both masks to agree.
    mask = static_cast<uint16_t>(bitsUsed_ == 16 ? 0 : 0xFFFFu << bitsUsed_);
    for (int l = 0; l < kLayers; ++l)
        if (layerBit_[l] >= 0 && matrix_[layer][l]) mask = static_cast<uint16_t>(mask | 1u << layerBit_[l]);
}

void PhysicsWorld::ApplyFilter(b2Fixture* f, int layer) {
    b2Filter filter = f->GetFilterData();
    FilterBits(layer, filter.categoryBits, filter.maskBits);
    f->SetFilterData(filter);  // filters its pairs again, as Refilter does
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
    return matrix_[a][b];
}

void PhysicsWorld::Add(Rigidbody2D* rb) { bodies_.push_back(rb); }

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    // Shapes that hang on this body leave the world first, so their pairs end cleanly.
    for (Collider2D* c : colliders_)
        if (c->rb_ == rb) {
            // Clearing registered_ makes the next sync search the parents again for a body.
            // Queueing in pending_ below lets overlap queries find these colliders before the next
            // Sync. One that was already waiting may be queued twice; its second sync finds
            // nothing to change.
            c->DestroyFixtures();
            c->rb_ = nullptr;
            c->registered_ = false;
        }
    std::erase(bodies_, rb);
    for (Collider2D* c : colliders_)
        if (!c->registered_) pending_.push_back(c);
}

// Sync walks colliders_; pending_ only serves overlap queries made before the next Sync.
void PhysicsWorld::Add(Collider2D* c) {
    colliders_.push_back(c);
    pending_.push_back(c);
}

void PhysicsWorld::Remove(Collider2D* c) {
    std::erase(colliders_, c);
    std::erase(pending_, c);
}

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

void PhysicsWorld::PairBegan(Collider2D* a, Collider2D* b, bool trigger, Vec2 normal, Vec2 point,
                             Vec2 rv) {
    // Only the first touching shape pair makes an event, and its normal, point and velocity stand
    // for the whole pair. A capsule of three fixtures landing flat on a box can raise the count to
    // 3 but reports one begin.
    if (pairs_[KeyOf(a, b)]++ == 0) events_.push_back(Event{a, b, true, trigger, normal, point, rv});
}

void PhysicsWorld::PairEnded(Collider2D* a, Collider2D* b, bool trigger) {
    auto it = pairs_.find(KeyOf(a, b));
    if (it == pairs_.end()) return;
    if (--it->second == 0) {
        // Erasing at 0 keeps no stale addresses, so a later collider at the same address starts
        // counting afresh.
        pairs_.erase(it);
        events_.push_back(Event{a, b, false, trigger, {}, {}, {}});
    }
}

// Box2D doesn't update contacts between bodies that are all asleep or static, so a new sensor
// would miss a sleeper inside it. The test uses bounding boxes only and may also wake bodies that
// are merely close.
void PhysicsWorld::WakeAround(b2Fixture* f) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* other) override {
            if (other->GetBody()->GetType() == b2_dynamicBody) other->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&waker, f->GetAABB(i));
}

// The tolerance absorbs rounding from degrees to radians and back and from the walk up the parent
// chain. Without it, such noise would look like movement.
static bool Near(float a, float b) { return std::abs(a - b) <= 1e-5f; }
static bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

// A collider's shapes follow from its flags, its layer, its dimensions and the transforms
// from its object up: on a body, the local poses up to the body's object and the scales
// from there on (the body's own place and turn move the shapes with it); on its own, every
// local pose up to the root. Read as raw values, equal ones make the same shapes.
bool PhysicsWorld::Unchanged(Collider2D* c, bool store) {
    Collider2D::Seen& s = c->seen_;
    if (!store && !s.valid) return false;
    const GameObject* obj = c->gameObject;
    const bool want = c->enabled && obj->activeInHierarchy() && !c->dead_;
    // Off, it has no shapes, wherever it is (an attack hand swung by its animation while
    // switched off): only switching on counts then.
    if (!want) {
        // An off collider counts as unchanged only if it was off at the last snapshot too, so
        // switching it off still gets one sync to remove its shapes.
        if (!store) return !s.want;
        s.want = false;
        s.valid = true;
        return true;
    }
    const Transform* bodyT = c->rb_ ? c->rb_->transform : nullptr;
    if (!store) {
        // Compared on the way up, so that the first difference ends the walk.
        if (s.layer != obj->layer || !s.want || s.trigger != c->isTrigger || s.offset.x != c->offset.x ||
            s.offset.y != c->offset.y)
            return false;
        int n = 0;
        bool poseOnly = true;
        for (const Transform* t = &obj->transform; t; t = t->parent()) {
            if (t == bodyT) poseOnly = false;
            // A chain longer than the stored one fails here, before values that were never stored
            // are read. A shorter one fails the final n == s.n.
            if (n + (poseOnly ? 5 : 2) > s.n) return false;
            if (poseOnly) {
                if (s.v[n] != t->localPosition.x || s.v[n + 1] != t->localPosition.y ||
                    s.v[n + 2] != t->localRotation)
                    return false;
                n += 3;
            }
            if (s.v[n] != t->localScale.x || s.v[n + 1] != t->localScale.y) return false;
            n += 2;
        }
        return n == s.n && s.params == c->Params();
    }
    float* v = s.v;
    int n = 0;
    bool poseOnly = true;  // below the body: whole local poses
    for (const Transform* t = &obj->transform; t; t = t->parent()) {
        if (t == bodyT) poseOnly = false;
        // Each level takes 5 floats below the body and 2 from the body's object up. A collider
        // without a rigidbody fits with 4 levels (20 floats), while a fifth would need 25 and
        // exceed 24.
        if (n + (poseOnly ? 5 : 2) > Collider2D::Seen::kMax) {
            s.valid = false;
            return false;  // too deep to keep: synced every step
        }
        if (poseOnly) {
            v[n++] = t->localPosition.x;
            v[n++] = t->localPosition.y;
            v[n++] = t->localRotation;
        }
        v[n++] = t->localScale.x;
        v[n++] = t->localScale.y;
    }
    s.n = n;
    s.params = c->Params();
    s.offset = c->offset;
    s.layer = obj->layer;
    s.want = want;
    s.trigger = c->isTrigger;
    s.valid = true;
    return true;
}

// The snapshot must come second: a rebuild calls DestroyFixtures, which invalidates it.
void PhysicsWorld::SyncCollider(Collider2D* c) {
    SyncColliderNow(c);
    Unchanged(c, true);
}

void PhysicsWorld::SyncColliderNow(Collider2D* c) {
    GameObject* obj = c->gameObject;
    const bool want = c->enabled && obj->activeInHierarchy() && !c->dead_;
    // The shapes go, but ownBody_ stays for reuse when the collider is switched on again.
    if (!want) {
        if (c->live()) c->DestroyFixtures();
        return;
    }
    if (!c->registered_) {
        c->rb_ = obj->GetComponentInParent<Rigidbody2D>();
        // A rigidbody without a Box2D body counts as none, and the collider then gets a static
        // body of its own.
        if (c->rb_ && !c->rb_->body_) c->rb_ = nullptr;
        c->registered_ = true;
    }
    const Transform::Pose cp = obj->transform.worldPose();
    Collider2D::ShapeCtx ctx;
    b2Body* body;
    if (c->rb_) {
        body = c->rb_->body_;
        const Transform::Pose bp = c->rb_->transform->worldPose();
        // The offset uses the signed scale, so mirroring swings it to the other side. With an
        // unrotated body at (10, 0) and the collider at (12, 1), scale (-1, 1) and offset (0.5,
        // 0), the world center is (11.5, 1) and the body-space center (1.5, 1).
        const Vec2 worldCenter =
            cp.position + Vec2{c->offset.x * cp.scale.x, c->offset.y * cp.scale.y}.Rotated(cp.rotation);
        ctx.center = (worldCenter - bp.position).Rotated(-bp.rotation);
        ctx.angle = (cp.rotation - bp.rotation) * kDegToRad;
        ctx.scale = cp.scale;
    } else {
        if (!c->ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {cp.position.x, cp.position.y};
            def.angle = cp.rotation * kDegToRad;
            c->ownBody_ = world_->CreateBody(&def);
        }
        body = c->ownBody_;
        const b2Vec2 bpos = body->GetPosition();
        // The static body carries position and rotation itself, so moving the object moves the
        // body and leaves the fixtures and their pairs in place.
        if (!Near(Vec2{bpos.x, bpos.y}, cp.position) || !Near(body->GetAngle(), cp.rotation * kDegToRad))
            body->SetTransform({cp.position.x, cp.position.y}, cp.rotation * kDegToRad);
        ctx.center = {c->offset.x * cp.scale.x, c->offset.y * cp.scale.y};
        ctx.angle = 0;
        ctx.scale = cp.scale;
    }
    // Shapes are built from the scale's magnitudes (a mirrored box is the same box; where
    // it sits is in the center), so turning round keeps the shapes and their pairs.
    const Vec2 absScale{std::abs(ctx.scale.x), std::abs(ctx.scale.y)};
    const Collider2D::ShapeParams params = c->Params();
    // Compared with the values at the last build, not the last sync, so tiny changes add up until
    // they pass the tolerance. A rebuild ends touching pairs, which begin again at a later step,
    // so a needless one would send false exits and enters.
    const bool changed = !c->live() || !Near(ctx.center, c->builtCenter_) ||
                         !Near(ctx.angle, c->builtAngle_) || !Near(absScale, c->builtScale_) ||
                         c->builtTrigger_ != c->isTrigger || !(params == c->builtParams_);
    if (changed) {
        c->DestroyFixtures();
        c->BuildShapes(body, ctx);
        c->builtCenter_ = ctx.center;
        c->builtAngle_ = ctx.angle;
        c->builtScale_ = absScale;
        c->builtParams_ = params;
        c->builtTrigger_ = c->isTrigger;
        c->builtLayer_ = obj->layer;
        // Only marked here: Sync applies the mass once after all colliders, however many shapes of
        // the body changed.
        if (c->rb_) c->rb_->massDirty_ = true;
        body->SetAwake(true);
        // A trigger switched on must see what is already inside it, sleeping bodies too.
        if (c->isTrigger)
            for (b2Fixture* f : c->fixtures_) WakeAround(f);
    } else if (c->builtLayer_ != obj->layer) {
        c->builtLayer_ = obj->layer;
        for (b2Fixture* f : c->fixtures_) ApplyFilter(f, obj->layer);
    }
}

// Lets overlap queries see colliders added since the last Sync. Colliders that merely moved are
// still found where the last sync or step left them.
void PhysicsWorld::SyncPending() {
    if (pending_.empty()) return;
    std::vector<Collider2D*> list;
    list.swap(pending_);
    for (Collider2D* c : list) SyncCollider(c);
}

// Bodies are placed before colliders, so new fixtures enter Box2D's broad phase where the body now
// is. Every collider is visited below, which makes the pending list redundant.
void PhysicsWorld::Sync() {
    pending_.clear();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        const bool want = rb->gameObject->activeInHierarchy();
        if (want != rb->enabledInWorld_) {
            rb->enabledInWorld_ = want;
            b->SetEnabled(want);
        }
        // syncedPos_ and syncedRot_ stay as they were while inactive, so a move made in that time
        // is noticed on reactivation.
        if (!want) continue;
        const Transform::Pose p = rb->transform->worldPose();
        if (!Near(p.position, rb->syncedPos_) || !Near(p.rotation, rb->syncedRot_)) {
            b->SetTransform({p.position.x, p.position.y}, p.rotation * kDegToRad);
            b->SetAwake(true);
            rb->syncedPos_ = p.position;
            rb->syncedRot_ = p.rotation;
        }
    }
    // One global counter decides whether parents are searched at all, which spares every collider
    // the walk in steps without re-parenting.
    const bool rehome = seenHierarchy_ != Transform::hierarchyVersion;
    seenHierarchy_ = Transform::hierarchyVersion;
    for (Collider2D* c : colliders_) {
        if (rehome && c->registered_) {
            // Re-parenting may hand the collider to another body.
            Rigidbody2D* rb = c->gameObject->GetComponentInParent<Rigidbody2D>();
            if (rb && !rb->body_) rb = nullptr;
            if (rb != c->rb_) {
                // Fixtures must go while the old body still exists. This also invalidates the
                // snapshot, so the check below fails and the shapes are built on the new body.
                c->DestroyFixtures();
                if (c->ownBody_) {
                    world_->DestroyBody(c->ownBody_);
                    c->ownBody_ = nullptr;
                }
                c->rb_ = rb;
            }
        }
        if (c->registered_ && Unchanged(c, false)) continue;
        SyncCollider(c);
    }
    for (Rigidbody2D* rb : bodies_)
        if (rb->massDirty_) rb->ApplyMass();
}

void PhysicsWorld::Step(float dt) {
    Sync();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        // Sleeping and static bodies were not moved by the solver, so their transforms are left
        // alone.
        if (!rb->enabledInWorld_ || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        const b2Vec2 pos = b->GetPosition();
        const Vec2 p{pos.x, pos.y};
        const float rot = b->GetAngle() * kRadToDeg;
        if (Near(p, rb->syncedPos_) && Near(rot, rb->syncedRot_)) continue;
        Transform& t = *rb->transform;
        t.SetPosition(Vec3{p, t.position().z});
        t.SetRotation(rot);
        // Recorded so that the next Sync doesn't take this write for a move by game code and
        // teleport the body.
        rb->syncedPos_ = p;
        rb->syncedRot_ = rot;
    }
}

void PhysicsWorld::DispatchEvents() {
    if (events_.empty()) return;
    std::vector<Event> list;
    // Handlers may cause new events, for instance by destroying a collider. Those land in the
    // emptied events_ and wait for the next call.
    list.swap(events_);
    std::vector<Component*> comps;
    auto deliver = [&](Collider2D* self, Collider2D* other, const Event& e, bool flip) {
        GameObject* obj = self->gameObject;
        if (obj->destroyed()) return;
        comps.clear();
        // Copied first, because a handler may add components to the object and so change the list
        // being walked.
        for (const auto& c : obj->components()) comps.push_back(c.get());
        Collision2D col;
        if (!e.trigger) {
            col.collider = other;
            col.gameObject = other->gameObject;
            col.otherCollider = self;
            // The recorded normal points from a to b. For a floor a and a body b falling at (0,
            // -4), the floor gets normal (0, 1) and velocity (0, -4), the body (0, -1) and (0, 4).
            // Exit events carry no contact data.
            col.normal = flip ? -e.normal : e.normal;
            col.point = e.point;
            col.relativeVelocity = flip ? -e.relativeVelocity : e.relativeVelocity;
        }
        Weak<Collider2D> otherAlive(other);
        for (Component* c : comps) {
            if (c->dead_ || !otherAlive) continue;
            if (e.trigger) {
                e.begin ? c->OnTriggerEnter2D(other) : c->OnTriggerExit2D(other);
            } else {
                e.begin ? c->OnCollisionEnter2D(col) : c->OnCollisionExit2D(col);
            }
        }
    };
    for (const Event& e : list) {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;
        deliver(a, b, e, false);
        // Fetched again because handlers of the first side may have destroyed either collider.
        a = e.a.get();
        b = e.b.get();
        if (!a || !b) continue;
        deliver(b, a, e, true);
    }
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 p, uint32_t mask) {
    SyncPending();
    struct Q : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // A collider made of several fixtures can be hit more than once but is listed once.
            // Triggers are included, and the order is that of Box2D's tree.
            if (c->OnLayers(mask) && f->TestPoint(p) &&
                std::find(out.begin(), out.end(), c) == out.end())
                out.push_back(c);
            return true;
        }
    } q;
    q.p = {p.x, p.y};
    q.mask = mask;
    b2AABB box;
    // The small box only gathers candidates; TestPoint decides.
    box.lowerBound = {p.x - 0.001f, p.y - 0.001f};
    box.upperBound = {p.x + 0.001f, p.y + 0.001f};
    world_->QueryAABB(&q, box);
    return q.out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t mask) {
    SyncPending();
    struct Q : b2QueryCallback {
        b2CircleShape circle;
        b2Transform xf;
        uint32_t mask;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c->OnLayers(mask)) return true;
            const b2Transform& bx = f->GetBody()->GetTransform();
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                // The bounding box of the circle also reaches shapes near its corners, so each
                // candidate is tested exactly. The circle sits at its own origin and xf carries it
                // to the center.
                if (b2TestOverlap(&circle, 0, f->GetShape(), i, xf, bx)) {
                    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
                    break;
                }
            }
            return true;
        }
    } q;
    q.circle.m_radius = radius;
    q.xf.Set({center.x, center.y}, 0);
    q.mask = mask;
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    world_->QueryAABB(&q, box);
    return q.out;
}

// Returns the first hit in Box2D's order, which need not be the nearest, or null when nothing
// overlaps.
Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t mask) {
    auto all = OverlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace grim
