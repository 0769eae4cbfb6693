#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace grim {

class Sprite;

// The 28 player upgrade kinds as the player screen and the chest screen show them: title and
// description in both languages, the picture, and the weapon a weapon kind starts with.
// Kinds 6..15 start the battle with weapon k - 6, kinds 19..27 take weapon k - 18 as the
// second weapon; 16..18 are the elemental bullets.
class PlayerUpgradeCatalogue {
  public:
    static constexpr int kKinds = 28;
    static constexpr int kPlusLife = 0;
    static constexpr int kTripleJump = 1;
    static constexpr int kClockLevel = 6;
    static constexpr int kFirstStartWeapon = 6;
    static constexpr int kLastStartWeapon = 15;
    static constexpr int kFirstSecondWeapon = 19;
    static constexpr int kLastSecondWeapon = 27;
    // The start-weapon kind and the second-weapon kind of one weapon lie this far apart.
    static constexpr int kSecondWeaponOffset = 12;
    // The upgrade pictures' folder: 0 is the empty (or not owned) picture.
    static constexpr const char* kIconFolder = "Icons/PlayerUpgrades";
    static constexpr const char* kAbilityFolder = "Icons/Abilities";
    static constexpr int kNoAbilityIcon = 7;

    static bool IsStartWeapon(int k) { return k >= kFirstStartWeapon && k <= kLastStartWeapon; }
    static bool IsSecondWeapon(int k) { return k >= kFirstSecondWeapon && k <= kLastSecondWeapon; }
    static bool IsWeaponKind(int k) { return IsStartWeapon(k) || IsSecondWeapon(k); }
    // The weapon a weapon kind shows (Clock 0 .. Nailgun 9); -1 for the other kinds.
    static int Weapon(int k);
    // The kind's picture in the upgrade pictures (kIconFolder); 0 outside 0..27.
    static int Icon(int k);

    // Texts with L = the kind's level; empty outside 0..27. Language 1 is Spanish, any other
    // English.
    static std::string Title(int k, int idiom);
    static std::string Description(int k, int level, int idiom);
    // The chest screen's wording: a single extra heart reads "corazon" in Spanish.
    static std::string ChestDescription(int k, int level, int idiom);
    // The info panel's level line: "Level " + L, empty for the triple jump.
    static std::string LevelLine(int k, int level, int idiom);
    // A slot's level text: the level, empty for the triple jump.
    static std::string SlotLevel(int k, int level);

    // Weapon pictures on upgrades: sprite 0 of the weapon's set (weapons other than 1..9
    // show the clock) and its size on screen ((0, 0) outside 0..9).
    static const Sprite* GunImage(int w);
    static Vec2 GunSize(int w);
};

}  // namespace grim
