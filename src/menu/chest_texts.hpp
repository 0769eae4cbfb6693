#pragma once

#include <array>
#include <string>

namespace grim {

// The chest screen's texts in English (language 0) and Spanish (1): its buttons and hints,
// the names its reward titles are built from, and the odds panel's labels.
class ChestTexts {
  public:
    using Pair = std::array<const char*, 2>;

    // Chest kinds 0 normal, 1 rare, 2 epic.
    static const std::array<Pair, 3> chestNames;
    static const Pair done, equip, skip, tapHint, duplicated, odds, oddsTitle, tiersTitle,
        familiesTitle, oddsNote;
    // Prize tiers: poor, regular, good.
    static const std::array<Pair, 3> tiers;
    // The reward families in ChestTables' order (coins, four camouflage families, ...).
    static const std::array<Pair, 10> families;

    static const char* Get(const Pair& p, int idiom) { return p[idiom == 1 ? 1 : 0]; }

    // Names in the reward titles; outside their tables the empty text.
    static std::string GunName(int w);
    static std::string CammoName(int a);
    // The titles: "<cammo> cammo\n(<weapon>)", "Gun attachment \n(<weapon>)",
    // "Tower attachment \n(<defence>)".
    static std::string CammoTitle(int a, int w);
    static std::string GunAttachmentTitle(int w, int idiom);
    static std::string TowerAttachmentTitle(int t, int idiom);
    // The odds panel's line for a family of a chest kind: the coin family of the epic chest
    // also pays gems.
    static std::string FamilyName(int family, int kind, int idiom);
    // A chance 0..1 as a percentage with two decimals: "47.73%".
    static std::string Percent(double p);
};

}  // namespace grim
