/*
 * Keeps one set of director callbacks and forwards calls to them only while the director's life
 * token is valid, so a destroyed director is never called even without Detach.
 */
#include "progress/battle_hooks.hpp"

#include <utility>

namespace grim {
namespace {
struct Hooks {
    std::weak_ptr<const void> director;
    BattleHooks::SetLevelUpFn setLevelUp;
    BattleHooks::TutoFn tuto;
};
// Built on first use, so it is ready however early Attach is called.
Hooks& Current() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

void BattleHooks::Attach(std::weak_ptr<const void> director, SetLevelUpFn setLevelUp, TutoFn tuto) {
    Current() = Hooks{std::move(director), std::move(setLevelUp), std::move(tuto)};
}

void BattleHooks::Detach() {
    Current() = Hooks{};
}

bool BattleHooks::DirectorExists() {
    const Hooks& h = Current();
    // A token that never pointed anywhere also reads as expired.
    return !h.director.expired();
}

void BattleHooks::SetLevelUp(int type, int type2) {
    // An empty callback is skipped, since calling it would throw.
    if (DirectorExists() && Current().setLevelUp) Current().setLevelUp(type, type2);
}

bool BattleHooks::Tutorial() {
    return DirectorExists() && Current().tuto && Current().tuto();
}

}  // namespace grim
