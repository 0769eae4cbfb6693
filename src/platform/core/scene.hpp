#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

class PhysicsWorld;

// A template: a factory that builds an object with its components and template values.
struct Template {
    std::string name;
    std::function<GameObject*(Scene&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// All objects of the running game. Loading a scene by name removes every object that is not
// kept alive across loads and runs the scene's builder. Removal of objects is deferred to
// the end of the current physics step or frame.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current() { return current_; }

    // Objects built outside a build bracket are awoken component by component as they are
    // added; inside one (scene builders, Instantiate) Awake runs when the bracket closes.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& t, Vec2 position, float rotation = 0,
                            GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& t, Vec3 position, float rotation = 0,
                            GameObject* parent = nullptr);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    void Destroy(GameObject* obj, float delay = 0);
    void DontDestroyOnLoad(GameObject* obj);

    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;  // an active root object by name, then path
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_)
            if (!o->destroyPending_ && o->activeInHierarchy())
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Scenes by name.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();  // sorted
    // Runs the builder registered as `name` on this scene, as part of another scene's build
    // (the name and the load history stay); false when no such builder exists.
    bool BuildFrom(const std::string& name);
    void LoadScene(const std::string& name);  // takes effect at the end of the frame
    const std::string& name() const { return name_; }
    const std::vector<std::string>& loadHistory() const { return loadHistory_; }
    bool loadPending() const { return !pendingLoad_.empty(); }

    PhysicsWorld& physics() { return *physics_; }

    // Delayed calls (used through Component::Invoke).
    void Schedule(Component* c, std::string_view name, int64_t delayUs, int64_t rateUs);
    void RunDueInvokes();

    // Frame pieces, in the order Engine::Frame calls them.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    bool ApplyPendingLoad();
    // A touch at a world point reaches the topmost object whose collider contains it.
    GameObject* TouchWorld(Vec2 point);

private:
    friend class GameObject;
    friend class Component;
    struct QueuedInvoke {
        int64_t due;
        uint64_t seq;
        Weak<Component> target;
        uint64_t id;
    };
    struct InvokeEntry {
        uint64_t id;
        std::string name;
        int64_t due;
        int64_t rate;  // < 0: once
    };
    // A new component joins the lists of the hooks it has.
    void Track(Component* c);
    void RunEach(std::vector<Component*>& list, void (Component::*hook)());
    void Awoken(Component* c);
    // Awake now, Start before its first update.
    void Wake(Component* c);
    void AwakeSubtree(GameObject* obj);
    void MarkDestroy(GameObject* obj);
    void ClearAll(bool keepPersistent);

    static Scene* current_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // The components that have each hook, in creation order: FixedUpdate, Update, LateUpdate.
    std::vector<Component*> fixedUpdates_, updates_, lateUpdates_;
    std::vector<Component*> pendingAwake_;
    // Awoken components waiting for their Start; `inactiveAt` is `startChecks_` plus one
    // when the component's object was last found inactive (0: not found so).
    struct PendingStart {
        Weak<Component> component;
        uint64_t inactiveAt = 0;
    };
    std::vector<PendingStart> pendingStart_;
    std::vector<PendingStart> startSpare_;  // emptied, kept for its room (RunStarts)
    // Bumped when an object becomes active in the hierarchy (or the list has grown much):
    // the components waiting on inactive objects are looked at again.
    uint64_t startChecks_ = 0;
    size_t startsAfterCheck_ = 0;  // the list's length after the last pass that saw all
    std::vector<std::pair<Weak<GameObject>, int64_t>> delayedDestroys_;
    bool destroyQueued_ = false;
    int buildDepth_ = 0;
    uint64_t nextObjectId_ = 1;
    std::string name_;
    std::string pendingLoad_;
    std::vector<std::string> loadHistory_;
    std::unique_ptr<PhysicsWorld> physics_;
    // Delayed calls: each component keeps its own pending entries; the queue orders them.
    std::map<std::pair<int64_t, uint64_t>, QueuedInvoke> invokeQueue_;
    std::map<const Component*, std::vector<InvokeEntry>> invokes_;
    uint64_t invokeSeq_ = 0;

    friend class PhysicsWorld;
};

}  // namespace grim
