/*
 * Builds a ready-made progress record and saves it where no save exists yet. Record fills a
 * GameData from the header's constants, setting both the owned and the fitted flag for
 * attachments, and the equipped flag and level for upgrades. WriteIfMissing looks for the save
 * file first and builds the record only when there is none, so progress already there is kept and
 * the map argument then has no effect.
 */
#include "autoplay/autoplay_profile.hpp"

#include <filesystem>

#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"

namespace grim {

GameData AutoplayProfile::Record(int map) {
    GameData d;
    d.sound = true;
    d.level = kPlayerLevel;
    // At the start of its level: no level is reached by the battle's first experience.
    d.xp = DataController::llevels[kPlayerLevel - 1];
    d.gems = 1;
    d.cAbility = kAbility;
    d.cMap = map;
    d.playersB[0] = true;
    d.totemsB[0] = true;
    for (int m = 0; m < 8; ++m) d.mapsUnlocked[static_cast<size_t>(m)] = true;
    for (int w = 0; w < 10; ++w) {
        d.gunsB[static_cast<size_t>(w)] = true;
        d.gunLevel[static_cast<size_t>(w)] = kItemLevel;
        // The experience is the table entry for the level just set: kItemLevel 3 reads
        // gunLevels[2].
        d.gunxp[static_cast<size_t>(w)] = DataController::gunLevels[kItemLevel - 1];
        d.cammosB[static_cast<size_t>(w)][0] = true;
        for (int k : kWeaponAttachments) {
            d.gunPlusB[static_cast<size_t>(w)][static_cast<size_t>(k)] = true;
            d.gunPlus[static_cast<size_t>(w)][static_cast<size_t>(k)] = true;
        }
    }
    for (int k : kPlayerUpgrades) {
        d.playerUp[static_cast<size_t>(k)] = true;
        d.playerUpgrades[static_cast<size_t>(k)] = kUpgradeLevel;
    }
    for (int k : kTotemUpgrades) {
        d.totemUp[static_cast<size_t>(k)] = true;
        d.totemUpgrades[static_cast<size_t>(k)] = kUpgradeLevel;
    }
    for (int k = 0; k < 8; ++k) {
        d.towersB[static_cast<size_t>(k)] = true;
        d.towerLevel[static_cast<size_t>(k)] = kItemLevel;
        // Defence kinds take their experience from the weapons' table too.
        d.towerxp[static_cast<size_t>(k)] = DataController::gunLevels[kItemLevel - 1];
        for (int a : kTowerAttachments[k]) {
            d.towerPlusB[static_cast<size_t>(k)][static_cast<size_t>(a)] = true;
            d.towerPlus[static_cast<size_t>(k)][static_cast<size_t>(a)] = true;
        }
    }
    return d;
}

bool AutoplayProfile::WriteIfMissing(int map) {
    std::error_code ec;
    // With an error code passed, exists() reports a failed check as false, and SaveData's result
    // then decides.
    if (std::filesystem::exists(SaveSystem::DATA_PATH(), ec)) return true;
    return SaveSystem::SaveData(Record(map));
}

}  // namespace grim
