#pragma once

#include "platform/math.hpp"

namespace grim {

class GameObject;
class Sprite;

// How the defences show what they do: sprites, tints, animation triggers, sounds and the
// texts of the fix prompt, each on the object that carries the renderer, animator, sound
// player or text. An absent object or part is skipped.
class DefenceLook {
public:
    static void SetSprite(GameObject* o, const Sprite* s);
    static void Tint(GameObject* o, Color c);
    static void Trigger(GameObject* o, const char* trigger);
    static void SetAnimSpeed(GameObject* o, float speed);
    static void PlayShot(GameObject* o);
    static void SetPromptPrice(GameObject* fix, int price);
    static void SetPromptLabel(GameObject* fix, const char* label);
    static void LaunchRocket(GameObject* rocket, int damage, int level, float direction, int type);
    static void Blast(GameObject* blast, int damage, int level, int type);
    static void BlastFire(GameObject* blast, float duration, float timeBtw);
};

}  // namespace grim
