/*
 * Takes components from creation to removal through queues that are filled as the game runs and
 * drained at set points. Inside a build bracket a new component waits in `pendingAwake_` for
 * Awake, then in `pendingStart_` for Start, and only after that does RunEach call its update
 * hooks. Removal has two stages: Destroy marks the object, at once or through RunDueInvokes after
 * a delay, and FlushDestroyed calls OnDestroy, takes the plain pointers out of the lists and frees
 * the memory. A load request likewise waits in `pendingLoad_` until ApplyPendingLoad clears the
 * old objects and runs the new builder.
 */
#include "platform/core/scene.hpp"

#include <algorithm>
#include <unordered_map>

#include "platform/core/time.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/system/log.hpp"

namespace grim {

Scene* Scene::current_ = nullptr;

namespace {
// A function-local static is built on first use, so Register also works while globals elsewhere
// are still being initialised.
std::unordered_map<std::string, Scene::Builder>& Registry() {
    static std::unordered_map<std::string, Scene::Builder> builders;
    return builders;
}
}  // namespace

Scene::Scene() : physics_(std::make_unique<PhysicsWorld>()) { current_ = this; }

Scene::~Scene() {
    ClearAll(false);
    invokes_.clear();
    invokeQueue_.clear();
    if (current_ == this) current_ = nullptr;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    raw->id_ = nextObjectId_++;
    objects_.push_back(std::move(obj));
    if (parent) raw->SetParent(parent, false);
    return raw;
}

GameObject* Scene::Instantiate(const Template& t, Vec2 position, float rotation,
                               GameObject* parent) {
    return Instantiate(t, Vec3{position, 0}, rotation, parent);
}

GameObject* Scene::Instantiate(const Template& t, Vec3 position, float rotation,
                               GameObject* parent) {
    if (!t.build) {
        Log::Write("Instantiate of an empty template");
        return nullptr;
    }
    // The bracket holds Awake back until parent, position and rotation are set below, or, when
    // brackets nest, until the outermost one closes.
    BeginBuild();
    GameObject* obj = t.build(*this);
    if (obj) {
        if (parent) obj->SetParent(parent, false);
        // A z of 0 means no depth was asked for: (3, 4, 0) with a template whose z is -2 lands at
        // (3, 4, -2).
        const float z = position.z != 0 ? position.z : obj->transform.localPosition.z;
        obj->transform.SetPosition(Vec3{position.xy(), z});
        obj->transform.SetRotation(rotation);
    }
    EndBuild();
    return obj;
}

void Scene::Awoken(Component* c) {
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (!c->gameObject->activeInHierarchy()) return;  // woken when it becomes active
    Wake(c);
}

void Scene::Wake(Component* c) {
    // Set before the call, so that EndBuild or AwakeSubtree reached from inside Awake skips this
    // component.
    c->awoken_ = true;
    c->Awake();
    pendingStart_.push_back(PendingStart{Weak<Component>(c), 0});
}

void Scene::EndBuild() {
    if (buildDepth_ > 0) --buildDepth_;
    if (buildDepth_ > 0) return;
    // Awake may build more objects; those join the list and are woken in turn.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        // An Instantiate inside Awake closes its own bracket in a nested call, which wakes what is
        // left and clears the list; this loop then finds it empty. Hence the index, the fresh
        // size() each turn and the `awoken_` test for entries met twice.
        Component* c = pendingAwake_[i];
        if (c->awoken_ || c->dead_ || !c->gameObject->activeInHierarchy()) continue;
        Wake(c);
    }
    pendingAwake_.clear();
}

void Scene::AwakeSubtree(GameObject* obj) {
    for (auto& c : obj->components_) {
        if (c->awoken_ || c->dead_) continue;
        if (buildDepth_ > 0) {
            pendingAwake_.push_back(c.get());
        } else if (obj->activeInHierarchy()) {
            Wake(c.get());
        }
    }
    for (Transform* ch : obj->transform.children())
        if (ch->gameObject()->activeInHierarchy()) AwakeSubtree(ch->gameObject());
}

void Scene::Destroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyPending_) return;
    if (delay > 0) {
        delayedDestroys_.emplace_back(obj, Time::timeUs() + std::llround(delay * 1e6));
        return;
    }
    MarkDestroy(obj);
}

void Scene::MarkDestroy(GameObject* obj) {
    obj->destroyPending_ = true;
    destroyQueued_ = true;
    for (Transform* ch : obj->transform.children()) MarkDestroy(ch->gameObject());
}

