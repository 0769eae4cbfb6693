#pragma once

#include "platform/core/math.hpp"

namespace grim {

class Sprite;
class SpriteRenderer;

// Puts a sprite on a renderer so that the art's pivot (a hand, a shoulder), not the
// picture's centre, sits on the renderer's parent. Sprites carry their pivot from the
// art's index (Resources reads it), so the renderer's object goes right onto the joint.
class SpritePlacement {
  public:
    static void Show(SpriteRenderer* r, const Sprite* s);
};

}  // namespace grim
