#pragma once

#include "progress/game_data.hpp"

namespace grim {

// The progress record the bot plays with when it brings its own: a seasoned player (level 5,
// every weapon and defence kind owned at level 4, with as many attachments fitted as the
// level opens mounts for (two on a weapon, three on a defence kind), four player
// upgrades and three totem upgrades equipped at level 2, the missile strike as its special
// ability), so that every shop button and the ability can matter, the harder maps can be played at all, and runs do not depend on
// anyone's save.
class AutoplayProfile {
public:
    static constexpr int kPlayerLevel = 5;
    static constexpr int kItemLevel = 3;  // the record's level: shown as 4 in the shop
    static constexpr int kUpgradeLevel = 2;
    static constexpr int kAbility = 0;  // Bomber
    // Plus life, plus damage, starting with the AK-17 and with the RK-7 as second weapon.
    static constexpr int kPlayerUpgrades[4] = {0, 3, 8, 26};
    // More totem life, more battle points, cheaper ammunition.
    static constexpr int kTotemUpgrades[3] = {0, 1, 3};
    // Weapon attachments fitted on every weapon: damage and fire rate. A weapon's mount m opens
    // at level m + 2, so a weapon at kItemLevel has kItemLevel - 1 of them.
    static constexpr int kWeaponAttachments[kItemLevel - 1] = {0, 2};
    // Tower attachments fitted, by defence kind (those its customisation offers).
    static constexpr int kTowerAttachments[8][3] = {{0, 3, 6}, {0, 1, 3}, {0, 1, 3}, {0, 1, 3},
                                                    {0, 1, 3}, {0, 1, 3}, {1, 6, 4}, {0, 1, 3}};

    static GameData Record(int map);
    // Writes the record into the current data folder's save file, unless one is there
    // already (a --data-dir given to try the bot on someone's progress). False when the
    // folder cannot take it.
    static bool WriteIfMissing(int map);
};

}  // namespace grim
