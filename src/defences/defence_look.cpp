#include "defences/defence_look.hpp"

namespace grim {

void DefenceLook::SetSprite(GameObject*, const Sprite*) {}
void DefenceLook::Tint(GameObject*, Color) {}
void DefenceLook::Trigger(GameObject*, const char*) {}
void DefenceLook::SetAnimSpeed(GameObject*, float) {}
void DefenceLook::PlayShot(GameObject*) {}
void DefenceLook::SetPromptPrice(GameObject*, int) {}
void DefenceLook::SetPromptLabel(GameObject*, const char*) {}
void DefenceLook::LaunchRocket(GameObject*, int, int, float, int) {}
void DefenceLook::Blast(GameObject*, int, int, int) {}
void DefenceLook::BlastFire(GameObject*, float, float) {}

}  // namespace grim
