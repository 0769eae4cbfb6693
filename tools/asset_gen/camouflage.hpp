// The 24 weapon camouflages (0 the standard finish). A camouflage paints a set of convex parts
// with one continuous pattern: the pattern is laid out over the whole picture and clipped to
// each part, since the game's SVG loader cannot clip.
#pragma once

#include <string>
#include <vector>

#include "painter.hpp"

namespace grim::art {

struct CamoPart {
    Polygon shape;   // convex
    Color standard;  // the part's colour in the standard finish
};

class Camouflage {
  public:
    static constexpr int kCount = 24;
    static const char* Name(int camo);

    // Paints `parts` (fill and pattern, no outline) in camouflage `camo` over the box
    // `area` (x, y, w, h); `scale` sizes the pattern's features (1 = about 10 px blobs).
    static void Paint(Painter& painter, int camo, const std::vector<CamoPart>& parts,
                      const Polygon& area, double scale, const std::string& seed);
};

}  // namespace grim::art
