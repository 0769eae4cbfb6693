#include "platform/render/renderer.hpp"

#include <algorithm>

namespace grim {

std::vector<Renderer*>& Renderer::Registry() {
    static std::vector<Renderer*> all;
    return all;
}

Renderer::Renderer() {
    static uint64_t next = 0;
    sequence_ = next++;
    Registry().push_back(this);
}

Renderer::~Renderer() {
    auto& all = Registry();
    // Order does not matter here: the frame sorts.
    auto it = std::find(all.begin(), all.end(), this);
    if (it != all.end()) {
        *it = all.back();
        all.pop_back();
    }
}

}  // namespace grim
