#pragma once

#include "platform/core/math.hpp"

namespace grim {

class GameObject;
class Scene;
class Sprite;

// The defence templates ("Fence", "Spikes", "Tower", "Mine", "MissileTower"), their
// projectiles ("TowerBullet", "TowerRocket"), effects ("TowerSmoke", "TowerHit0".."TowerHit3"),
// and the battle contribution that hands the director its defence templates.
//
// Each defence is created at its shop spot (one unit of height above the ground, the spot's
// centre 0.6 above it) and then moves by its own placement step; the templates lay their
// parts out so that they stand on the ground after that step.
class DefenceTemplates {
public:
    static void Register();

    static GameObject* BuildFence(Scene& s);
    static GameObject* BuildSpikes(Scene& s);
    static GameObject* BuildTower(Scene& s);
    static GameObject* BuildMine(Scene& s);
    static GameObject* BuildMissileTower(Scene& s);
    static GameObject* BuildTowerBullet(Scene& s);
    static GameObject* BuildTowerRocket(Scene& s);
    static GameObject* BuildSmoke(Scene& s);

    // Where a defence's root stands above the ground once placed, by kind of root.
    static constexpr float kSpotHeight = 0.6f;  // a shop spot's centre above the ground
    // Range of the turrets' and the missile tower's range boxes, in world units.
    static constexpr float kTowerRange = 10;
    static constexpr float kMissileRange = 16;

    // Puts a sprite's art pivot (pixels from its top-left corner) on `at` in the parent's
    // space, whatever pivot the loaded sprite carries.
    static void Pin(GameObject* o, const Sprite* s, Vec2 at, Vec2 artPivotPx);
};

}  // namespace grim
