// Room physics: bodies, colliders, layers and the contacts and triggers they report, on Box2D.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/collider2d.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/rigidbody2d.hpp"

class b2World;

namespace grim {

// The physics world: a thin layer over Box2D.
//
// Which pairs report: Box2D makes contacts only when at least one of the two bodies is
// dynamic, so a pair of static and kinematic colliders never touches or overlaps. Every
// pair the game relies on has a dynamic side: range boxes and shop spots (static) meet
// walking zombies and the avatar (dynamic); a zombie's attack hand is a child collider of
// the zombie's dynamic body and so meets static fences; a nail stuck in a zombie turns
// kinematic but keeps hurting through its own timer, not through contacts.
//
// Notifications: Box2D's callbacks only record begin/end per pair of colliders (a collider
// made of several shapes reports once); after the step they are delivered in the order
// recorded, first to the components of the first collider's object, then to the second's.
// Nothing is created or removed inside Box2D's callbacks.
//
// Layers: while at most 16 layers carry shapes, each such layer gets one of Box2D's category
// bits and its row of the matrix as mask bits, so Box2D filters pairs by itself; a 17th
// layer hands the filtering to a callback that reads the matrix (for good, in this world).
class PhysicsWorld {
public:
    static constexpr int kLayers = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Box2D's solver iterations in every step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld();

    b2World& world() { return *world_; }

    // One collision matrix for contacts and triggers alike.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // Brings Box2D up to date with the scene: bodies and shapes for new, enabled, moved,
    // re-layered or re-parented colliders; disabled ones leave the world.
    void Sync();
    void Step(float dt);
    void DispatchEvents();

    std::vector<Collider2D*> OverlapPointAll(Vec2 p, uint32_t mask = kAllLayers);
    Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t mask = kAllLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              uint32_t mask = kAllLayers);

    size_t bodyCount() const;
    size_t pendingEvents() const { return events_.size(); }
    // Whether pairs are filtered by the matrix through a callback (more than 16 layers used).
    bool filtersByCallback() const { return byCallback_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    class Listener;
    class Filter;
    struct Event {
        Weak<Collider2D> a, b;
        bool begin;
        bool trigger;
        Vec2 normal, point, relativeVelocity;
    };

    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void SyncCollider(Collider2D* c);
    void SyncColliderNow(Collider2D* c);
    // Whether nothing a sync of `c` reads changed since its last sync; with `store`, takes
    // down what it reads now instead.
    static bool Unchanged(Collider2D* c, bool store);
    void SyncPending();
    void PairBegan(Collider2D* a, Collider2D* b, bool trigger, Vec2 normal, Vec2 point, Vec2 rv);
    void PairEnded(Collider2D* a, Collider2D* b, bool trigger);
    void WakeAround(b2Fixture* f);
    // Box2D's filter bits for a shape on `layer` (0 for a layer outside the matrix: it meets
    // nothing, as LayersCollide says); the layer gets its bit here when it is new.
    void FilterBits(int layer, uint16_t& category, uint16_t& mask);
    void ApplyFilter(b2Fixture* f, int layer);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    bool matrix_[kLayers][kLayers];
    int8_t layerBit_[kLayers];  // -1: no bit yet
    int bitsUsed_ = 0;
    bool byCallback_ = false;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> pending_;
    std::vector<Event> events_;
    // Touching shape pairs per collider pair; a pair begins at 0 -> 1 and ends at 1 -> 0.
    std::map<std::pair<const Collider2D*, const Collider2D*>, int> pairs_;
    // The transform hierarchy's version at the last Sync: a change may re-home colliders.
    uint64_t seenHierarchy_ = 0;
};

}  // namespace grim
