/*
 * Records where the object has been and draws it as a strip of triangles. LateUpdate drops expired
 * points from the front and adds new ones at the back, so the deque stays ordered by age. Emit
 * reads that deque without changing it and uses the object's current position as an extra head
 * point while emitting.
 */
#include "platform/render/trail_renderer.hpp"

#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"

namespace grim {

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    // Expiry comes first, so a trail that stopped emitting still fades away.
    if (!emitting) return;
    const Vec2 p = transform->position().xy();
    if (points_.empty() || Vec2::Distance(points_.back().pos, p) >= minVertexDistance)
        points_.push_back({p, now});
}

void TrailRenderer::Emit(DrawList& out, const Camera::View& view) const {
    if (points_.empty() || time <= 0) return;
    const double now = Time::time();
    // The strip runs from the tail to the object's current position.
    const size_t n = points_.size() + (emitting ? 1 : 0);
    // One point has no direction; from here on each point has a neighbour.
    if (n < 2) return;
    auto pointAt = [&](size_t i) -> Vec2 {
        return i < points_.size() ? points_[i].pos : transform->position().xy();
    };
    auto ageAt = [&](size_t i) -> float {
        if (i >= points_.size()) return 0;
        return Clamp(static_cast<float>((now - points_[i].born) / time), 0, 1);
    };
    const uint32_t first = out.vertexCount();
    Vec2 prevL, prevR;
    Color prevC;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = pointAt(i);
        // Each point looks towards the next one; the last has none and reuses the direction from
        // the one before.
        const Vec2 dir = (i + 1 < n ? pointAt(i + 1) - p : p - pointAt(i - 1)).Normalized();
        const float age = ageAt(i);
        const float half = 0.5f * Lerp(startWidth, endWidth, age);
        const Vec2 normal{-dir.y * half, dir.x * half};
        const Vec2 l = view.WorldToCanvas(p + normal), r = view.WorldToCanvas(p - normal);
        const Color c = colorGradient.Evaluate(age);
        // Two triangles join this edge to the previous one, so 4 points give 3 segments and 18
        // vertices.
        if (i > 0) {
            out.AddVertex(prevL, prevC);
            out.AddVertex(prevR, prevC);
            out.AddVertex(l, c);
            out.AddVertex(prevR, prevC);
            out.AddVertex(r, c);
            out.AddVertex(l, c);
        }
        prevL = l;
        prevR = r;
        prevC = c;
    }
    DrawList::Command& cmd = out.Add(DrawList::Command::Kind::Mesh);
    cmd.firstVertex = first;
    cmd.vertexCount = out.vertexCount() - first;
}

}  // namespace grim
