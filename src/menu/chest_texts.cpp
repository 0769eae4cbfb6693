/*
 * Keeps the chest screen's wording as pairs of English and Spanish and builds the composed titles
 * and odds labels from it. Get takes the Spanish entry for language 1 and the English one for any
 * other number. The arrays are read by index, so their order is tied to the numbering of chest
 * kinds, tiers and families in ChestTables.
 */
#include "menu/chest_texts.hpp"

#include <cmath>
#include <cstdio>

#include "menu/chest_tables.hpp"
#include "menu/menu_texts.hpp"
#include "player/shooting.hpp"

namespace grim {

const std::array<ChestTexts::Pair, 3> ChestTexts::chestNames{{
    {"Normal Chest", "Cofre Normal"},
    {"Rare Chest", "Cofre Raro"},
    {"Epic Chest", "Cofre Épico"},
}};
const ChestTexts::Pair ChestTexts::done{"Done", "Hecho"};
const ChestTexts::Pair ChestTexts::equip{"Equip", "Equipar"};
const ChestTexts::Pair ChestTexts::skip{"Skip", "Saltar"};
const ChestTexts::Pair ChestTexts::tapHint{"Tap the chest!", "¡Toca el cofre!"};
const ChestTexts::Pair ChestTexts::duplicated{"Duplicated!", "¡Repetido!"};
const ChestTexts::Pair ChestTexts::odds{"Odds", "Probabilidades"};
// Both versions end in a space so that a chest name can follow directly.
const ChestTexts::Pair ChestTexts::oddsTitle{"Odds of the ", "Probabilidades del "};
const ChestTexts::Pair ChestTexts::tiersTitle{"Prize", "Premio"};
const ChestTexts::Pair ChestTexts::familiesTitle{"Reward", "Recompensa"};
const ChestTexts::Pair ChestTexts::oddsNote{"A reward you own already becomes coins or gems.",
                                            "Una recompensa que ya tienes se convierte en monedas o gemas."};

const std::array<ChestTexts::Pair, 3> ChestTexts::tiers{{
    {"Poor", "Pobre"},
    {"Regular", "Regular"},
    {"Good", "Bueno"},
}};

// Must follow the order of ChestTables::Family. The camouflage labels name the ends of
// kCammoRange, so they change with it: 2..8 runs from Red to Pixel in kCammoNames.
const std::array<ChestTexts::Pair, 10> ChestTexts::families{{
    {"Coins", "Monedas"},
    {"Camouflage (Red to Pixel)", "Camuflaje (Red a Pixel)"},
    {"Camouflage (Snow to Electric)", "Camuflaje (Snow a Electric)"},
    {"Camouflage (Ocean to Evil)", "Camuflaje (Ocean a Evil)"},
    {"Camouflage (Grafitti to Diamond)", "Camuflaje (Grafitti a Diamond)"},
    {"Character", "Personaje"},
    {"Player upgrade", "Mejora de jugador"},
    {"Totem upgrade", "Mejora de totem"},
    {"Gun attachment", "Mejora de arma"},
    {"Tower attachment", "Mejora de torre"},
}};

namespace {
// Indexed by camouflage number. Numbers start at 1, so entry 0 is only a filler and CammoName
// refuses it.
constexpr std::array<const char*, 24> kCammoNames{
    "",      "Dark",     "Red",    "Green",    "White",  "Forest", "Snow",    "Desert",
    "Pixel", "Lava",     "Ocean",  "Night",    "Electric", "Fire", "Ice",     "Dragon",
    "Grafitti", "Galaxy", "Evil",  "Zombie",   "Jupiter", "Silver", "Gold",   "Diamond"};

}  // namespace

std::string ChestTexts::GunName(int w) {
    // The range is tested before the lookup, so an invalid weapon gives an empty name and a title
    // built from it shows empty brackets.
    return w >= 0 && w < Shooting::kWeapons ? Shooting::Info(w).name : "";
}

std::string ChestTexts::CammoName(int a) {
    return a >= 1 && a < static_cast<int>(kCammoNames.size()) ? kCammoNames[static_cast<size_t>(a)] : "";
}

std::string ChestTexts::CammoTitle(int a, int w) {
    return CammoName(a) + " cammo\n(" + GunName(w) + ")";
}

std::string ChestTexts::GunAttachmentTitle(int w, int idiom) {
    return std::string(idiom == 1 ? "Mejora de arma \n(" : "Gun attachment \n(") + GunName(w) + ")";
}

std::string ChestTexts::TowerAttachmentTitle(int t, int idiom) {
    return std::string(idiom == 1 ? "Mejora de torre  \n(" : "Tower attachment \n(") +
           MenuTexts::TowerName(t, idiom) + ")";
}

std::string ChestTexts::FamilyName(int family, int kind, int idiom) {
    if (family < 0 || family >= static_cast<int>(families.size())) return {};
    // Tested before the general label, because only the epic chest's coin prizes can be gems.
    if (family == ChestTables::kCoins && kind == ChestTables::kEpic)
        return idiom == 1 ? "Monedas o gemas" : "Coins or gems";
    return Get(families[static_cast<size_t>(family)], idiom);
}

std::string ChestTexts::Percent(double p) {
    char buf[32];
    // Rounds to hundredths of a percent before printing: 0.47727 becomes 4772.7, then 4773, and
    // prints as 47.73%.
    std::snprintf(buf, sizeof buf, "%.2f%%", std::round(p * 10000) / 100);
    return buf;
}

}  // namespace grim
