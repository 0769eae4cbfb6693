/*
 * Turns an upgrade kind's number into what a screen prints or draws for it. The texts come from
 * one table indexed by the kind, while weapon and icon numbers are computed from the ranges the
 * kinds lie in, so the order of the table rows and the range constants of the class have to agree.
 * A caller goes from a kind to its weapon, and from the weapon to a picture and a size. Nothing is
 * cached here: each call works from its arguments and the constant tables, except that gun
 * pictures come from a live SM or from the resources.
 */
#include "menu/player_upgrade_catalogue.hpp"

#include <array>
#include <vector>

#include "catalogue/sm.hpp"
#include "platform/system/resources.hpp"

namespace grim {

namespace {
// A description is a text, the level turned into a number (level × factor + offset), and a
// second text; factor 0 means no number at all.
struct Words {
    // The texts carry their own spaces and percent signs, because Description joins the parts with
    // nothing in between.
    const char* before;
    const char* after;
};
// Both arrays are indexed by Lang(): 0 is English, 1 is Spanish.
struct Kind {
    const char* title[2];
    Words words[2];
    // With factor 15 and offset 0, level 3 reads 45; with factor 1 and offset 1, level 3 reads 4.
    int factor;
    int offset;
};

// The row's position is the kind's number, so rows can't be reordered or inserted without moving
// the range constants too. A row too many doesn't compile, but a row too few does: the last
// entries would then hold null text pointers, which Title and Description can't turn into strings.
constexpr std::array<Kind, PlayerUpgradeCatalogue::kKinds> kTable{{
    {{"Plus life", "Mas Vida"},
     {{"Get an extra ", " hearts"}, {"Tener ", " corazones extra"}},
     1,
     0},
    {{"Triple Jump", "Salto Triple"},
     {{"Do triple jumps", ""}, {"Hacer Saltos Triples", ""}},
     0,
     0},
    {{"Plus speed", "Mas Velocidad"}, {{"Be %", " faster"}, {"Se %", " mas rapido"}}, 50, 0},
    {{"Plus damage", "Mas daño"},
     {{"Do ", "% more damage in general"}, {"Hacer ", "% mas daño en general"}},
     40,
     0},
    {{"Less time ability", "Menos Tiempo Habilidad"},
     {{"Reload your current ability ", "% faster"}, {"Recarga tu habilidad ", "% mas rapido"}},
     50,
     0},
    {{"Recovering life", "Recuperar vida"},
     {{"Get ", "% chances of recovering a heart in each wave (Depends on your max hearts)"},
      {"Ten ", "% de probabilidades de recuperar un corazon en cada ronda"}},
     15,
     0},
    {{"Clock level", "Nivel Clock"},
     {{"Start with the clock at level ", ""}, {"Empezar con la clock a nivel ", ""}},
     1,
     1},
    {{"Uzi start", "Empezar Uzi"},
     {{"Start with the uzi at level ", ""}, {"Empezar con la Uzi a nivel ", ""}},
     1,
     0},
    {{"AK-17 start", "Empezar AK-17"},
     {{"Start with the AK-17 at level ", ""}, {"Empezar con la AK-17 a nivel ", ""}},
     1,
     0},
    {{"Shotgun start", "Empezar Escopeta"},
     {{"Start with the Shotgun at level ", ""}, {"Empezar con la Escopeta a nivel ", ""}},
     1,
     0},
    {{"Revolver start", "Empezar Revolver"},
     {{"Start with the Revolver at level ", ""}, {"Empezar con el Revolver a nivel ", ""}},
     1,
     0},
    {{"MA2 start", "Empezar MA-2"},
     {{"Start with the MA2 at level ", ""}, {"Empezar con la MA-2 a nivel ", ""}},
     1,
     0},
    {{"Sniper start", "Empezar Sniper"},
     {{"Start with the Sniper at level ", ""}, {"Empezar con el Sniper a nivel ", ""}},
     1,
     0},
    {{"Bazooka start", "Empezar Bazooka"},
     {{"Start with the Bazooka at level ", ""}, {"Empezar con el Bazooka a nivel ", ""}},
     1,
     0},
    {{"RK-7 start", "Empezar RK-7"},
     {{"Start with the RK-7 at level ", ""}, {"Empezar con la RK-7 a nivel ", ""}},
     1,
     0},
    {{"Nailgun start", "Empezar Nailgun"},
     {{"Start with the Nailgun at level ", ""}, {"Empezar con la Nailgun a nivel ", ""}},
     1,
     0},
    {{"Ice Bullet", "Balas de hielo"},
     {{"Get ", "% chances of shooting ice bullets with any weapon"},
      {"Ten ", "% probabilidades de disparar balas de hielo con cualquier arma"}},
     10,
     0},
    {{"Fire Bullet", "Balas de fuego"},
     {{"Get ", "% chances of shooting fire bullets with any weapon"},
      {"Ten ", "% probabilidades de disparar balas de fuego con cualquier arma"}},
     10,
     0},
    {{"Poison Bullet", "Balas envenenadas"},
     {{"Get ", "% chances of shooting poison bullets with any weapon"},
      {"Ten ", "% probabilidades de disparar balas envenenadas con cualquier arma"}},
     10,
     0},
    {{"Uzi X2 start", "Empezar X2 Uzi"},
     {{"Start with the uzi as second weapon at level ", ""},
      {"Empezar con la Uzi como segunda arma a nivel ", ""}},
     1,
     0},
    {{"AK-17 X2 start", "Empezar X2 AK-17"},
     {{"Start with the AK-17 as second weapon at level ", ""},
      {"Empezar con la AK-17 como segunda arma a nivel ", ""}},
     1,
     0},
    {{"Shotgun X2 start", "Empezar X2 Escopeta"},
     {{"Start with the Shotgun as second weapon at level ", ""},
      {"Empezar con la Escopeta como segunda arma a nivel ", ""}},
     1,
     0},
    {{"Revolver X2 start", "Empezar X2 Revolver"},
     {{"Start with the Revolver as second weapon at level ", ""},
      {"Empezar con el Revolver como segunda arma a nivel ", ""}},
     1,
     0},
    {{"MA2 X2 start", "Empezar X2 MA-2"},
     {{"Start with the MA2 as second weapon at level ", ""},
      {"Empezar con la MA-2 como segunda arma a nivel ", ""}},
     1,
     0},
    {{"Sniper X2 start", "Empezar X2 Sniper"},
     {{"Start with the Sniper as second weapon at level ", ""},
      {"Empezar con el Sniper como segunda arma a nivel ", ""}},
     1,
     0},
    {{"Bazooka X2 start", "Empezar X2 Bazooka"},
     {{"Start with the Bazooka as second weapon at level ", ""},
      {"Empezar con la Bazooka como segunda arma a nivel ", ""}},
     1,
     0},
    {{"RK-7 X2 start", "Empezar X2 RK-7"},
     {{"Start with the RK-7 as second weapon at level ", ""},
      {"Empezar con la RK-7 como segunda arma a nivel ", ""}},
     1,
     0},
    {{"Nailgun X2 start", "Empezar X2 Nailgun"},
     {{"Start with the Nailgun as second weapon at level ", ""},
      {"Empezar con la Nailgun como segunda arma a nivel ", ""}},
     1,
     0},
}};

// Indexed by weapon number, in the same order as the start-weapon rows of the table: entry 0
// belongs to kind 6, entry 9 to kind 15.
constexpr std::array<Vec2, 10> kGunSizes{{{110, 78},
                                          {90, 80},
                                          {160, 50},
                                          {160, 26},
                                          {120, 75},
                                          {160, 58},
                                          {180, 42},
                                          {170, 40},
                                          {166, 52},
                                          {80, 68}}};

// Has to be asked before k is cast to size_t for indexing, as a negative k would become a huge
// index.
bool Valid(int k) {
    return k >= 0 && k < PlayerUpgradeCatalogue::kKinds;
}
// Maps every language number but 1 to English, so the result is always a valid index into the
// two-entry text arrays.
size_t Lang(int idiom) {
    return idiom == 1 ? 1 : 0;
}
}  // namespace

// Second weapons begin at weapon 1, hence the extra 1 in the subtraction: kind 19 gives 19 - 18 =
// 1 and kind 27 gives 9. Weapon 0 therefore has a start kind (6) but no second-weapon kind.
int PlayerUpgradeCatalogue::Weapon(int k) {
    if (IsStartWeapon(k)) return k - kFirstStartWeapon;
    if (IsSecondWeapon(k)) return k - (kFirstSecondWeapon - 1);
    return -1;
}

// All start weapons share one picture and all second weapons another; the gun itself comes from
// GunImage.
int PlayerUpgradeCatalogue::Icon(int k) {
    if (!Valid(k)) return 0;
    if (k <= 5) return k + 1;  // the six kinds of their own
    if (IsStartWeapon(k)) return 7;
    if (IsSecondWeapon(k)) return 11;
    // Only 16..18 get this far, since the earlier tests have taken 0..15 and 19..27.
    return k - 8;  // ice, fire and poison bullets: 8..10
}

std::string PlayerUpgradeCatalogue::Title(int k, int idiom) {
    return Valid(k) ? kTable[static_cast<size_t>(k)].title[Lang(idiom)] : "";
}

// Kind 3 at level 2 in English gives "Do " + 80 + "% more damage in general". The level isn't
// checked, so the number follows whatever is passed in.
std::string PlayerUpgradeCatalogue::Description(int k, int level, int idiom) {
    if (!Valid(k)) return {};
    const Kind& kind = kTable[static_cast<size_t>(k)];
    const Words& w = kind.words[Lang(idiom)];
    // Without a number the second text is dropped as well, so a row with factor 0 must hold its
    // whole sentence in the first one.
    if (kind.factor == 0) return w.before;
    return w.before + std::to_string(level * kind.factor + kind.offset) + w.after;
}

// The comparison goes through Lang() so that it picks Spanish by the same rule as the table; every
// other case falls through to the common wording.
std::string PlayerUpgradeCatalogue::ChestDescription(int k, int level, int idiom) {
    if (k == kPlusLife && level == 1 && Lang(idiom) == 1) return "Tener 1 corazon extra";
    return Description(k, level, idiom);
}

std::string PlayerUpgradeCatalogue::LevelLine(int k, int level, int idiom) {
    if (!Valid(k) || k == kTripleJump) return {};
    return (Lang(idiom) == 1 ? "Nivel " : "Level ") + std::to_string(level);
}

// Unlike LevelLine, this doesn't check the range of k: any kind except the triple jump gets its
// number.
std::string PlayerUpgradeCatalogue::SlotLevel(int k, int level) {
    return k == kTripleJump ? std::string() : std::to_string(level);
}

// The result is null when the weapon's set is empty, so callers have to allow for that. A -1 from
// Weapon() becomes 0 and shows the clock.
const Sprite* PlayerUpgradeCatalogue::GunImage(int w) {
    if (w < 1 || w > 9) w = 0;
    // A live SM already holds the sets; without one the sprites are loaded from the weapon's
    // folder below.
    if (SM* sm = SM::instance.get()) {
        const SM::Set& set = sm->Weapon(w);
        return set.empty() ? nullptr : set.front();
    }
    // The vector is local, but only the sprite pointer copied out of it is returned.
    const std::vector<const Sprite*> set = Resources::LoadAllSprites(SM::WeaponFolder(w));
    return set.empty() ? nullptr : set.front();
}

// Doesn't fall back to weapon 0 as GunImage does: for w = -1 the picture is the clock's, but the
// size is (0, 0).
Vec2 PlayerUpgradeCatalogue::GunSize(int w) {
    return w >= 0 && w < static_cast<int>(kGunSizes.size()) ? kGunSizes[static_cast<size_t>(w)]
                                                            : Vec2{0, 0};
}

}  // namespace grim
