#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class b2Fixture;
class b2Body;

namespace grim {

class Rigidbody2D;

// A collider shape on an object. It belongs to the body of its nearest ancestor with a
// Rigidbody2D (itself included) and moves with it; without one it is static on its own.
// `enabled` and the object's active flag are honoured at the next physics step; switching
// a trigger back on reports whatever is already inside it again.
class Collider2D : public Component {
public:
    ~Collider2D() override;
    void Awake() override;

    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;

    Rigidbody2D* attachedRigidbody() const { return rb_; }
    bool IsTouchingLayers(uint32_t layerMask = 0xFFFFFFFFu) const;
    // Touching a solid collider on `layerMask` whose contact normal, from this collider
    // toward the other, points along `dir` (cosine at least `minCos`): something in the way.
    bool IsTouchingLayersToward(uint32_t layerMask, Vec2 dir, float minCos) const;
    bool IsTouching(const Collider2D* other) const;
    bool OverlapPoint(Vec2 world) const;
    // Whether this collider's object is on one of the layers in `layerMask`.
    bool OnLayers(uint32_t layerMask) const;
    // Whether the shape is in the physics world now.
    bool live() const { return !fixtures_.empty(); }

protected:
    struct ShapeCtx {
        Vec2 center;   // in body space
        float angle;   // radians, relative to the body
        Vec2 scale;    // collider object's scale relative to the body (signed)
    };
    virtual void BuildShapes(b2Body* body, const ShapeCtx& ctx) = 0;
    // The dimensions the shapes are built from, so that a change made at run time (a
    // box resized by game code) rebuilds them at the next step.
    struct ShapeParams {
        float a = 0, b = 0, c = 0;
        bool operator==(const ShapeParams&) const = default;
    };
    virtual ShapeParams Params() const = 0;
    void AddFixture(b2Body* body, const void* shape);

private:
    friend class PhysicsWorld;
    void DestroyFixtures();
    std::vector<b2Fixture*> fixtures_;
    Rigidbody2D* rb_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body for a collider with no rigidbody above it
    // Pose relative to the body when the fixtures were made.
    Vec2 builtCenter_;
    float builtAngle_ = 0;
    Vec2 builtScale_{1, 1};  // magnitudes: mirroring alone changes no shape
    ShapeParams builtParams_;
    int builtLayer_ = -1;
    bool builtTrigger_ = false;
    bool registered_ = false;
    // Everything the last sync of this collider read (see PhysicsWorld::Unchanged): while
    // it stays the same, the sync has nothing to do.
    struct Seen {
        static constexpr int kMax = 24;
        float v[kMax];
        int n = 0;
        ShapeParams params;
        Vec2 offset;
        int layer = 0;
        bool want = false, trigger = false, valid = false;
    };
    Seen seen_;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    void BuildShapes(b2Body* body, const ShapeCtx& ctx) override;
    ShapeParams Params() const override { return {size.x, size.y, 0}; }
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void BuildShapes(b2Body* body, const ShapeCtx& ctx) override;
    ShapeParams Params() const override { return {radius, 0, 0}; }
};

// A box with round ends: vertical (the default) or horizontal.
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size{0.5f, 1};
    bool horizontal = false;

protected:
    void BuildShapes(b2Body* body, const ShapeCtx& ctx) override;
    ShapeParams Params() const override { return {size.x, size.y, horizontal ? 1.0f : 0.0f}; }
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    GameObject* gameObject = nullptr;     // the other collider's object
    Collider2D* otherCollider = nullptr;  // our own collider
    Vec2 normal;                          // from us toward the other
    Vec2 point;
    Vec2 relativeVelocity;
};

}  // namespace grim
