#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Collision2D;

// Whether an unknown delayed-call name stops the program (debug and test builds) or is only
// logged (Release). Every build logs it and skips the call.
#if defined(GRIM_STRICT) || !defined(NDEBUG)
inline constexpr bool kStrictInvokes = true;
#else
inline constexpr bool kStrictInvokes = false;
#endif

// The operations of a component class that can be called by name later (Invoke and
// friends). Each class lists its own, usually adding its base class's table.
class InvokeTable {
public:
    using Fn = std::function<void(void*)>;
    InvokeTable() = default;

    template <class T>
    static InvokeTable Of(std::initializer_list<std::pair<const char*, void (T::*)()>> ops,
                          const InvokeTable* base = nullptr) {
        InvokeTable t;
        if (base) t.ops_ = base->ops_;
        for (const auto& [name, fn] : ops) {
            auto member = fn;
            t.ops_[name] = [member](void* self) { (static_cast<T*>(self)->*member)(); };
        }
        return t;
    }
    const Fn* Find(std::string_view name) const {
        auto it = ops_.find(std::string(name));
        return it == ops_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Fn> ops_;
};

// Base of every behaviour. Lifecycle, in the order the engine calls it (see engine.hpp for
// the whole frame):
//   Awake       once, when the object and all of the template it came from exist (objects
//               created inactive are awoken when they first become active);
//   Start       once, before the first FixedUpdate or Update the component receives;
//   FixedUpdate every physics step, before the physics world steps;
//   contact and trigger enter/exit, after the physics step, in recorded order;
//   OnMouseDown when a touch lands on one of the object's colliders;
//   Update      every frame, after the physics steps of the frame;
//   delayed calls that are due, after Update;
//   LateUpdate  every frame, after Update and the delayed calls (animation, cameras);
//   OnDestroy   when the removal takes effect (end of the step or frame).
// FixedUpdate, Update, LateUpdate and OnMouseDown reach only enabled components of active objects;
// contact and trigger notifications reach every component of the object.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    bool enabled = true;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnMouseDown() {}

    // Operations callable by name. Override in each class that has any.
    virtual const InvokeTable& Invokables() const;

    // Delayed calls in game time. Calling a name the class never registered is a
    // programming error: one log line names the component and the name, nothing is
    // scheduled, and strict builds (kStrictInvokes) abort after the line.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    // Runs a registered operation at once; false if the name is unknown.
    bool CallByName(std::string_view name);

    bool isActiveAndEnabled() const;
    Scene& scene() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    std::weak_ptr<const void> LifeToken() const { return life_; }

    // The start-up of a component kept as one global instance (its class's `instance`, set
    // in Awake): the first takes the slot and answers true; a second one removes its own
    // object and answers false, and its Awake stops there.
    template <class T>
    bool ClaimInstance(GlobalInstance<T>& slot) {
        T* self = static_cast<T*>(this);
        if (slot && slot.get() != self) {
            RemoveOwnObject();
            return false;
        }
        slot = self;
        return true;
    }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // The per-frame hooks a class overrides (its own or a base's, below Component), known
    // when the component is added: the scene calls each hook only on components that have
    // it, instead of visiting every component three times a frame for mostly empty calls.
    enum Hook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllHooks = 7 };
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Plain = void (Component::*)();
        uint8_t h = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) h |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) h |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) h |= kLateUpdate;
        return h;
    }
    uint8_t hooks() const { return hooks_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class PhysicsWorld;
    bool CheckName(std::string_view name) const;
    void RemoveOwnObject();
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool awoken_ = false;
    bool started_ = false;
    bool dead_ = false;
    uint8_t hooks_ = kAllHooks;
};

}  // namespace grim
