#pragma once

#include <array>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class UiImage;

// The menu's character preview: eight images that show the current character's parts.
class PlayerCanvas : public Component {
  public:
    // Head, eyes, torso, both legs, back arm, front arm, hair.
    static constexpr std::array<int, 8> kPartSprites{0, 1, 3, 2, 2, 4, 5, 6};
    std::array<Weak<UiImage>, 8> parts;

    // parts = the catalogue's current character set, in the part order above.
    void ChangePlayer();
};

}  // namespace grim
