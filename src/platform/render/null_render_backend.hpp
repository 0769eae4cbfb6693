#pragma once

#include "platform/render/render_backend.hpp"

namespace grim {

// Pure headless: nothing is drawn and there is nothing to save.
class NullRenderBackend final : public RenderBackend {
public:
    bool drawsFrames() const override { return false; }
    void Draw(const DrawList&, Color) override { ++frames; }
    bool SaveScreenshot(const std::string& file) override;
    int frames = 0;
};

}  // namespace grim
