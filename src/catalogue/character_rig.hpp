#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace grim {

// How the art puts a figure together, read from the art's catalogue index: where each
// part's pivot sits (world units, y up, from the feet) and its drawing order. The menu's
// previews are laid out with it; each sprite's own pivot comes with the sprite.
class CharacterRig {
  public:
    struct Part {
        std::string role;
        int sprite = -1;  // index into the character set (player rig), -1 when described
        Vec2 at;
        int order = 0;
    };
    // The parts of rig `name` ("player", "zombie") in drawing order; empty when unknown.
    static std::vector<Part> Parts(std::string_view name);
};

}  // namespace grim
