/*
 * Checks a progress record against fixed rules, both by itself and against the record of the step
 * before. Start stores the first record as the baseline and clears the chest totals; each Step
 * then checks the new record alone, compares it with the baseline, and makes it the next baseline
 * when nothing failed. Checking stops at the first broken rule, whose row name and details come
 * back as a Fault; an empty row means all is well. CheckRecord needs no history and can be called
 * without an object.
 */
#include "autoplay/record_invariants.hpp"

#include <algorithm>

#include "menu/tower_custom.hpp"

namespace grim {

namespace {
// The same constants fill Rows() and the faults, so a fault's row can be looked up in the table by
// its exact text.
constexpr const char* kEquippedOwned = "nothing equipped that is not owned";
constexpr const char* kWeaponMounts = "weapon attachments within mounts";
constexpr const char* kTowerMounts = "tower attachments within mounts";
constexpr const char* kPlayerSlots = "player upgrades within slots";
constexpr const char* kTotemMounts = "totem upgrades within mounts";
constexpr const char* kNotNegative = "counts never negative";
constexpr const char* kChests = "chest counts are granted minus opened";
constexpr const char* kBests = "bests never go down";
constexpr const char* kKept = "nothing owned is lost";

// Prints the index as given. Most callers pass a position counted from 0, while the map checks
// pass m + 1 to match the map numbers.
std::string At(const char* what, size_t i) { return std::string(what) + " " + std::to_string(i); }

// Mount m of a weapon opens at weapon level m + 2; of a defence kind at level m + 1; player
// upgrade slot x at player level x + 2; totem mount m at player level m + 3.
int Open(int level, int first, int count) { return std::clamp(level - first + 1, 0, count); }
}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order must follow the order of the checks below.
const std::vector<std::string>& RecordInvariants::Rows() {
    static const std::vector<std::string> rows = {kEquippedOwned, kWeaponMounts, kTowerMounts, kPlayerSlots,
                                                  kTotemMounts,   kNotNegative,  kChests,      kBests,
                                                  kKept};
    return rows;
}

// The checks run from ownership through mounts to negative counts, so a record that breaks several
// rules reports the earliest one. The chosen character and totem are tested against the array
// bounds before they are used as an index; a negative value must be caught before the cast to
// size_t makes it huge.
RecordInvariants::Fault RecordInvariants::CheckRecord(const GameData& d) {
    // Nothing equipped that is not owned.
    if (d.cplayer < 0 || d.cplayer >= static_cast<int>(d.playersB.size()) ||
        !d.playersB[static_cast<size_t>(d.cplayer)])
        return {kEquippedOwned, "character " + std::to_string(d.cplayer)};
    if (d.ctotem < 0 || d.ctotem >= static_cast<int>(d.totemsB.size()) || !d.totemsB[static_cast<size_t>(d.ctotem)])
        return {kEquippedOwned, "totem " + std::to_string(d.ctotem)};
    for (size_t w = 0; w < d.gunPlus.size(); ++w) {
        // A fitted attachment needs both its own ownership flag and that of the weapon carrying
        // it.
        for (size_t k = 0; k < d.gunPlus[w].size(); ++k)
            if (d.gunPlus[w][k] && (!d.gunPlusB[w][k] || !d.gunsB[w]))
                return {kEquippedOwned, At("weapon", w) + ", attachment " + std::to_string(k)};
        // The camouflage is an index rather than a flag, so its range is tested first. A weapon
        // that is not owned is passed over, whatever index it holds.
        const int32_t c = d.gunCammo[w];
        if (d.gunsB[w] && (c < 0 || c >= static_cast<int>(d.cammosB[w].size()) || !d.cammosB[w][static_cast<size_t>(c)]))
            return {kEquippedOwned, At("weapon", w) + ", camouflage " + std::to_string(c)};
    }
    for (size_t t = 0; t < d.towerPlus.size(); ++t)
        for (size_t k = 0; k < d.towerPlus[t].size(); ++k)
            if (d.towerPlus[t][k] && (!d.towerPlusB[t][k] || !d.towersB[t]))
                return {kEquippedOwned, At("defence kind", t) + ", attachment " + std::to_string(k)};
    // Upgrades are stored as levels, and level 0 counts as not owned. An equipped upgrade
    // therefore needs at least level 1.
    for (size_t k = 0; k < d.playerUp.size(); ++k)
        if (d.playerUp[k] && d.playerUpgrades[k] <= 0) return {kEquippedOwned, At("player upgrade", k)};
    for (size_t k = 0; k < d.totemUp.size(); ++k)
        if (d.totemUp[k] && d.totemUpgrades[k] <= 0) return {kEquippedOwned, At("totem upgrade", k)};

    // Within the mounts and slots the levels open.
    for (size_t w = 0; w < d.gunPlus.size(); ++w) {
        const int fitted = static_cast<int>(std::count(d.gunPlus[w].begin(), d.gunPlus[w].end(), true));
        // With the first mount at level 2 and three in all, level 1 opens none, level 3 opens two,
        // and level 4 or higher opens all three.
        const int open = Open(d.gunLevel[w], 2, 3);
        if (fitted > open)
            return {kWeaponMounts, At("weapon", w) + ": " + std::to_string(fitted) + " fitted, " +
                                       std::to_string(open) + " mounts at level " + std::to_string(d.gunLevel[w])};
    }
    for (size_t t = 0; t < d.towerPlus.size(); ++t) {
        // A kind takes only the attachments its screen offers it.
        for (size_t k = 0; k < d.towerPlus[t].size(); ++k)
            if (d.towerPlus[t][k] && !TowerCustom::Offered(static_cast<int>(t), static_cast<int>(k)))
                return {kTowerMounts, At("defence kind", t) + ": attachment " + std::to_string(k) + " is not offered"};
        const int fitted = static_cast<int>(std::count(d.towerPlus[t].begin(), d.towerPlus[t].end(), true));
        // Defence kinds start one level earlier than weapons: level 0 opens none, level 1 opens
        // one, and level 3 opens all three.
        const int open = Open(d.towerLevel[t], 1, 3);
        if (fitted > open)
            return {kTowerMounts, At("defence kind", t) + ": " + std::to_string(fitted) + " fitted, " +
                                      std::to_string(open) + " mounts at level " + std::to_string(d.towerLevel[t])};
    }
    const int upgrades = static_cast<int>(std::count(d.playerUp.begin(), d.playerUp.end(), true));
    // Player level 1 opens no slot, level 2 opens one, and level 5 opens all four.
    if (upgrades > Open(d.level, 2, 4))
        return {kPlayerSlots, std::to_string(upgrades) + " equipped at player level " + std::to_string(d.level)};
    const int totem = static_cast<int>(std::count(d.totemUp.begin(), d.totemUp.end(), true));
    // The same player level governs the totem mounts: level 3 opens the first and level 5 the
    // third and last.
    if (totem > Open(d.level, 3, 3))
        return {kTotemMounts, std::to_string(totem) + " equipped at player level " + std::to_string(d.level)};

    // Counts never negative.
    const std::pair<const char*, int32_t> counts[] = {
        {"coins", d.coins}, {"gems", d.gems}, {"level", d.level}, {"experience", d.xp}, {"gift times", d.giftTimes}};
    for (const auto& [name, v] : counts)
        if (v < 0) return {kNotNegative, std::string(name) + " " + std::to_string(v)};
    for (size_t k = 0; k < d.chest.size(); ++k)
        if (d.chest[k] < 0) return {kNotNegative, At("chests of kind", k) + ": " + std::to_string(d.chest[k])};
    for (size_t w = 0; w < d.gunsB.size(); ++w)
        if (d.gunLevel[w] < 0 || d.gunxp[w] < 0) return {kNotNegative, At("weapon", w) + " level or experience"};
    for (size_t t = 0; t < d.towersB.size(); ++t)
        if (d.towerLevel[t] < 0 || d.towerxp[t] < 0) return {kNotNegative, At("defence kind", t) + " level or experience"};
    // Equipped upgrades at or below 0 were already reported as not owned, so this catches negative
    // levels on the ones not equipped.
    for (size_t k = 0; k < d.playerUpgrades.size(); ++k)
        if (d.playerUpgrades[k] < 0) return {kNotNegative, At("player upgrade", k) + " level"};
    for (size_t k = 0; k < d.totemUpgrades.size(); ++k)
        if (d.totemUpgrades[k] < 0) return {kNotNegative, At("totem upgrade", k) + " level"};
    for (size_t m = 0; m < d.waveBest.size(); ++m)
        if (d.waveBest[m] < 0 || d.hardBest[m] < 0 || d.raceBest[m] < 0) return {kNotNegative, At("bests of map", m + 1)};
    // A Fault with an empty row converts to false, which is how callers read success.
    return {};
}

// Compares with last_, the record before this step, so it must run before Step replaces last_.
// Gains pass freely; a loss is reported.
RecordInvariants::Fault RecordInvariants::Kept(const GameData& now) const {
    // What was bought or won stays. (Weapons and defence kinds are left out: the tutorial
    // lends them all for its battle and takes them back.)
    auto lost = [](const auto& before, const auto& after) {
        // Gives the first index that was set before and is clear now, or -1 when there is none.
        // The loop runs over the older array, so the newer one must be at least as long.
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i] && !after[i]) return static_cast<int>(i);
        return -1;
    };
    for (size_t w = 0; w < now.cammosB.size(); ++w) {
        if (int c = lost(last_.cammosB[w], now.cammosB[w]); c >= 0)
            return {kKept, At("weapon", w) + ", camouflage " + std::to_string(c)};
        if (int k = lost(last_.gunPlusB[w], now.gunPlusB[w]); k >= 0)
            return {kKept, At("weapon", w) + ", attachment " + std::to_string(k)};
    }
    for (size_t t = 0; t < now.towerPlusB.size(); ++t)
        if (int k = lost(last_.towerPlusB[t], now.towerPlusB[t]); k >= 0)
            return {kKept, At("defence kind", t) + ", attachment " + std::to_string(k)};
    if (int c = lost(last_.playersB, now.playersB); c >= 0) return {kKept, "character " + std::to_string(c)};
    if (int n = lost(last_.totemsB, now.totemsB); n >= 0) return {kKept, "totem " + std::to_string(n)};
    if (int s = lost(last_.codes, now.codes); s >= 0) return {kKept, "the use of redeem slot " + std::to_string(s)};
    // Levels are compared by size instead of as flags, so a drop from 3 to 2 counts as a loss even
    // though the upgrade is still owned.
    for (size_t k = 0; k < now.playerUpgrades.size(); ++k)
        if (now.playerUpgrades[k] < last_.playerUpgrades[k]) return {kKept, At("player upgrade", k) + " level"};
    for (size_t k = 0; k < now.totemUpgrades.size(); ++k)
        if (now.totemUpgrades[k] < last_.totemUpgrades[k]) return {kKept, At("totem upgrade", k) + " level"};
    return {};
}

