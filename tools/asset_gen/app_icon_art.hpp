// The game's icon for desktop menus: the first totem standing on its hill before a dusk sky,
// on a rounded tile. Square, so that it can be rasterised at any of the usual icon sizes.
// It is not part of the game's resource tree; the install ships it.
#pragma once

#include "svg_document.hpp"

namespace grim::art {

class AppIconArt {
  public:
    static constexpr int kSize = 256;
    static SvgDocument Draw();
};

}  // namespace grim::art
