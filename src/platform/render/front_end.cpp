/*
 * Registers two engine hooks, one passing input to the UI and one rendering the frame when the
 * backend draws. Render rebuilds list_ from the registered renderers and the UI, then hands it to
 * the backend with the clear colour.
 */
#include "platform/render/front_end.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/render/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/ui_events.hpp"

namespace grim {

FrontEnd::FrontEnd(Engine& engine, std::unique_ptr<RenderBackend> backend) : engine_(engine) {
    SetBackend(std::move(backend));
    UiEvents::Reset();
    // The hooks outlive nothing: once this front end is gone they do nothing.
    std::weak_ptr<int> alive = alive_;
    engine_.inputHooks.push_back([alive] {
        if (!alive.expired()) UiEvents::Process();
    });
    engine_.frameHooks.push_back([alive, this] {
        // The expiry test must come first: after destruction `this` dangles, and && stops before a
        // member is read.
        if (!alive.expired() && renderEveryFrame && backend_->drawsFrames()) Render();
    });
}

FrontEnd::~FrontEnd() { UiEvents::Reset(); }

void FrontEnd::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null turns into the null backend, so the other methods can use backend_ without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void FrontEnd::BuildDrawList(DrawList& out, Color& clear) {
    out.Clear();
    const Camera* cam = Camera::main();
    const Camera::View view = Camera::MainView();
    clear = cam ? cam->backgroundColor : Color{0.12f, 0.13f, 0.16f, 1};

    struct Item {
        int layer, order;
        float z;
        uint64_t seq;
        const Renderer* r;
    };
    static thread_local std::vector<Item> items;  // reused: no allocation per frame
    // Clearing keeps the capacity but drops the renderer pointers of the previous call, which may
    // be dead by now.
    items.clear();
    for (const Renderer* r : Renderer::All()) {
        if (!r->isActiveAndEnabled() || r->gameObject->destroyed()) continue;
        items.push_back({r->sortingLayer, r->sortingOrder, r->transform->worldPose().z, r->sequence(), r});
    }
    // z is swapped between the two sides to sort it downwards: at equal layer and order, z 5 is
    // drawn before z 1. The unique sequence breaks ties, so equal depths do not flicker although
    // std::sort is unstable.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Farther (larger z) first, so nearer objects cover them.
        return std::tie(a.layer, a.order, b.z, a.seq) < std::tie(b.layer, b.order, a.z, b.seq);
    });
    for (const Item& it : items) it.r->Emit(out, view);
    // The UI goes last to lie over the world.
    UiEvents::Draw(out);
}

void FrontEnd::Render() {
    Color clear;
    BuildDrawList(list_, clear);
    backend_->Draw(list_, clear);
}

}  // namespace grim