// The baseline is stored and the totals cleared before the check, so both are in place even when
// the first record is reported as faulty.
RecordInvariants::Fault RecordInvariants::Start(const GameData& first) {
    first_ = last_ = first;
    granted_ = opened_ = {};
    return CheckRecord(first);
}

// The new record is checked alone first, so the comparisons below work on one that already keeps
// the single-record rules. Start must have run, since last_ is the other side of each comparison.
RecordInvariants::Fault RecordInvariants::Step(const GameData& now, const std::array<int, 3>& opened) {
    if (Fault f = CheckRecord(now)) return f;
    // A chest leaves the count only by being opened; a step that opened some grants none.
    for (size_t k = 0; k < 3; ++k) {
        // The grant is worked out as change plus opened. From 2 to 5 with none opened means 3
        // granted; from 2 to 1 with one opened means 0 granted. From 2 to 1 with none opened gives
        // -1, a chest gone without being opened, and is a fault. From 1 to 2 with one opened is a
        // fault too, because opening and granting may not share a step.
        const int change = now.chest[k] - last_.chest[k];
        if (opened[k] < 0 || change + opened[k] < 0 || (opened[k] > 0 && change != -opened[k]))
            return {kChests, At("kind", k) + ": " + std::to_string(last_.chest[k]) + " -> " +
                                 std::to_string(now.chest[k]) + " with " + std::to_string(opened[k]) + " opened"};
        granted_[k] += change + opened[k];
        opened_[k] += opened[k];
    }
    for (size_t m = 0; m < now.waveBest.size(); ++m) {
        // Waves count upwards, so a lower number is worse; race times below run the other way and
        // need their own test.
        if (now.waveBest[m] < last_.waveBest[m] || now.hardBest[m] < last_.hardBest[m])
            return {kBests, At("waves on map", m + 1)};
        // Race bests are times: 0 for none, then only shorter.
        if (last_.raceBest[m] != 0 && (now.raceBest[m] == 0 || now.raceBest[m] > last_.raceBest[m]))
            return {kBests, At("race time on map", m + 1) + ": " + std::to_string(last_.raceBest[m]) + " -> " +
                                std::to_string(now.raceBest[m])};
    }
    // Experience may not fall even on a step that raises the level, so the rule treats it as a
    // running total.
    if (now.level < last_.level || now.xp < last_.xp)
        return {kBests, "player level or experience went down"};
    if (Fault f = Kept(now)) return f;
    // Reached only when no check failed. After a fault last_ still holds the record from before
    // this step.
    last_ = now;
    return {};
}

}  // namespace grim
