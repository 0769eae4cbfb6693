#pragma once

namespace grim {

class Scene;

// The battle scenes "Prueba" (normal) and "Hard": the director, the eight maps, and what
// the other parts of the game contribute (avatar, camera, battle screen, templates).
void RegisterBattleScenes();
void BuildBattleScene(Scene& scene, bool hardMode);

}  // namespace grim
