/*
 * Keeps the focus and quit flags and passes each change of focus to the registered callbacks, in
 * the order they were added.
 */
#include "platform/core/application.hpp"

#include <memory>
#include <vector>

#include "platform/core/component.hpp"

namespace grim {

bool Application::focused_ = true;
bool Application::quit_ = false;

namespace {
struct Listener {
    // Tells a listener without an owner from one whose owner is gone: the life token reads as
    // expired for both, but only the second may be dropped.
    bool owned;
    std::weak_ptr<const void> life;
    std::function<void(bool)> fn;
};
std::vector<Listener>& Listeners() {
    static std::vector<Listener> all;
    return all;
}
}  // namespace

void Application::OnFocusChanged(const Component* owner, std::function<void(bool)> fn) {
    Listeners().push_back({owner != nullptr, owner ? owner->LifeToken() : std::weak_ptr<const void>{},
                           std::move(fn)});
}

void Application::NotifyFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    auto& all = Listeners();
    std::erase_if(all, [](const Listener& l) { return l.owned && l.life.expired(); });
    const auto copy = all;  // a listener may add listeners
    // Life is checked again for each listener, since an earlier callback may have destroyed a
    // later one's owner.
    for (const auto& l : copy)
        if ((!l.owned || !l.life.expired()) && l.fn) l.fn(focused);
}

void Application::Reset() {
    Listeners().clear();
    focused_ = true;
    quit_ = false;
}

}  // namespace grim
