/*
 * Keeps a list of callbacks and runs them in turn on a scene.
 */
#include "director/battle_contribution.hpp"

#include <vector>

namespace grim {

namespace {
// Built on first use, so registering during static initialisation works.
std::vector<BattleContribution>& Contributions() {
    static std::vector<BattleContribution> c;
    return c;
}
}  // namespace

void AddBattleContribution(BattleContribution fn) { Contributions().push_back(std::move(fn)); }

void RunBattleContributions(Scene& scene, GameController& director) {
    for (auto& c : Contributions()) c(scene, director);
}

}  // namespace grim
