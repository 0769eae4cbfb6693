#pragma once

#include <deque>

#include "platform/render/gradient.hpp"
#include "platform/render/renderer.hpp"

namespace grim {

// A fading strip behind a moving object (bullet trails). Points are recorded every frame
// the object moved at least minVertexDistance and live `time` seconds of game time; width
// and colour go from the start values at the head to the end values at the tail.
class TrailRenderer : public Renderer {
public:
    float time = 0.25f;
    float startWidth = 0.15f;
    float endWidth = 0;
    Gradient colorGradient{Color::White(), Color{1, 1, 1, 0}};
    float minVertexDistance = 0.05f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    size_t pointCount() const { return points_.size(); }

    void LateUpdate() override;
    void Emit(DrawList& out, const Camera::View& view) const override;

private:
    struct Point {
        Vec2 pos;
        double born;
    };
    std::deque<Point> points_;  // oldest first
};

}  // namespace grim
