#pragma once

#include <memory>
#include <string>

#include "platform/render/draw_list.hpp"
#include "platform/render/render_backend.hpp"

namespace grim {

class Engine;

// Joins the engine to the presentation: routes each frame's input through the UI before
// the frame runs (UiEvents) and, after it, builds the frame's drawing (world renderers by
// drawing order seen through the main camera, then the canvases) for the backend. With no
// backend it is headless: UI events still work, nothing is drawn.
class FrontEnd {
public:
    explicit FrontEnd(Engine& engine, std::unique_ptr<RenderBackend> backend = nullptr);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // Off: frames are drawn only by Render() (a headless run that saves one screenshot).
    bool renderEveryFrame = true;

    void Render();
    bool SaveScreenshot(const std::string& file) { return backend_->SaveScreenshot(file); }
    // The drawing of the last Render(), for tests.
    const DrawList& drawList() const { return list_; }
    static void BuildDrawList(DrawList& out, Color& clear);

private:
    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace grim
