#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "progress/date_time.hpp"

namespace grim {

class DataController;

template <size_t Rows, size_t Cols>
using BoolGrid = std::array<std::array<bool, Cols>, Rows>;

// The stored part of the player's progress record: every field the save file holds, and
// nothing else. It is a plain value (fixed arrays), so a copy shares nothing with its source.
// DataController derives from it for its live fields; a GameData taken from it is the
// snapshot that the save file is written from and read into.
struct GameData {
    // Currencies, level and current choices.
    int32_t coins = 0;
    int32_t cplayer = 0;
    int32_t level = 0;
    int32_t xp = 0;
    int32_t ctotem = 0;
    int32_t cAbility = 0;
    int32_t gems = 0;
    int32_t cChest = 0;
    int32_t cMap = 0;
    int32_t rewardType = 0;
    int32_t restartTimes = 0;
    int32_t typeLdb = 0;
    int32_t idiom = 0;
    int32_t giftTimes = 0;

    // Results per map (index = map number - 1).
    std::array<int32_t, 20> waveBest{};
    std::array<int32_t, 20> raceBest{};
    std::array<int32_t, 20> hardBest{};
    std::array<bool, 10> mapsUnlocked{};

    // Unopened chests by kind.
    std::array<int32_t, 3> chest{};

    // Weapons, by weapon number.
    std::array<bool, 10> gunsB{};
    std::array<int32_t, 20> gunLevel{};
    std::array<int32_t, 20> gunxp{};
    std::array<bool, 10> gunLevelUp{};
    std::array<int32_t, 50> gunCammo{};
    BoolGrid<10, 30> cammosB{};
    BoolGrid<10, 8> gunPlus{};
    BoolGrid<10, 8> gunPlusB{};
    BoolGrid<10, 10> weaponAlert{};

    // Defences, by defence kind.
    std::array<bool, 10> towersB{};
    std::array<int32_t, 20> towerLevel{};
    std::array<int32_t, 20> towerxp{};
    std::array<bool, 10> towerLevelUp{};
    BoolGrid<10, 8> towerPlus{};
    BoolGrid<10, 8> towerPlusB{};
    BoolGrid<10, 10> towerAlert{};

    // Characters, player upgrades and totems.
    std::array<bool, 50> playersB{};
    std::array<bool, 30> playerUp{};
    std::array<int32_t, 30> playerUpgrades{};
    std::array<bool, 50> playerAlert{};
    std::array<bool, 10> totemsB{};
    std::array<bool, 10> totemUp{};
    std::array<int32_t, 10> totemUpgrades{};
    std::array<bool, 5> totemAlert{};

    // Flags, codes and times.
    bool levelUp = false;
    bool sound = false;
    bool tut1 = false;
    bool tutC = false;
    bool tutC2 = false;
    bool tut2 = false;
    bool firsAbil = false;
    std::array<bool, 50> codes{};
    std::array<bool, 5> urlOpen{};
    uint64_t giftTime = 0;
    uint64_t plusGiftTime = 0;
    uint64_t coinsTime = 0;
    DateTime date;
    DateTime shareDate;

    GameData() = default;
    // The snapshot of a live record.
    explicit GameData(const DataController& game);

    bool operator==(const GameData&) const = default;

    // Calls visit(name, field) for every stored field, in the order of the save file's member
    // list. `Self` is GameData or const GameData. The one list of the record's members: the
    // codec and the JSON form are both written over it.
    template <class Self, class Visit>
    static void ForEachMember(Self& d, Visit&& visit) {
        visit("coins", d.coins);
        visit("cplayer", d.cplayer);
        visit("level", d.level);
        visit("xp", d.xp);
        visit("ctotem", d.ctotem);
        visit("cAbility", d.cAbility);
        visit("gems", d.gems);
        visit("cChest", d.cChest);
        visit("cMap", d.cMap);
        visit("rewardType", d.rewardType);
        visit("restartTimes", d.restartTimes);
        visit("typeLdb", d.typeLdb);
        visit("idiom", d.idiom);
        visit("giftTimes", d.giftTimes);
        visit("waveBest", d.waveBest);
        visit("raceBest", d.raceBest);
        visit("hardBest", d.hardBest);
        visit("chest", d.chest);
        visit("towerLevel", d.towerLevel);
        visit("gunLevel", d.gunLevel);
        visit("gunxp", d.gunxp);
        visit("gunCammo", d.gunCammo);
        visit("playerUpgrades", d.playerUpgrades);
        visit("totemUpgrades", d.totemUpgrades);
        visit("towerxp", d.towerxp);
        visit("gunPlus", d.gunPlus);
        visit("towerPlus", d.towerPlus);
        visit("cammosB", d.cammosB);
        visit("gunPlusB", d.gunPlusB);
        visit("towerPlusB", d.towerPlusB);
        visit("levelUp", d.levelUp);
        visit("sound", d.sound);
        visit("tut1", d.tut1);
        visit("tutC", d.tutC);
        visit("tut2", d.tut2);
        visit("tutC2", d.tutC2);
        visit("firsAbil", d.firsAbil);
        visit("playerUp", d.playerUp);
        visit("totemUp", d.totemUp);
        visit("gunsB", d.gunsB);
        visit("gunLevelUp", d.gunLevelUp);
        visit("towerLevelUp", d.towerLevelUp);
        visit("towersB", d.towersB);
        visit("playersB", d.playersB);
        visit("totemsB", d.totemsB);
        visit("mapsUnlocked", d.mapsUnlocked);
        visit("codes", d.codes);
        visit("urlOpen", d.urlOpen);
        visit("playerAlert", d.playerAlert);
        visit("totemAlert", d.totemAlert);
        visit("giftTime", d.giftTime);
        visit("coinsTime", d.coinsTime);
        visit("plusGiftTime", d.plusGiftTime);
        visit("date", d.date);
        visit("shareDate", d.shareDate);
        visit("weaponAlert", d.weaponAlert);
        visit("towerAlert", d.towerAlert);
    }

    static constexpr int kMemberCount = 57;
};

}  // namespace grim
