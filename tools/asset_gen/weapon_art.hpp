// The ten weapons, each drawn in all 24 camouflages: "Guns/Clock" ... "Guns/Nailgun", one
// sprite per camouflage in camouflage order ("Guns/Baz" two per camouflage: loaded, then
// without its rocket), and "Guns/Cammos", one swatch per camouflage. Weapons point right
// (+x); the pivot is the hand and the "muzzle" anchor is the shot point of each weapon.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class WeaponArt {
  public:
    static constexpr int kWeapons = 10;
    static const char* Folder(int weapon);  // "Guns/Clock" ...

    void Generate(AssetCatalogue& catalogue) const;
    // Draws weapon `weapon` (loaded, for the bazooka) fitted into a box of maxW x maxH centred
    // on `centre` of another picture: upgrade and level-up icons show the weapon.
    static void DrawInto(SvgDocument& doc, int weapon, Vec2 centre, double maxW, double maxH,
                         int camo = 0);
};

}  // namespace grim::art
