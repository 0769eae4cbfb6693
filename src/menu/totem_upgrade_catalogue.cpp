/*
 * Turns an upgrade kind, a level and a language into the title, description and level texts. The
 * methods are static and read one constant table, so there is no state and no order of calls to
 * keep. TotemCustom builds its texts from a table of its own, so a change here does not reach that
 * screen.
 */
#include "menu/totem_upgrade_catalogue.hpp"

#include <array>

namespace grim {

namespace {
struct Entry {
    std::array<const char*, 2> title;
    std::array<const char*, 2> before;  // the description up to the number
    std::array<const char*, 2> after;   // and after it
    int perLevel;                       // the number per level; 0: the share
};
// The row is the kind number that callers pass in, so the order must not change.
constexpr std::array<Entry, TotemUpgradeCatalogue::kKinds> kEntries{{
    {{"Plus Totem life", "Mas Vida Totem"}, {"Get ", "Ten "}, {"% more life in the Totem", "% mas vida de totem"}, 25},
    {{"Plus Money", "Mas Dinero"}, {"Get ", "Consigue "},
     {"% more game money and start with ", "% mas dinero de juego y empieza con "}, 0},
    {{"Plus time", "Mas Tiempo"}, {"Get ", "Ten "}, {" more seconds between waves", " mas segundos entre cada ronda"}, 4},
    {{"-Ammo Cost", "-Costo de Municion"}, {"Buy any ammo ", "Compra cualquier municion "}, {"% cheaper", "% mas barata"}, 15},
    {{"-Weapon Cost", "-Costo de arma"}, {"Buy any weapon ", "Compra cualquier arma "}, {"% cheaper", "% mas barata"}, 15},
    {{"-Upgrade Cost", "-Costo de mejora"}, {"Upgrade any weapon ", "Mejora cualquier arma "}, {"% cheaper", "% mas barata"}, 15},
    {{"Coins", "Monedas"}, {"Get ", "Consigue "}, {"% more coins", "% mas monedas"}, 0},
    {{"Recovering life", "Recuperar vida"}, {"Get ", "Ten "},
     {"% chances of recovering 5 lifes on each wave (Depends on your max life)",
      "% de probabilidades de recuperar vida en cada ronda"},
     15},
}};
// The row of Plus Money, the one description that ends in a second number.
constexpr int kPlusMoney = 1;
constexpr int kStartPointsPerLevel = 200;

size_t Lang(int idiom) {
    return idiom == 1 ? 1 : 0;
}
// Has to be checked before the cast to size_t, which would turn -1 into a huge index.
bool Valid(int k) {
    return k >= 0 && k < TotemUpgradeCatalogue::kKinds;
}
}  // namespace

// Gives 33 at level 1, 66 at level 2 and 100 from level 3 on, where plain multiplication would
// give 99.
int TotemUpgradeCatalogue::Share(int level) {
    return level >= kTopLevel ? 100 : level * 33;
}

std::string TotemUpgradeCatalogue::Title(int k, int idiom) {
    return Valid(k) ? kEntries[static_cast<size_t>(k)].title[Lang(idiom)] : "";
}

std::string TotemUpgradeCatalogue::Description(int k, int level, int idiom) {
    if (!Valid(k)) return {};
    const Entry& e = kEntries[static_cast<size_t>(k)];
    const size_t l = Lang(idiom);
    // Kind 2 at level 3 gives 3 * 4 = 12 seconds; Coins has a perLevel of 0 and gives 100.
    const int number = e.perLevel ? level * e.perLevel : Share(level);
    std::string s = std::string(e.before[l]) + std::to_string(number) + e.after[l];
    if (k == kPlusMoney) s += std::to_string(level * kStartPointsPerLevel);
    return s;
}

std::string TotemUpgradeCatalogue::LevelLine(int level, int idiom) {
    return (Lang(idiom) == 1 ? "Nivel " : "Level ") + std::to_string(level);
}

}  // namespace grim
