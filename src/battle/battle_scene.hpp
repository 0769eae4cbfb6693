#pragma once

namespace grim {

class FollowCamera;
class Scene;

// The battle scenes "Prueba" (normal) and "Hard": the director, the eight maps, and what
// the other parts of the game contribute (avatar, camera, battle screen, templates).
void RegisterBattleScenes();
void BuildBattleScene(Scene& scene, bool hardMode);
// The camera and the follow camera (lens 6, a little above its target, with its noise and
// the camera control CMCamera) that battles and races share; the caller sets the limits.
FollowCamera* BuildFollowView(Scene& scene);

}  // namespace grim
