#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

class b2Body;

namespace grim {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

// A physics body. The object's transform and the body are kept in step: the engine pushes
// transform changes made by game code to the body before each physics step and writes the
// body's pose back after it.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType type) : initialType_(type) {}
    ~Rigidbody2D() override;

    void Awake() override;

    BodyType bodyType() const;
    void SetBodyType(BodyType t);
    bool isKinematic() const { return bodyType() == BodyType::Kinematic; }
    void SetKinematic(bool on) { SetBodyType(on ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // Force: acts over the next physics step only. Impulse: changes velocity at once.
    void AddForce(Vec2 f, ForceMode mode = ForceMode::Force);

    float mass() const { return mass_; }
    void SetMass(float m);
    float gravityScale() const;
    void SetGravityScale(float g);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);
    // Continuous collision detection for fast bodies (projectiles).
    void SetFast(bool on);
    bool IsAwake() const;

    Vec2 position() const;
    b2Body* body() const { return body_; }

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    void ApplyMass();
    BodyType initialType_ = BodyType::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    bool fast_ = false;
    b2Body* body_ = nullptr;
    // Pose last written to or read from the body, to notice moves made by game code.
    Vec2 syncedPos_;
    float syncedRot_ = 0;
    bool enabledInWorld_ = true;
    bool massDirty_ = true;
};

}  // namespace grim
