#pragma once

#include <array>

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
    static constexpr int kGoldLevel = 6;  // the player level that brings the gold character
    static constexpr int kPlayerLevels = 6;
    static constexpr int kWeaponLevels = 5;

    // A short list of item numbers (at most three per level).
    struct Ids {
        int count = 0;
        std::array<int, 3> v{};
        constexpr Ids() = default;
        constexpr Ids(int a) : count(1), v{a, 0, 0} {}
        constexpr Ids(int a, int b) : count(2), v{a, b, 0} {}
        constexpr Ids(int a, int b, int c) : count(3), v{a, b, c} {}
        constexpr const int* begin() const { return v.data(); }
        constexpr const int* end() const { return v.data() + count; }
    };
    // What a player level brings; the alerts follow the level gates of the screens that
    // offer the items.
    struct PlayerLevel {
        std::array<int, 3> chests;  // normal, rare, epic
        Ids weapons, towers, upgradeSlots, abilities, totemMounts;
    };
    // What a weapon level brings: alerts 0..2 open mounts 0..2, 3..9 mark the camouflages
    // granted.
    struct WeaponLevel {
        Ids cammos, alerts;
    };
    // Player level 1..kPlayerLevels and weapon level 1..kWeaponLevels; outside, nothing.
    static const PlayerLevel& PlayerLevelRow(int level);
    static const WeaponLevel& WeaponLevelRow(int n);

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
