/*
 * Turns a level reached by the player, a weapon or a tower into changes of the saved game data.
 * The player and weapon grants look up a row in a fixed table and mark its entries as flags, while
 * the tower grant works out its flag from the level. Levels count from 1 and the arrays from 0,
 * and a level outside the range changes nothing.
 */
#include "menu/level_up_rewards.hpp"
#include "platform/core/saturate.hpp"

#include <array>


namespace grim {

namespace {
using Ids = LevelUpRewards::Ids;

// Levels 1..6.
constexpr std::array<LevelUpRewards::PlayerLevel, LevelUpRewards::kPlayerLevels> kPlayerRows{{
    {{0, 1, 0}, Ids(1), Ids(0), Ids(), Ids(), Ids()},
    {{2, 1, 0}, Ids(2, 3), Ids(1, 2), Ids(0), Ids(0), Ids()},
    {{1, 2, 0}, Ids(4, 5), Ids(3, 4), Ids(1), Ids(1, 2), Ids(0)},
    {{0, 0, 1}, Ids(6, 7, 8), Ids(5, 6), Ids(2), Ids(3, 4), Ids(1)},
    {{0, 2, 1}, Ids(9), Ids(7), Ids(3), Ids(5, 6), Ids(2)},
    {{3, 3, 2}, Ids(), Ids(), Ids(), Ids(), Ids()},
}};

// Levels 1..5.
constexpr std::array<LevelUpRewards::WeaponLevel, LevelUpRewards::kWeaponLevels> kWeaponRows{{
    {Ids(1), Ids(3)},
    {Ids(5, 9), Ids(0, 4, 5)},
    {Ids(13, 17), Ids(1, 6, 7)},
    {Ids(21), Ids(2, 8)},
    {Ids(22), Ids(9)},
}};

// The row functions return references, so a level out of range needs a lasting object to refer to.
constexpr LevelUpRewards::PlayerLevel kNoPlayerLevel{};
constexpr LevelUpRewards::WeaponLevel kNoWeaponLevel{};

template <class Array>
void Set(Array& a, int index) {
    // Table entries go through this check, so an index the array does not hold is dropped.
    if (index >= 0 && index < static_cast<int>(a.size())) a[static_cast<size_t>(index)] = true;
}
}  // namespace

const LevelUpRewards::PlayerLevel& LevelUpRewards::PlayerLevelRow(int level) {
    return level >= 1 && level <= kPlayerLevels ? kPlayerRows[static_cast<size_t>(level - 1)]
                                                : kNoPlayerLevel;
}

const LevelUpRewards::WeaponLevel& LevelUpRewards::WeaponLevelRow(int n) {
    return n >= 1 && n <= kWeaponLevels ? kWeaponRows[static_cast<size_t>(n - 1)] : kNoWeaponLevel;
}

void LevelUpRewards::ResetToNewPlayer(GameData& d) {
    d.gunLevel[0] = 0;
    d.towersB.fill(false);
    d.towerLevel.fill(0);
    // Starts at 1 so that weapon 0 stays owned; its level was set back to 0 above.
    for (size_t w = 1; w < d.gunsB.size(); ++w) d.gunsB[w] = false;
    for (size_t w = 1; w < d.gunLevel.size(); ++w) d.gunLevel[w] = 0;
}

// Flags can be set twice without harm, but the chests are added to the count, so a repeated call
// for the same level pays them out again.
LevelUpRewards::PlayerGrant LevelUpRewards::GrantPlayerLevel(GameData& d, int level) {
    PlayerGrant shown;
    if (level < 1 || level > kPlayerLevels) return shown;
    const PlayerLevel& row = PlayerLevelRow(level);
    for (size_t kind = 0; kind < row.chests.size(); ++kind) SatAddTo(d.chest[kind], row.chests[kind]);

    if (level == 1) {
        d.tutC = true;  // the next chest is the tutorial chest
        shown.chestHint = true;
        shown.lucas = true;
        ResetToNewPlayer(d);
    } else if (level == 2) {
        d.tutC2 = true;
        d.firsAbil = true;
        shown.chestHint = true;
    } else if (level == kGoldLevel) {
        d.playersB[kGoldCharacter] = true;
        d.playerAlert[kCharacter22Alert] = true;
    }

    // Several kinds share playerAlert, each from its own base: weapon 4 of level 3 sets
    // kWeaponAlert + 4.
    for (int w : row.weapons) Set(d.playerAlert, kWeaponAlert + w);
    for (int t : row.towers) Set(d.playerAlert, kTowerAlert + t);
    for (int s : row.upgradeSlots) Set(d.playerAlert, kUpgradeSlotAlert + s);
    for (int a : row.abilities) Set(d.playerAlert, kAbilityAlert + a);
    for (int m : row.totemMounts) Set(d.totemAlert, m);
    return shown;
}

void LevelUpRewards::GrantWeaponLevel(GameData& d, int w, int n) {
    // Checked here because w indexes the outer arrays directly, while Set guards the inner index
    // alone.
    if (w < 0 || w >= static_cast<int>(d.cammosB.size())) return;
    if (n < 1 || n > kWeaponLevels) return;
    const WeaponLevel& row = WeaponLevelRow(n);
    for (int c : row.cammos) Set(d.cammosB[static_cast<size_t>(w)], c);
    for (int k : row.alerts) Set(d.weaponAlert[static_cast<size_t>(w)], k);
}

void LevelUpRewards::GrantTowerLevel(GameData& d, int t, int n) {
    if (t < 0 || t >= static_cast<int>(d.towerAlert.size())) return;
    // Tower levels 1 to 3 map to alerts 0 to 2; other levels have none.
    if (n >= 1 && n <= 3) d.towerAlert[static_cast<size_t>(t)][static_cast<size_t>(n - 1)] = true;
}

}  // namespace grim
