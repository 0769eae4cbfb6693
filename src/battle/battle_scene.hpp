#pragma once

#include <functional>

namespace grim {

class Scene;
class GameController;

// The battle scenes "Prueba" (normal) and "Hard": the director, the eight maps, and what
// the other parts of the game contribute (avatar, camera, battle screen, templates).
void RegisterBattleScenes();
void BuildBattleScene(Scene& scene, bool hardMode);

// A part of the game that adds its objects to every battle scene after the director and
// the maps exist (in registration order).
using BattleContribution = std::function<void(Scene&, GameController&)>;
void AddBattleContribution(BattleContribution fn);

}  // namespace grim
