/*
 * Holds the menu's wording in English and Spanish, partly as fixed tables and partly as functions
 * that build a text around a number. A table entry is a pair with English first and Spanish
 * second, and MenuTexts::Get picks from it by position and language, so the order of the rows is
 * part of the interface. The functions choose their language through Spanish() instead, except for
 * the two headings that CardHeading takes from BattleTexts. Nothing here changes at run time, so
 * calls need no set-up and no particular order.
 */
#include "menu/menu_texts.hpp"

#include "director/battle_texts.hpp"

namespace grim {

const std::array<MenuTexts::Pair, 4> MenuTexts::modes{{
    {"Normal mode", "Modo normal"},
    {"Race mode", "Modo carrera"},
    {"Hard mode", "Modo dificil"},
    {"Online", "En linea"},
}};

const std::array<MenuTexts::Pair, 4> MenuTexts::buttons{{
    {"Player", "Jugador"},
    {"Totem", "Totem"},
    {"Gun", "Arma"},
    {"Tower", "Torre"},
}};

// The two null rows hold their places so that Credits stays at index 3 and Controls at 4. Get
// hands the null on, so a caller must test the result before using it as text.
const std::array<MenuTexts::Pair, 5> MenuTexts::settings{{
    {"Sound", "Sonido"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"Credits", "Creditos"},
    {"Controls", "Controles"},
}};

const std::array<MenuTexts::Pair, 1> MenuTexts::controls{{
    {"Controls", "Controles"},
}};

// Position is the only link between a row and its panel, so new rows can't go in the middle
// without moving the later ones. A row short would still compile: the array's tail would be filled
// with null pointers.
const std::array<MenuTexts::Pair, 18> MenuTexts::tutorial{{
    {"Welcome to Grimstake", "Bienvenido a Grimstake"},
    {"I'll show you the basic things come with me.", "Te enseñare lo basico, ven conmigo"},
    {"Now that you have coins, let's buy a gun",
     "Ahora que tienes monedas, vamos a comprar un arma"},
    {"You have to buy them here to use them in game",
     "Tienes que comprarlas aqui para poder usarlas dentro del juego"},
    {"Click on the locked one so you \ncan know what do you need to unlock it",
     "Puedes hacer click en las bloqueadas para saber que necesitas para desbloquearlas"},
    {"Close this", "Cierra esto"},
    {"Open the tower panel", "Abre el panel de torres"},
    {"Buy the fence", "Compra la valla"},
    {"You can ad attachments to any tower, but you have to level it",
     "Puedes añadir mejoras a cualquier torra, pero tienes que subirla de nivel"},
    {"Bye:)", "Adios:)"},
    {"Hello again!, now that you have an ability and a upgrade lets equip it",
     "Hola denuevo!, ahora que tienes una habilidad y una mejora, vamos a equiparla"},
    {"Open the player panel", "Abre el panel de jugador"},
    {"Click on the ability", "Haz click en la habilidad"},
    {"Select the bomber", "Selecciona bomber"},
    {"Select to ad an upgrade", "Selecciona para añadir una mejora"},
    {"To get upgrades you need to buy chests",
     "Para conseguir mas mejoras tendras que comprar cofres"},
    {"See you next time!", "Nos vemos en la proxima!"},
    {"Let's Go!", "Vamos!"},
}};

// The English hints are ours (the scene's), so that a switch back at level 0 restores them.
const std::array<MenuTexts::Pair, 2> MenuTexts::tutorialHints{{
    {"Great!, click on the x to close this panel",
     "Genial!, haz click en la x para cerrar este panel"},
    {"Open the chest", "Abre el cofre"},
}};

const std::array<MenuTexts::Pair, 8> MenuTexts::mapTitles{{
    {"The Forest", "El Bosque"},
    {"Bad Island", "Mala Isla"},
    {"NorthPole", "PoloNorte"},
    {"Red", "Rojo"},
    {"The Hills", "Colinas"},
    {"Blue Mountain", "Montaña Azul"},
    {"Weird Red", "Rojo Raro"},
    {"Poison", "Veneno"},
}};

const std::array<MenuTexts::Pair, 7> MenuTexts::abilities{{
    {"Bomber", "Bombardero"},
    {"Infinite Ammo", "Municion Infinita"},
    {"Punisher", "Punisher"},
    {"Invincible", "Invencible"},
    {"Flash", "Flash"},
    {"X2 Money", "Dinero X2"},
    {"Shock Wave", "Onda de choque"},
}};

// Index is the attachment number minus 2: attachment 5 is at index 3, "More fire rate".
const std::array<MenuTexts::Pair, 6> MenuTexts::towerAttachments{{
    {"Lower cost", "Menos costo"},
    {"Lower repair cost", "Menos costo de arreglo"},
    {"One more level in game", "Mas un nivel en juego"},
    {"More fire rate", "Mas ratio"},
    {"Lower upgrade cost", "Menos costo de mejora"},
    {"Two more levels in game", "Mas dos niveles en juego"},
}};

namespace {
constexpr std::array<MenuTexts::Pair, 8> kTowerNames{{
    {"Fence", "Valla"},
    {"Spikes", "Púas"},
    {"Tower", "Torre"},
    {"Ice Tower", "Torre de Hielo"},
    {"Fire Tower", "Torre de Fuego"},
    {"Poison Tower", "Torre de Veneno"},
    {"Mine", "Mina"},
    {"Misile Tower", "Torre de Misiles"},
}};

// Any value other than kSpanish counts as English here, whereas Get returns nullptr for an unknown
// language.
bool Spanish(int idiom) {
    return idiom == MenuTexts::kSpanish;
}
}  // namespace

// Levels up to 5 show their number, 6 and 7 share one text, and from 8 on the result is false with
// `out` untouched.
bool MenuTexts::UnlockText(int x, int idiom, std::string& out) {
    if (x <= 5) {
        // The parentheses matter: + binds tighter than ?:, so without them the Spanish text would
        // lose its number.
        out = (Spanish(idiom) ? "Desbloqueo a nivel " : "Unlock at level ") + std::to_string(x);
        return true;
    }
    if (x == 6 || x == 7) {
        // The top level is shown as "x", as on the level display.
        out = Spanish(idiom) ? "Dlesboqueo a nivel x" : "Unlock at level x";
        return true;
    }
    return false;
}

std::string MenuTexts::CardHeading(int kind, int idiom) {
    // The battle's level-up banner says the same.
    if (kind == 1) return BattleTexts::GunLevelUp(idiom);
    if (kind == 2) return BattleTexts::TowerLevelUp(idiom);
    // Kind 0 and any unlisted kind end here, with one heading for both languages.
    return "Level Up!";
}

std::string MenuTexts::LevelLabel(int level) {
    return level < 6 ? std::to_string(level) : "x";
}

std::string MenuTexts::TowerName(int kind, int idiom) {
    // The range check comes before the cast, since a negative kind would turn into a huge index
    // and operator[] checks no bounds.
    if (kind < 0 || kind >= static_cast<int>(kTowerNames.size())) return {};
    return kTowerNames[static_cast<size_t>(kind)][Spanish(idiom) ? 1 : 0];
}

std::string MenuTexts::UpgradeSlot(int k, int idiom) {
    return (Spanish(idiom) ? "Mejora " : "Upgrade ") + std::to_string(k + 1);
}

std::string MenuTexts::InGameLevel(int k, int idiom) {
    // Counting starts at level 2, as k = 0 is the first step above level 1: k = 3 gives "Upgrade
    // to level 5 in game".
    return Spanish(idiom) ? "Mejora a nivel " + std::to_string(k + 2) + " dentro del juego"
                          : "Upgrade to level " + std::to_string(k + 2) + " in game";
}

std::string MenuTexts::TotemUpgrade(int k, int idiom) {
    return (Spanish(idiom) ? "Mejora totem " : "Totem upgrade ") + std::to_string(k + 1);
}

}  // namespace grim
