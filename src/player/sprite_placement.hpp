#pragma once

#include <vector>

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
    // Dresses a figure in a character's set (7 sprites: head, eyes, leg, torso, back arm,
    // front arm, hair): parts 0..5 (head, torso, back leg, front leg, back arm, front arm)
    // take sprites 0, 3, 2, 2, 4, 5, the eyes 1 and the hair 6. A shorter set dresses nothing.
    static void Dress(const std::vector<SpriteRenderer*>& parts, SpriteRenderer* eyes,
                      SpriteRenderer* hair, const std::vector<const Sprite*>& set);
};

}  // namespace grim
