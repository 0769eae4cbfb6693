#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace grim {

// What a career came to: the record at the end and what the bot did on the way, as one JSON
// object. Everything but the wall seconds follows from the seed, so two careers of the same
// seed give the same summary.
struct CareerSummary {
    uint64_t seed = 1;
    int steps = 0;
    int level = 0;
    int xp = 0;
    int coins = 0;
    int gems = 0;
    std::array<int, 3> chestsOpened{};  // by kind: normal, rare, epic
    std::array<int, 3> chestsGranted{};
    int characters = 0;
    int weapons = 0;
    int defenceKinds = 0;
    int totems = 0;
    // Camouflages beyond each weapon's standard one; worn: weapons wearing one of them.
    int camouflagesOwned = 0, camouflagesWorn = 0;
    int weaponAttachmentsOwned = 0, weaponAttachmentsFitted = 0;
    int towerAttachmentsOwned = 0, towerAttachmentsFitted = 0;
    int playerUpgradesOwned = 0, playerUpgradesEquipped = 0;
    int totemUpgradesOwned = 0, totemUpgradesEquipped = 0;
    int purchases = 0;
    int battles = 0, hardBattles = 0, races = 0;
    int bestWave = 0, bestHardWave = 0;
    int bestRaceTime = 0;  // hundredths, 0: none
    // Per map (index map - 1): best normal and hard waves, best race times (0: none).
    std::array<int, 8> mapWaves{}, mapHardWaves{}, mapRaceTimes{};
    int gifts = 0;
    int coinVideos = 0;    // store coin videos watched to the end and paid
    int codesTried = 0, codesRedeemed = 0;
    int64_t savesWritten = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    // "level 6", "battles done", "game time up", "wall time up", "window closed", "stuck: ...",
    // "save unreadable", or the failing rule's row.
    std::string ended = "playing";
    std::string fault;  // the failing invariant's detail, when one failed

    std::string Json(bool withWall = true) const;
};

}  // namespace grim
