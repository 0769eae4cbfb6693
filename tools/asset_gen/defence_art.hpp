// Defences: "Defences/Fence" and "Defences/Spikes" (three designs, each intact then broken),
// "Defences/Turret" (body, damaged body, foot, camouflage overlay; light so the kind's tint
// shows), "Defences/TurretEmblems" (ice, fire, poison), "Defences/MissileTower" (launcher,
// upgraded launcher, base, camouflage overlay) and "Defences/Mine" (mine, overlay).
// Turrets face right, the missile tower faces left.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class DefenceArt {
  public:
    void Generate(AssetCatalogue& catalogue) const;
};

}  // namespace grim::art
