#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace grim {

// A picture as drawing data: which file, how big, how many pixels make one world unit.
// It holds no backend handle; the drawing backend keeps its textures by `id`. Sprites are
// made by Resources and live for the whole run, so game code may keep `const Sprite*`.
class Sprite {
public:
    int id = -1;
    std::string name;  // resource path as asked for, e.g. "Guns/Uzi/00_standard"
    std::string file;  // resolved file on disk
    Vec2 pixelSize;    // native size in pixels
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner

    // Size in world units at scale 1.
    Vec2 worldSize() const { return pixelSize / pixelsPerUnit; }
    bool isSvg() const;
};

}  // namespace grim
