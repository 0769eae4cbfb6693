// Zombies in three colour themes (green, yellow, blue), drawn as separate parts that the
// game's dressing puts together: "Zombies/ZombieHeads", "ZombieHeads2", "ZombieHeads3" (nine
// heads each, without face), "Zombies/Zombies<theme>-<set>" (twelve outfits per theme, each
// 0..2 torso, 3..6 arm, 7 leg, 8 the rarer torn leg), "Zombies/ZombieBoss<theme>" (the boss
// face), plus the template parts every zombie shares: "Zombies/ZombieEyes" (4),
// "Zombies/ZombieMouths" (9) and "Zombies/BossParts". Zombies face left.
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class ZombieArt {
  public:
    static constexpr int kThemes = 3;
    static constexpr int kHeads = 9;
    static constexpr int kBodySets = 12;
    static constexpr int kBodyParts = 9;

    void Generate(AssetCatalogue& catalogue) const;
    static nlohmann::ordered_json Rig();
};

}  // namespace grim::art
