/*
 * Handles a game object's life and active state: attaching components, removing them at the end,
 * and passing activation down the hierarchy. Each object caches whether it and its ancestors are
 * all active, so RefreshActive has to run after a change of its own flag or of its parent. An
 * object that becomes active this way is also handed to the scene to be awoken.
 */
#include "platform/core/game_object.hpp"

#include "platform/core/scene.hpp"

namespace grim {

int64_t GameObject::liveCount_ = 0;

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {
    ++liveCount_;
}

GameObject::~GameObject() {
    --liveCount_;
    // Components go first (newest first), while the object and its hierarchy still exist.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject = this;
    c->transform = &transform;
    // Kept because the move below empties c. The scene gets the component only once its back
    // pointers are set and the object owns it.
    Component* raw = c.get();
    components_.push_back(std::move(c));
    scene_->Track(raw);
    scene_->Awoken(raw);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const bool was = activeInHierarchy_;
    const GameObject* p = parent();
    // Reads the parent's cached flag, so parents must be refreshed before their children. With
    // activeSelf_ true under an inactive parent the result is false.
    activeInHierarchy_ = activeSelf_ && (!p || p->activeInHierarchy_);
    if (was != activeInHierarchy_ && activeInHierarchy_) {
        ++scene_->startChecks_;
        scene_->AwakeSubtree(this);
    }
    for (Transform* ch : transform.children()) ch->gameObject()->RefreshActive();
}

GameObject* GameObject::parent() const {
    return transform.parent() ? transform.parent()->gameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (Transform* ch : cur->transform.children()) {
            if (ch->gameObject()->name == part && !ch->gameObject()->destroyPending_) {
                next = ch->gameObject();
                break;
            }
        }
        // A part without a match makes cur null, which ends the loop and returns null. An empty
        // path returns the object itself.
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

void Show(const Weak<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace grim
