#pragma once

#include <string>

#include "platform/render/draw_list.hpp"
#include "platform/core/math.hpp"

namespace grim {

// Where a frame's drawing goes: a window, an off-screen surface, or nowhere.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Whether drawing is worth building every frame (false for the headless backend).
    virtual bool drawsFrames() const { return true; }
    // Draws one frame on a cleared canvas and shows it.
    virtual void Draw(const DrawList& list, Color clear) = 0;
    // Writes the last drawn frame as PNG; false (with a log line) when it cannot.
    virtual bool SaveScreenshot(const std::string& file) = 0;
};

}  // namespace grim
