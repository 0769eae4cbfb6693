#pragma once

#include "platform/core/component.hpp"

namespace grim {

// Marks the battle's pause menu. It has no behaviour of its own: the director's Pause and
// Resume show and hide the object that carries it.
class Pause : public Component {};

}  // namespace grim
