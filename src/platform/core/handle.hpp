#pragma once

#include <cstddef>
#include <memory>

namespace grim {

// A reference that may outlive its target: it reads as empty once the object or component
// was destroyed. Targets expose LifeToken() (GameObject, Component).
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) : ptr_(p) {
        if (p) token_ = p->LifeToken();
    }
    template <class U>
    Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.get())) {}

    T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(const Weak& o) const { return get() == o.get(); }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace grim

namespace grim {

// The global instance pattern: `static GlobalInstance<GameController> instance;` set in
// Awake. An instance that belonged to a scene that was unloaded reads as absent.
template <class T>
using GlobalInstance = Weak<T>;

}  // namespace grim
