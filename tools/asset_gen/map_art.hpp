// Backgrounds for the eight maps, "Maps/Map1" ... "Maps/Map8", five layers each: 0 sky,
// 1 far silhouettes, 2 near scenery, 3 ground strip, 4 floating platform. Far, near and ground
// layers tile horizontally (their left and right edges meet); they are drawn bottom-anchored.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class MapArt {
  public:
    static constexpr int kMaps = 8;
    void Generate(AssetCatalogue& catalogue) const;
};

}  // namespace grim::art
