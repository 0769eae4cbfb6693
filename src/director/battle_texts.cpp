/*
 * Turns a language number, and for some texts an index, into what the battle screen shows, and
 * holds the icon placements beside them. Language 1 selects Spanish and any other value English.
 * The functions keep no state; indexed lookups with a range check return an empty string outside
 * it, except that an unknown camouflage falls back to 0.
 */
#include "director/battle_texts.hpp"

#include "catalogue/sm.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
const char* Pick(int lang, const char* en, const char* es) { return lang == 1 ? es : en; }

// Rows are the steps 0 to 6 and columns the languages, English first; Tutorial's range check must
// follow the row count.
constexpr const char* kTutorial[7][2] = {
    {"This is your totem, here, you can buy guns and upgrade them.\nAlso you can buy ammo.",
     "Este es tu totem, aqui puedes comprar armas y mejorarlas. Ademas comprar municion"},
    {"Lets buy one,\nand upgrade it", "Vamos a comprar una\ny mejorarla"},
    {"This is your weapon level and its the max level you can upgrade it in game",
     "Este es el nivel de tu arma y es el maximo nivel que puedes mejorarla durante el juego"},
    {"Here, you can change your weapon", "Aqui, puedes cambiar tu arma"},
    {"Now, lets prepare some defenses", "Ahora, vamos a preparar unas defensas"},
    {"Good, now jump and buy a fire torret ", "Bien, ahora, salta y compra una torreta de fuego"},
    {"You are ready now, good luck", "Estas listo ahora, buena suerte"},
};

// The row is the defence's kind, so the order matters: 2 is "NormalTower" and 7 "MisileTower".
// TowerBullet's kinds 0 to 3 plus 2 land on the four turret rows 2 to 5.
constexpr const char* kTowerNames[8][2] = {
    {"Fence", "Valla"},           {"Spikes", "Púas"},           {"NormalTower", "Torre"},
    {"IceTower", "TorreHielo"},   {"FireTower", "TorreFuego"},  {"PoisonTower", "TorreVeneno"},
    {"Mine", "Mina"},             {"MisileTower", "TorreMisiles"}};
}  // namespace

int BattleTexts::Language() {
    const DataController* d = DataController::instance.get();
    return d ? d->idiom : 0;
}

std::string BattleTexts::Today(int l) { return Pick(l, "Today: ", "Hoy: "); }
std::string BattleTexts::WaveScore(int l) { return Pick(l, "Wave: ", "Ronda: "); }
std::string BattleTexts::GunLevelUp(int l) { return Pick(l, "Gun Level Up!", "Level Up Arma!"); }
std::string BattleTexts::TowerLevelUp(int l) {
    return Pick(l, "Tower Level Up!", "Level Up Torre!");
}
std::string BattleTexts::Restart(int l) { return Pick(l, "Restart", "Reiniciar"); }
std::string BattleTexts::Resume(int l) { return Pick(l, "Resume", "Resumir"); }
std::string BattleTexts::GoodJob(int l) { return Pick(l, "Good Job!", "Bien hecho!"); }
std::string BattleTexts::ContinueQ(int l) { return Pick(l, "Continue?", "Continuar?"); }
std::string BattleTexts::NewBest(int l) { return Pick(l, "New Best", "Nuevo Record"); }
std::string BattleTexts::GameOverTitle(int l) { return Pick(l, "Game Over", "Fin de la partida"); }
std::string BattleTexts::Figure(int l, int which) {
    static constexpr const char* kFigures[4][2] = {
        {"Best wave", "Mejor ronda"}, {"Points", "Puntos"}, {"Kills", "Bajas"}, {"Coins", "Monedas"}};
    // Checked first because kFigures has just four rows; 4 would read past its end.
    if (which < 0 || which > 3) return "";
    return Pick(l, kFigures[which][0], kFigures[which][1]);
}
std::string BattleTexts::HardMode(int l) { return Pick(l, "HARD MODE", "MODO DIFICIL"); }

std::string BattleTexts::Tutorial(int l, int step) {
    if (step < 0 || step > 6) return {};
    return kTutorial[step][l == 1 ? 1 : 0];
}

std::string BattleTexts::TowerName(int l, int kind) {
    if (kind < 0 || kind > 7) return {};
    return kTowerNames[kind][l == 1 ? 1 : 0];
}

// Camouflage 5 of weapon 3 ends in "#5", while weapon 7 gets "#10", its loaded picture. An unknown
// weapon gives an empty string before WeaponFolder is asked.
std::string BattleTexts::WeaponSprite(int w, int cammo) {
    if (w < 0 || w > 9) return {};
    if (cammo < 0 || cammo > 23) cammo = 0;
    // The bazooka's set holds two pictures per camouflage, the loaded one first.
    const int index = w == 7 ? 2 * cammo : cammo;
    return SM::WeaponFolder(w) + "#" + std::to_string(index);
}

std::string BattleTexts::TowerIcon(int kind) { return "Icons/Defences#" + std::to_string(kind); }

// Indexed by weapon; the first pair is the size and the second the position, with colour and
// mirroring left at their defaults.
const std::array<BattleTexts::IconPlace, 10> BattleTexts::kWeaponIcons = {{
    {{45, 30}, {2, -2}},  {{40, 35}, {0, -2}},   {{68, 25}, {0, -4}}, {{72, 14}, {0, -2}},
    {{47, 30}, {0, -1.5f}}, {{72, 30}, {0, -2}}, {{72, 22}, {0, -2}}, {{72, 22}, {-7, -1}},
    {{85, 26}, {-5, -3}}, {{36, 30}, {0, -1}},
}};

// Indexed by kind. Fields are filled in order, so the last entry has to spell out white before it
// can set mirrored.
const std::array<BattleTexts::IconPlace, 8> BattleTexts::kTowerIcons = {{
    {{40, 40}, {0, 4}},
    {{50, 50}, {0, 15}},
    {{45, 31}, {2, -1}},
    {{48, 31}, {1.5f, -1.5f}},
    {{48, 31}, {1.5f, -1.5f}},
    {{48, 31}, {1.5f, -1.5f}},
    {{40, 8}, {0, -3}, Color{0.25f, 0.5f, 0.25f, 1}},
    {{40, 35}, {0, 0}, Color::White(), true},
}};

}  // namespace grim
