#pragma once

#include <functional>

namespace grim {

class Scene;
class GameController;

// A part of the game that adds its objects to every battle scene after the director and
// the maps exist (in registration order). The zombies, the avatar, the defences and the
// battle's screens register theirs; the battle scene builder runs them all.
using BattleContribution = std::function<void(Scene&, GameController&)>;
void AddBattleContribution(BattleContribution fn);
void RunBattleContributions(Scene& scene, GameController& director);

}  // namespace grim
