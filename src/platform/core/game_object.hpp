/*
 * Defines the object that owns a list of components and a transform and belongs to one scene.
 * AddComponent builds a component and hands it to Attach; the lookups find it again with
 * dynamic_cast, so asking for a base class also matches derived ones. Lookups skip components
 * marked dead_ and walk the transform tree to reach children or parents. The pointers they return
 * are borrowed, so a reference that may outlive its target belongs in a Weak.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/transform.hpp"

namespace grim {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    // Copying is ruled out because the components and the transform point back to this very
    // object.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Objects alive in every scene together: what a leak check counts.
    static int64_t LiveCount() { return liveCount_; }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    // The constructor of T runs before Attach, while gameObject and transform are still null;
    // set-up that needs them belongs in Awake or later.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // Has to happen here, where T is known, and before Attach passes the component to the
        // scene as a plain Component.
        c->hooks_ = Component::HooksOf<T>();
        Attach(std::move(c));
        return raw;
    }
    // Gives the first match in the order of attachment, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) return t;
        return nullptr;
    }
    // Searches depth first, this object before its children. Unless includeInactive is set, an
    // inactive object ends the search of its branch, as nothing below it can be active.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform.children())
            if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Appends to out without clearing it, so the results of several searches can be gathered in
    // one list.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) out.push_back(t);
        for (Transform* ch : transform.children())
            ch->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }
    // Starts at this object itself and, unlike the searches downwards, does not look at the active
    // state.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Child lookup by path ("Panel/Buttons/Buy"), over direct children by name.
    GameObject* Find(std::string_view path) const;
    GameObject* parent() const;
    void SetParent(GameObject* p, bool worldPositionStays = true) {
        transform.SetParent(p ? &p->transform : nullptr, worldPositionStays);
    }
    bool CompareTag(std::string_view t) const { return tag == t; }

    Scene& scene() const { return *scene_; }
    uint64_t id() const { return id_; }
    bool destroyed() const { return destroyPending_; }
    std::weak_ptr<const void> LifeToken() const { return life_; }
    Weak<GameObject> handle() { return Weak<GameObject>(this); }

    // Recomputes activeInHierarchy for this subtree (after SetActive or re-parenting).
    void RefreshActive();

private:
    static int64_t liveCount_;
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);

    Scene* scene_;
    uint64_t id_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    // Exists only to expire together with the object, which empties the handles. They still read
    // as valid while the destructor body removes the components, because members are destroyed
    // after it.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Shows or hides an object that may be gone already (nothing happens then).
void Show(const Weak<GameObject>& o, bool on);

}  // namespace grim
