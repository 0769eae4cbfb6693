#pragma once

#include <array>
#include <string>

#include "platform/core/math.hpp"

namespace grim {

// The battle screen's texts in both languages (0 English, 1 Spanish) and the placement of
// the level-up banner's item icons.
class BattleTexts {
public:
    // The progress record's language (English without a record).
    static int Language();
    static std::string Today(int lang);      // before the day's continue count
    static std::string WaveScore(int lang);  // before the wave reached
    static std::string GunLevelUp(int lang);
    static std::string TowerLevelUp(int lang);
    static std::string Restart(int lang);
    static std::string Resume(int lang);
    static std::string GoodJob(int lang);
    static std::string ContinueQ(int lang);
    static std::string NewBest(int lang);
    static std::string GameOverTitle(int lang);
    // The game-over panel's figures: 0 best wave, 1 points earned, 2 zombies killed, 3 coins.
    static std::string Figure(int lang, int which);
    static std::string HardMode(int lang);  // the battle screen's mark of a hard battle
    static std::string Tutorial(int lang, int step);  // steps 0..6
    static std::string TowerName(int lang, int kind);  // empty for other kinds
    // The weapon's picture in a camouflage, as "Folder#index" of the sprite catalogue.
    static std::string WeaponSprite(int weapon, int cammo);
    static std::string TowerIcon(int kind);

    struct IconPlace {
        Vec2 size;
        Vec2 position;
        Color color = Color::White();
        bool mirrored = false;
    };
    static const std::array<IconPlace, 10> kWeaponIcons;
    static const std::array<IconPlace, 8> kTowerIcons;
};

}  // namespace grim
