#pragma once

#include "platform/math.hpp"

namespace grim {

class GameObject;
class Sprite;

// Waiting for the rocket and blast components.
class DefenceLook {
public:
    static void LaunchRocket(GameObject* rocket, int damage, int level, float direction, int type);
    static void Blast(GameObject* blast, int damage, int level, int type);
    static void BlastFire(GameObject* blast, float duration, float timeBtw);
};

}  // namespace grim
