// Room render: sprites, world texts, trails, particles, cameras, the draw list a backend paints.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/core/component.hpp"
#include "platform/render/draw_list.hpp"

namespace grim {

// Base of everything drawn in the world. Drawing order: sortingLayer, then sortingOrder,
// then farther objects (larger z) first, then creation order.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int sortingLayer = 0;
    int sortingOrder = 0;

    // Adds this renderer's drawing for the view; called only for enabled renderers on
    // active objects.
    virtual void Emit(DrawList& out, const Camera::View& view) const = 0;

    uint64_t sequence() const { return sequence_; }
    static const std::vector<Renderer*>& All() { return Registry(); }

private:
    static std::vector<Renderer*>& Registry();
    uint64_t sequence_;
};

}  // namespace grim
