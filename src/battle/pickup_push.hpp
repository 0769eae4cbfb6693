#pragma once

namespace grim {

class Component;
class Rigidbody2D;

// What a pick-up does before its first frame: one push out of the zombie, (10 a, b) with
// a in -30..29 and b in 500..649, and its removal scheduled after 10 s.
void LaunchPickup(Component& self, Rigidbody2D* rig);

}  // namespace grim
