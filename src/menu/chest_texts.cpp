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
constexpr std::array<const char*, 24> kCammoNames{
    "",      "Dark",     "Red",    "Green",    "White",  "Forest", "Snow",    "Desert",
    "Pixel", "Lava",     "Ocean",  "Night",    "Electric", "Fire", "Ice",     "Dragon",
    "Grafitti", "Galaxy", "Evil",  "Zombie",   "Jupiter", "Silver", "Gold",   "Diamond"};

// Weapon attachments 0..7, then the Bazooka's 4 and 6 and the Nailgun's 4.
constexpr std::array<ChestTexts::Pair, 11> kGunAttachments{{
    {"Damage", "Daño"},
    {"Accuracy", "Precision"},
    {"Ratio", "Ratio"},
    {"Rload Speed", "Vel. Recarga"},
    {"Bullet Life", "Vida Bala"},
    {"Melee", "Daño Golpe"},
    {"Clip", "Cargador"},
    {"Reserve", "Reserva"},
    {"Blast Size", "Tam. Explosion"},
    {"Burning", "Cohete de Fuego"},
    {"Nail duration", "Duracion del clavo"},
}};
// Tower attachments 0 and 1; 2..7 are named as on the level-up cards.
constexpr std::array<ChestTexts::Pair, 2> kTowerAttachments{{
    {"More life", "Mas vida"},
    {"More damage", "Mas daño"},
}};
constexpr int kBazooka = 7;
constexpr int kNailgun = 9;
}  // namespace

std::string ChestTexts::GunName(int w) {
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

std::string ChestTexts::GunAttachmentName(int w, int p, int idiom) {
    if (p < 0 || p > 7) return {};
    int i = p;
    if (w == kBazooka && p == 4) i = 8;
    if (w == kBazooka && p == 6) i = 9;
    if (w == kNailgun && p == 4) i = 10;
    return Get(kGunAttachments[static_cast<size_t>(i)], idiom);
}

std::string ChestTexts::TowerAttachmentName(int p, int idiom) {
    if (p >= 0 && p < 2) return Get(kTowerAttachments[static_cast<size_t>(p)], idiom);
    if (p >= 2 && p <= 7) return Get(MenuTexts::towerAttachments[static_cast<size_t>(p - 2)], idiom);
    return {};
}

std::string ChestTexts::FamilyName(int family, int kind, int idiom) {
    if (family < 0 || family >= static_cast<int>(families.size())) return {};
    if (family == ChestTables::kCoins && kind == ChestTables::kEpic)
        return idiom == 1 ? "Monedas o gemas" : "Coins or gems";
    return Get(families[static_cast<size_t>(family)], idiom);
}

std::string ChestTexts::Percent(double p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", std::round(p * 10000) / 100);
    return buf;
}

}  // namespace grim
