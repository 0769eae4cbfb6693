/*
 * Tells vector pictures from others by the ending of the file name alone.
 */
#include "platform/render/sprite.hpp"

namespace grim {

bool Sprite::isSvg() const {
    return file.size() >= 4 && (file.ends_with(".svg") || file.ends_with(".SVG"));
}

}  // namespace grim
