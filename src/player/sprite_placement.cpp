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

void SpritePlacement::Dress(const std::vector<SpriteRenderer*>& parts, SpriteRenderer* eyes,
                            SpriteRenderer* hair, const std::vector<const Sprite*>& set) {
    if (set.size() < 7) return;
    static constexpr int kSpriteOf[6] = {0, 3, 2, 2, 4, 5};
    for (size_t i = 0; i < parts.size() && i < 6; ++i)
        Show(parts[i], set[static_cast<size_t>(kSpriteOf[i])]);
    Show(eyes, set[1]);
    Show(hair, set[6]);
}

}  // namespace grim
