/*
 * Empty bodies: calls return at once and leave the objects passed untouched.
 */
#include "defences/defence_look.hpp"

namespace grim {

void DefenceLook::LaunchRocket(GameObject*, int, int, float, int) {}
void DefenceLook::Blast(GameObject*, int, int, int) {}
void DefenceLook::BlastFire(GameObject*, float, float) {}

}  // namespace grim
