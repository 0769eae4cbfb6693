/*
 * Keeps templates in a map whose elements stay in place as it grows, so references from Get remain
 * valid, and registering a name again replaces the template behind them.
 */
#include "platform/core/templates.hpp"

#include <unordered_map>

namespace grim {

namespace {
std::unordered_map<std::string, Template>& Store() {
    static std::unordered_map<std::string, Template> s;
    return s;
}
}  // namespace

void Templates::Register(Template t) {
    // Copied first, since the move below may empty `t.name`.
    std::string name = t.name;
    Store()[name] = std::move(t);
}

const Template& Templates::Get(const std::string& name) {
    static std::unordered_map<std::string, Template> missing;
    auto it = Store().find(name);
    if (it != Store().end()) return it->second;
    auto& empty = missing[name];
    empty.name = name;
    return empty;
}

bool Templates::Has(const std::string& name) { return Store().count(name) != 0; }

}  // namespace grim
