#include "player/sprite_placement.hpp"

#include <cctype>
#include <string>

#include "catalogue/character_rig.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace grim {

Vec2 SpritePlacement::PivotOf(const Sprite* s) {
    if (!s) return {0.5f, 0.5f};
    // Names are "Folder/Sub/07_name": the folder and the index the file name starts with.
    const std::string& n = s->name;
    const size_t slash = n.rfind('/');
    if (slash == std::string::npos) return {0.5f, 0.5f};
    int index = 0;
    size_t i = slash + 1;
    if (i >= n.size() || !std::isdigit(static_cast<unsigned char>(n[i]))) return {0.5f, 0.5f};
    for (; i < n.size() && std::isdigit(static_cast<unsigned char>(n[i])); ++i)
        index = index * 10 + (n[i] - '0');
    return CharacterRig::Pivot(std::string_view(n).substr(0, slash), index);
}

void SpritePlacement::Show(SpriteRenderer* r, const Sprite* s) {
    if (!r) return;
    r->sprite = s;
    // The sprite carries the art's pivot and the renderer draws around it, so the
    // renderer's object sits right on the joint.
    Vec3& at = r->gameObject->transform.localPosition;
    at = {0, 0, at.z};
}

}  // namespace grim
