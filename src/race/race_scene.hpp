#pragma once

#include <string>

namespace grim {

class GameObject;
class Scene;
struct Vec2;

// The race scene "Race0": the eight race courses (assets/races/raceN.json, each on its map's
// looks), the race avatar with the Clock, the view, the race screen (timer, countdown,
// targets left, sound and pause, the pause menu, the finish and time-out panels) and the
// on-screen controls (joystick, jump, swing).
void RegisterRaceScenes();
void BuildRaceScene(Scene& scene);

class RaceScene {
  public:
    // Every course has this many targets.
    static constexpr int kTargets = 10;
    static std::string PathOf(int mapNumber);
    // The race avatar standing at `feet`, dressed at its start.
    static GameObject* BuildAvatar(Scene& scene, Vec2 feet);
};

}  // namespace grim
