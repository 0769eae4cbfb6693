#include "player/sprite_placement.hpp"

#include "platform/core/game_object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace grim {

void SpritePlacement::Show(SpriteRenderer* r, const Sprite* s) {
    if (!r) return;
    r->sprite = s;
    // The sprite carries the art's pivot and the renderer draws around it, so the
    // renderer's object sits right on the joint.
    Vec3& at = r->gameObject->transform.localPosition;
    at = {0, 0, at.z};
}

}  // namespace grim
