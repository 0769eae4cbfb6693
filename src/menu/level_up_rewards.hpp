#pragma once

#include "progress/game_data.hpp"

namespace grim {

// What each level brings, applied to the progress record once, when the menu queues the
// level's card. New-item alerts light the badges of the screens that show the new things.
class LevelUpRewards {
  public:
    // Layout of the player-screen alert flags (playerAlert).
    static constexpr int kUpgradeSlotAlert = 0;  // + slot 0..3
    static constexpr int kAbilityAlert = 4;      // + ability 0..6
    static constexpr int kCharacter22Alert = 11;
    static constexpr int kWeaponAlert = 29;  // + weapon 1..9
    static constexpr int kTowerAlert = 40;   // + defence kind 0..7
    static constexpr int kGoldCharacter = 22;

    // What the menu shows besides the record's changes.
    struct PlayerGrant {
        bool chestHint = false;  // the hint pointing at the chest
        bool lucas = false;      // the level-1 guide
    };

    // The grants of player level `level` (1..6); other levels grant nothing.
    static PlayerGrant GrantPlayerLevel(GameData& d, int level);
    // Weapon `w` reached level `n` (1..5): camouflages and weapon-screen flags.
    static void GrantWeaponLevel(GameData& d, int w, int n);
    // Defence kind `t` reached level `n`: levels 1..3 open the mount of that number.
    static void GrantTowerLevel(GameData& d, int t, int n);

    // Weapon and defence progress back to a new player's (the tutorial's loan returned).
    static void ResetToNewPlayer(GameData& d);
};

}  // namespace grim
