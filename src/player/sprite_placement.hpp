#pragma once

#include "platform/math.hpp"

namespace grim {

class Sprite;
class SpriteRenderer;

// Puts a sprite on a renderer so that the art's pivot (a hand, a shoulder), not the
// picture's centre, sits on the renderer's parent: the renderer's own object is shifted
// by the pivot's offset. The pivot is read from the art's index by the sprite's name.
class SpritePlacement {
public:
    static void Show(SpriteRenderer* r, const Sprite* s);
    // The pivot of a sprite, 0..1 from the bottom-left corner.
    static Vec2 PivotOf(const Sprite* s);
};

}  // namespace grim
