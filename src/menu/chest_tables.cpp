/*
 * Answers both the chest draws and the odds shown for them from one set of tables. A tier comes
 * first, from a table chosen by chest kind, then a family from a table chosen by tier and kind,
 * with Pick turning a drawn number into a value. Share runs Pick over a table's whole range and
 * the two chance functions build on it, so an edited band changes draw and odds together.
 */
#include "menu/chest_tables.hpp"

#include <cstddef>
#include <initializer_list>

namespace grim {

using std::size_t;

namespace {
using T = ChestTables;

// Table has room for eight bands, so a ninth would index past the array. The running count keeps
// Pick away from the unused entries.
constexpr T::Table Make(int lo, int hi, std::initializer_list<T::Band> bands) {
    T::Table t;
    t.lo = lo;
    t.hi = hi;
    for (const T::Band& b : bands) t.band[static_cast<size_t>(t.bands++)] = b;
    return t;
}

// Prize tiers by chest kind, over a draw of 1..100. The epic chest's good tier takes two
// stretches of the draw.
const std::array<T::Table, T::kKinds> kTierTables{{
    Make(1, 100, {{1, 75, T::kPoor}, {76, 98, T::kRegular}, {99, 100, T::kGood}}),
    Make(1, 100, {{1, 15, T::kPoor}, {16, 60, T::kRegular}, {61, 100, T::kGood}}),
    Make(1, 100, {{1, 10, T::kPoor}, {16, 45, T::kRegular}, {11, 15, T::kGood}, {46, 100, T::kGood}}),
}};

// Reward families by tier, then chest kind.
const std::array<std::array<T::Table, T::kKinds>, T::kTiers> kFamilyTables{{
    {{
        Make(1, 11, {{1, 7, T::kCoins}, {8, 11, T::kCammo0}}),
        Make(1, 11, {{1, 5, T::kCoins}, {6, 8, T::kCammo1}, {9, 11, T::kCammo2}}),
        Make(1, 11, {{1, 5, T::kCoins}, {6, 11, T::kCammo3}}),
    }},
    {{
        Make(1, 10, {{1, 2, T::kCammo0}, {3, 7, T::kCammo1}, {8, 8, T::kCharacter},
                     {9, 9, T::kPlayerUpgrade}, {10, 10, T::kTotemUpgrade}}),
        Make(1, 14, {{1, 1, T::kCoins}, {2, 2, T::kCammo2}, {3, 3, T::kTotemUpgrade},
                     {4, 5, T::kGunAttachment}, {6, 6, T::kTowerAttachment}, {7, 8, T::kCharacter},
                     {9, 11, T::kPlayerUpgrade}, {12, 14, T::kTotemUpgrade}}),
        Make(1, 14, {{1, 2, T::kCoins}, {3, 4, T::kGunAttachment}, {5, 6, T::kTowerAttachment},
                     {7, 8, T::kCharacter}, {9, 11, T::kPlayerUpgrade}, {12, 14, T::kTotemUpgrade}}),
    }},
    {{
        Make(1, 11, {{1, 4, T::kTotemUpgrade}, {5, 8, T::kPlayerUpgrade}, {9, 9, T::kCharacter},
                     {10, 10, T::kTowerAttachment}, {11, 11, T::kGunAttachment}}),
        Make(0, 11, {{0, 3, T::kTotemUpgrade}, {4, 7, T::kPlayerUpgrade}, {8, 8, T::kCammo3},
                     {9, 9, T::kCharacter}, {10, 10, T::kTowerAttachment}, {11, 11, T::kGunAttachment}}),
        Make(0, 9, {{0, 3, T::kTotemUpgrade}, {4, 8, T::kPlayerUpgrade}, {9, 9, T::kCharacter}}),
    }},
}};

// Coin prizes by chest kind for r = 1, 2..6 and 7..10.
constexpr std::array<std::array<T::CoinPrize, 3>, T::kKinds> kCoinPrizes{{
    {{{50, false}, {25, false}, {15, false}}},
    {{{150, false}, {90, false}, {50, false}}},
    {{{5, true}, {2, true}, {250, false}}},
}};

// An unknown kind is read as normal, which keeps the lookups inside their arrays.
int Kind(int kind) {
    return T::ValidKind(kind) ? kind : T::kNormal;
}
}  // namespace

const ChestTables::Table& ChestTables::TierTable(int kind) {
    return kTierTables[static_cast<size_t>(Kind(kind))];
}

const ChestTables::Table& ChestTables::FamilyTable(int tier, int kind) {
    if (tier < 0 || tier >= kTiers) tier = kPoor;
    return kFamilyTables[static_cast<size_t>(tier)][static_cast<size_t>(Kind(kind))];
}

// The first band holding r wins, so bands may stand in any order as long as they do not overlap.
int ChestTables::Pick(const Table& t, int r) {
    for (int i = 0; i < t.bands; ++i) {
        const Band& b = t.band[static_cast<size_t>(i)];
        if (r >= b.lo && r <= b.hi) return b.value;
    }
    return -1;
}

double ChestTables::Share(const Table& t, int value) {
    int n = 0;
    // Counting numbers instead of bands adds up a value that has several: the epic chest's good
    // tier has 11..15 and 46..100, so 5 + 55 = 60 of 100.
    for (int r = t.lo; r <= t.hi; ++r) n += Pick(t, r) == value ? 1 : 0;
    return static_cast<double>(n) / static_cast<double>(t.hi - t.lo + 1);
}

double ChestTables::TierChance(int kind, int tier) {
    return Share(TierTable(kind), tier);
}

double ChestTables::FamilyChance(int kind, int family) {
    double p = 0;
    // Sums tier chance times family share. For coins in a normal chest, only the poor tier has
    // any: 0.75 * 7/11 is about 0.4773.
    for (int tier = 0; tier < kTiers; ++tier)
        p += TierChance(kind, tier) * Share(FamilyTable(tier, kind), family);
    return p;
}

ChestTables::CoinPrize ChestTables::Coins(int kind, int r) {
    const auto& row = kCoinPrizes[static_cast<size_t>(Kind(kind))];
    // There is no range check: r below 1 gets the first prize and r above 10 the last.
    return r <= 1 ? row[0] : r <= 6 ? row[1] : row[2];
}

}  // namespace grim
