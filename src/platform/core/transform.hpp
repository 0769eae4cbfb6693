#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace grim {

class GameObject;

// Position, rotation about z (degrees) and scale, relative to the parent. World values are
// derived through the parent chain: world = parent.position + R(parent.rotation) *
// (parent.scale * local.position).
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vec3 localPosition;
    float localRotation = 0;  // degrees about z
    Vec3 localScale{1, 1, 1};

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }

    // The whole world pose in one walk up the parent chain.
    struct Pose {
        Vec2 position;
        float z = 0;
        float rotation = 0;  // degrees
        Vec2 scale{1, 1};
    };
    Pose worldPose() const;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3{world, position().z}); }
    float rotation() const;  // world, degrees
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    Vec2 InverseTransformPoint(Vec2 world) const;
    void Translate(Vec2 delta) { SetPosition(position() + Vec3{delta, 0}); }

    // Re-parents; keeps the world pose when worldPositionStays.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // Bumped on every re-parenting anywhere, so caches of the hierarchy know to refresh.
    static inline uint64_t hierarchyVersion = 0;
    // Bumped whenever an object joins, leaves or is removed from below this one (at any
    // depth): objects found by path below it stay what the path names while it holds.
    uint64_t subtreeVersion() const { return subtreeVersion_; }
    bool IsChildOf(const Transform* other) const;

private:
    friend class GameObject;
    friend class Scene;
    void BumpSubtree();
    GameObject* owner_;
    uint64_t subtreeVersion_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace grim