void Scene::DontDestroyOnLoad(GameObject* obj) {
    // Only root objects are carried over; a child goes with its root.
    if (obj->parent()) obj->SetParent(nullptr, true);
    obj->persistent_ = true;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->activeInHierarchy() && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(std::string_view name) const {
    // For "a/b/c" the root is "a", and "b/c" goes to that object's own Find. When several roots
    // share the name, the next one is tried if the path fails in the first.
    const size_t slash = name.find('/');
    const std::string_view root = name.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyPending_ || o->parent() || o->name != root || !o->activeInHierarchy())
            continue;
        if (slash == std::string_view::npos) return o.get();
        if (GameObject* found = o->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}

bool Scene::IsRegistered(const std::string& name) { return Registry().count(name) != 0; }

std::vector<std::string> Scene::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

bool Scene::BuildFrom(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return false;
    BeginBuild();
    it->second(*this);
    EndBuild();
    return true;
}

void Scene::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Write("Scene \"" + name + "\" is not registered");
        return;
    }
    pendingLoad_ = name;
}

bool Scene::ApplyPendingLoad() {
    if (pendingLoad_.empty()) return false;
    const std::string next = std::move(pendingLoad_);
    // A moved-from string has no promised content. Emptying it before the builder runs also means
    // that a load requested by the builder is kept for the next call.
    pendingLoad_.clear();
    ClearAll(true);
    // This drops the timers of carried-over objects too, so a delayed Destroy does not reach
    // across a load.
    delayedDestroys_.clear();
    name_ = next;
    loadHistory_.push_back(next);
    BeginBuild();
    Registry()[next](*this);
    EndBuild();
    return true;
}

void Scene::ClearAll(bool keepPersistent) {
    for (const auto& o : objects_)
        if (!(keepPersistent && o->persistent_) && !o->parent()) MarkDestroy(o.get());
    FlushDestroyed();
}

void Scene::Schedule(Component* c, std::string_view name, int64_t delayUs, int64_t rateUs) {
    // The id breaks ties in the queue key: two calls due in the same microsecond run in the order
    // they were scheduled. The queue only orders calls; the entry in `invokes_` decides whether a
    // queued call is still wanted.
    const uint64_t id = ++invokeSeq_;
    const int64_t due = Time::timeUs() + std::max<int64_t>(delayUs, 0);
    invokes_[c].push_back(InvokeEntry{id, std::string(name), due, rateUs});
    invokeQueue_.emplace(std::make_pair(due, id), QueuedInvoke{due, id, Weak<Component>(c), id});
}

void Scene::RunDueInvokes() {
    const int64_t now = Time::timeUs();
    // Calls scheduled while this pass runs wait for the next frame, so a call that
    // reschedules itself with no delay cannot hold the frame forever.
    const uint64_t limit = invokeSeq_;
    std::vector<QueuedInvoke> later;
    while (!invokeQueue_.empty()) {
        auto it = invokeQueue_.begin();
        if (it->first.first > now) break;
        QueuedInvoke q = it->second;
        invokeQueue_.erase(it);
        if (q.seq > limit) {
            later.push_back(q);
            continue;
        }
        Component* c = q.target.get();
        if (!c || c->dead_) continue;
        auto listIt = invokes_.find(c);
        if (listIt == invokes_.end()) continue;
        auto& list = listIt->second;
        auto e = std::find_if(list.begin(), list.end(),
                              [&](const InvokeEntry& x) { return x.id == q.id; });
        if (e == list.end()) continue;  // cancelled
        // Copied, and the bookkeeping below done before the call, because erasing frees the entry
        // and the called method may itself schedule or cancel calls of this component.
        const std::string name = e->name;
        if (e->rate < 0) {
            list.erase(e);
            if (list.empty()) invokes_.erase(listIt);
        } else {
            // Counts from the old due time, not from `now`, so repeats do not drift. The new
            // number lies above `limit`, so an entry runs at most once per pass: due 1000, rate
            // 500 and now 1700 runs the call of 1000 and leaves that of 1500 for the next pass.
            e->due += e->rate;
            const uint64_t seq = ++invokeSeq_;
            invokeQueue_.emplace(std::make_pair(e->due, seq), QueuedInvoke{e->due, seq, q.target, e->id});
        }
        if (const auto* fn = c->Invokables().Find(name)) (*fn)(c);
    }
    for (const auto& q : later) invokeQueue_.emplace(std::make_pair(q.due, q.seq), q);

    if (!delayedDestroys_.empty()) {
        std::vector<GameObject*> due;
        std::erase_if(delayedDestroys_, [&](const auto& d) {
            GameObject* o = d.first.get();
            if (!o) return true;
            if (d.second > now) return false;
            due.push_back(o);
            return true;
        });
        for (GameObject* o : due) MarkDestroy(o);
    }
}

