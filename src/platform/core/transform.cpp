/*
 * Computes world poses from local ones by walking up the parent chain on each request, so a change
 * to a parent shows at once in its children. The setters take world values and store the local
 * ones that produce them under the current parent. SetParent relinks the tree and raises the
 * version counters on both the old and the new chain.
 */
#include "platform/core/transform.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"

namespace grim {

Transform::Pose Transform::worldPose() const {
    if (!parent_) {
        return Pose{localPosition.xy(), localPosition.z, localRotation,
                    Vec2{localScale.x, localScale.y}};
    }
    const Pose p = parent_->worldPose();
    Pose w;
    // Scale, then rotate, then move: under a parent at (10, 0) turned 180 degrees with scale 2,
    // local (1, 0) becomes (2, 0), then (-2, 0), and ends at (8, 0).
    w.position = p.position +
                 Vec2{localPosition.x * p.scale.x, localPosition.y * p.scale.y}.Rotated(p.rotation);
    w.z = p.z + localPosition.z;
    w.rotation = p.rotation + localRotation;
    w.scale = {p.scale.x * localScale.x, p.scale.y * localScale.y};
    return w;
}

Vec3 Transform::position() const {
    const Pose p = worldPose();
    return {p.position, p.z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec2 l = parent_->InverseTransformPoint(world.xy());
    localPosition = {l, world.z - parent_->position().z};
}

// The sum is not wrapped: 200 under 200 gives 400.
float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent_) r += t->localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (const Transform* t = this; t; t = t->parent_)
        s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
    return s;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Pose p = worldPose();
    // Undoes worldPose in reverse order. An axis with scale 0 cannot be undone and gives 0.
    const Vec2 d = (world - p.position).Rotated(-p.rotation);
    return {p.scale.x != 0 ? d.x / p.scale.x : 0.0f, p.scale.y != 0 ? d.y / p.scale.y : 0.0f};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before relinking, because these values depend on the old parent chain.
    const Vec3 wp = position();
    const float wr = rotation();
    const Vec3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_->BumpSubtree();
    }
    parent_ = newParent;
    ++hierarchyVersion;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->BumpSubtree();
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // World scale 3 under a parent of scale 2 needs a local 1.5.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                      ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    owner_->RefreshActive();
}

void Transform::BumpSubtree() {
    for (Transform* t = this; t; t = t->parent_) ++t->subtreeVersion_;
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace grim
