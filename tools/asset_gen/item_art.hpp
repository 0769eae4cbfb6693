// Small battle things: "Items/Projectiles" (bullet, nail, rocket, shell casing, falling missile,
// turret bullet), "Effects" (blasts, spark, smoke, flame, shock wave, death burst, aura),
// "Items/Pickups" (coin, gem, heart, ammunition box, race target, gift) and "Items/Chests"
// (normal, rare, epic; each closed then open, the order the chest screen indexes them in).
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class ItemArt {
  public:
    void Generate(AssetCatalogue& catalogue) const;
};

}  // namespace grim::art
