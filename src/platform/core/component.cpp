/*
 * Implements calls by name on a component, at once or after a delay, and its shortcuts to the
 * object and scene. Invoke and InvokeRepeating check the name against the class's Invokables table
 * before the scene schedules anything. The scene keeps the pending entries per component in
 * invokes_, which the cancel and query methods use directly. Without a gameObject nothing is
 * scheduled and the queries answer false, while scene, tag and CompareTag need an attached
 * component.
 */
#include "platform/core/component.hpp"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/log.hpp"

namespace grim {

Component::~Component() = default;

const InvokeTable& Component::Invokables() const {
    static const InvokeTable empty;
    return empty;
}

// The class name as written in the source ("grim::Enemy" -> "Enemy"), for log lines.
static std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with free. If it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    if (name.rfind("grim::", 0) == 0) name.erase(0, 6);
    return name;
}

bool Component::CheckName(std::string_view name) const {
    if (Invokables().Find(name)) return true;
    Log::Write("Error: invoke of unregistered operation \"" + std::string(name) + "\" on " +
               ClassName(typeid(*this)) + " of \"" +
               (gameObject ? gameObject->name : std::string("?")) + "\"");
    if (kStrictInvokes) std::abort();
    return false;
}

// Delays become whole microseconds, rounded to the nearest: 0.25 s gives 250000.
static int64_t ToUs(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

void Component::Invoke(std::string_view name, float delay) {
    if (!CheckName(name) || !gameObject) return;
    // InvokeRepeating passes at least 1 as the last argument, so -1 cannot be mistaken for a
    // period.
    scene().Schedule(this, name, ToUs(delay), -1);
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    if (!CheckName(name) || !gameObject) return;
    // A rate of zero would never let the game move on; run it once per frame at most.
    scene().Schedule(this, name, ToUs(delay), std::max<int64_t>(ToUs(rate), 1));
}

void Component::CancelInvoke() {
    if (!gameObject) return;
    scene().invokes_.erase(this);
}

void Component::CancelInvoke(std::string_view name) {
    if (!gameObject) return;
    auto it = scene().invokes_.find(this);
    if (it == scene().invokes_.end()) return;
    auto& v = it->second;
    std::erase_if(v, [&](const Scene::InvokeEntry& e) { return e.name == name; });
    // An emptied list has to go as well, because IsInvoking without a name only tests whether the
    // component has an entry in the map.
    if (v.empty()) scene().invokes_.erase(it);
}

bool Component::IsInvoking(std::string_view name) const {
    if (!gameObject) return false;
    auto it = scene().invokes_.find(this);
    if (it == scene().invokes_.end()) return false;
    for (const auto& e : it->second)
        if (e.name == name) return true;
    return false;
}

bool Component::IsInvoking() const {
    return gameObject && scene().invokes_.count(this) != 0;
}

// Looks at neither enabled nor the object's active state. An unknown name shows only in the
// result, without the log line or the abort of CheckName.
bool Component::CallByName(std::string_view name) {
    if (const auto* fn = Invokables().Find(name)) {
        (*fn)(this);
        return true;
    }
    return false;
}

bool Component::isActiveAndEnabled() const {
    return enabled && gameObject && gameObject->activeInHierarchy();
}

Scene& Component::scene() const { return gameObject->scene(); }

const std::string& Component::tag() const { return gameObject->tag; }

bool Component::CompareTag(std::string_view t) const { return gameObject->tag == t; }

void Component::RemoveOwnObject() { scene().Destroy(gameObject); }

}  // namespace grim
