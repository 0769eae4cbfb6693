#pragma once

#include <memory>
#include <string>

#include "platform/core/math.hpp"

namespace grim {

class AnimatorController;
class Boss;
class GameObject;
class Scene;
class Sprite;
class ZombieBase;

// How zombies look and move: the body parts under a "Body" holder (each a loose part with
// its capsule, switched on when the zombie falls apart), the eyes and mouth on the head,
// and the animations behind the attack and hit triggers. Parts sit where the art's zombie
// rig puts them; each sprite hangs from its pivot (hip, shoulder, neck), as the art gives it.
class ZombieLook {
  public:
    // The parts of an ordinary figure, scaled by `k`, under `root`.
    static void BuildFigure(Scene& s, GameObject* root, ZombieBase& z, float k);
    // The jumping boss's own body with the boss face as its mouth.
    static void BuildJumper(Scene& s, GameObject* root, Boss& b);
    // The spawning boss's stomach on its torso; the heavy boss's shield picture.
    static void AddStomach(Scene& s, Boss& b);
    static void DressShield(Scene& s, GameObject* shield, Boss& b);
    // Walk and attack (the hand's collider is on only while the arm comes down), with
    // `attack` / `stop` as the trigger names; and the flinch of "Hit".
    static std::shared_ptr<const AnimatorController> Moves(const std::string& attack,
                                                           const std::string& stop);
    static std::shared_ptr<const AnimatorController> JumperMoves();
    static std::shared_ptr<const AnimatorController> Flinch();
    // Where a sprite's centre lies from its pivot, in world units at scale 1.
    static Vec2 CentreFromPivot(const Sprite* s);
};

}  // namespace grim