void Scene::RunStarts() {
    if (pendingStart_.empty()) return;
    // The list of the last pass lends its room, so that the waiting ones are moved, not
    // copied, into a list that need not grow.
    std::vector<PendingStart> list = std::move(startSpare_);
    // From here on, a Wake inside a Start adds to the fresh `pendingStart_` and not to the list
    // being walked, so that component starts in a later pass.
    list.swap(pendingStart_);
    // Those passed over are not seen to be removed either: once the list has doubled since
    // a pass that looked at all, all are looked at again and the removed ones dropped.
    if (list.size() > 2 * startsAfterCheck_ + 64) ++startChecks_;
    bool lookedAtAll = true;
    for (PendingStart& p : list) {
        // On an object found inactive, and none has become active since: still waiting,
        // without a look at the component.
        if (p.inactiveAt != 0 && p.inactiveAt == startChecks_ + 1) {
            // With `startChecks_` at 7 an inactive entry is stamped 8 and passed over while the
            // count stays 7. A bump to 8 makes the comparison 8 against 9, and the component is
            // looked at again.
            pendingStart_.push_back(std::move(p));
            lookedAtAll = false;
            continue;
        }
        Component* c = p.component.get();
        if (!c || c->dead_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            // Starts when it is enabled and active.
            p.inactiveAt = c->gameObject && !c->gameObject->activeInHierarchy() ? startChecks_ + 1 : 0;
            // A stamp of 0, as for a disabled component on an active object, brings the entry back
            // to the full check in the next pass.
            pendingStart_.push_back(std::move(p));
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    if (lookedAtAll) startsAfterCheck_ = pendingStart_.size();
    list.clear();
    startSpare_ = std::move(list);
}

// The lists hold plain pointers, so FlushDestroyed has to take dead components out before their
// objects are freed.
void Scene::Track(Component* c) {
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdates_.push_back(c);
    if (c->hooks_ & Component::kUpdate) updates_.push_back(c);
    if (c->hooks_ & Component::kLateUpdate) lateUpdates_.push_back(c);
}

void Scene::RunEach(std::vector<Component*>& list, void (Component::*hook)()) {
    // Components added during the pass wait for the next one; removals wait for the flush.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->dead_ && c->started_ && c->enabled && c->gameObject->activeInHierarchy())
            (c->*hook)();
    }
}

void Scene::RunFixedUpdate() { RunEach(fixedUpdates_, &Component::FixedUpdate); }

void Scene::RunUpdate() { RunEach(updates_, &Component::Update); }

void Scene::RunLateUpdate() { RunEach(lateUpdates_, &Component::LateUpdate); }

void Scene::FlushDestroyed() {
    // OnDestroy may remove further objects; repeat until nothing is pending.
    for (int round = 0; destroyQueued_ && round < 64; ++round) {
        // Whatever was parented under a removed object since it was marked goes with it.
        for (size_t i = 0; i < objects_.size(); ++i)
            if (objects_[i]->destroyPending_) MarkDestroy(objects_[i].get());
        destroyQueued_ = false;
        std::vector<GameObject*> doomed;
        for (const auto& o : objects_)
            if (o->destroyPending_) doomed.push_back(o.get());
        uint8_t hooks = 0;  // the lists that lose members
        for (GameObject* o : doomed)
            for (auto& c : o->components_) {
                if (c->dead_) continue;
                // The whole batch gets its OnDestroy before the first object is freed, so a hook
                // can still reach the others. A component that was never awoken is only marked
                // dead.
                if (c->awoken_) c->OnDestroy();
                c->dead_ = true;
                hooks |= c->hooks_;
                // The map is keyed by address, so an entry must not outlast its component. Calls
                // still in the queue are discarded when they come up.
                invokes_.erase(c.get());
            }
        const auto dead = [](const Component* c) { return c->dead_; };
        if (hooks & Component::kFixedUpdate) std::erase_if(fixedUpdates_, dead);
        if (hooks & Component::kUpdate) std::erase_if(updates_, dead);
        if (hooks & Component::kLateUpdate) std::erase_if(lateUpdates_, dead);
        for (GameObject* o : doomed) {
            if (Transform* p = o->transform.parent_) {
                std::erase(p->children_, &o->transform);
                p->BumpSubtree();
                o->transform.parent_ = nullptr;
            }
        }
        // Newest first, so that children built after their parents go before them.
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
            if ((*it)->destroyPending_) it->reset();
        std::erase_if(objects_, [](const auto& o) { return !o; });
    }
}

GameObject* Scene::TouchWorld(Vec2 point) {
    GameObject* best = nullptr;
    for (Collider2D* col : physics_->OverlapPointAll(point)) {
        GameObject* o = col->gameObject;
        if (!best) {
            best = o;
            continue;
        }
        const float z = o->transform.position().z, bz = best->transform.position().z;
        // Nearer the camera (smaller z) wins; among equals the newest object.
        if (z < bz || (z == bz && o->id() > best->id())) best = o;
    }
    if (!best) return nullptr;
    // A handler may remove the object or add components, so the walk uses a copy of the list and
    // tests `keep` before touching each pointer. If the object is gone afterwards, the result is
    // null.
    Weak<GameObject> keep(best);
    std::vector<Component*> comps;
    for (auto& c : best->components_) comps.push_back(c.get());
    for (Component* c : comps)
        if (keep && !c->dead_ && c->isActiveAndEnabled()) c->OnMouseDown();
    return keep.get();
}

}  // namespace grim
