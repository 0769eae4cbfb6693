// The four totems ("Totem", by totem number) and the stand a totem is placed on
// ("Props/TotemStand"), and the mark of an empty defence place ("Props/ShopSpot"). Totems face
// the viewer; the pivot is the middle of the base.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class TotemArt {
  public:
    static constexpr int kTotems = 4;
    static constexpr int kWidth = 140, kHeight = 270;
    void Generate(AssetCatalogue& catalogue) const;
    // Totem `number` (0 .. kTotems - 1) drawn into `doc` at 0,0, kWidth x kHeight pixels.
    static void Draw(SvgDocument& doc, int number);
};

}  // namespace grim::art
