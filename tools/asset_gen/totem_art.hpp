// The four totems ("Totem", by totem number) and the stand a totem is placed on
// ("Props/TotemStand"), and the mark of an empty defence place ("Props/ShopSpot"). Totems face
// the viewer; the pivot is the middle of the base.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class TotemArt {
  public:
    static constexpr int kTotems = 4;
    void Generate(AssetCatalogue& catalogue) const;
};

}  // namespace grim::art
