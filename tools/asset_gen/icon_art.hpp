// Square icons (128 px) on coloured tiles: "Icons/Abilities" (0..6, then 7 "no ability"),
// "Icons/WeaponAttachments" (8, then the Bazooka's and the Nailgun's alternatives), "Icons/TowerAttachments" (8), "Icons/PlayerUpgrades" (the
// screen's upgrade pictures: 0 the empty/locked picture, 1..6 the first six kinds, 7 start
// weapon, 8..10 ice, fire and poison bullets, 11 second weapon), "Icons/PlayerUpgradeKinds"
// (one per upgrade kind 0..27, weapon kinds with their weapon), "Icons/TotemUpgrades" (8) and
// "Icons/Defences" (one per defence kind 0..7). No text: the screens write the names.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class IconArt {
  public:
    void Generate(AssetCatalogue& catalogue) const;
};

}  // namespace grim::art
