#pragma once

#include <array>

namespace grim {

// The draw tables of the three chest kinds: which prize tier a draw of 1..100 lands in, which
// reward family a second draw picks within the tier, the coin prizes and the ranges of the
// item draws. The chest screen draws from them and its odds panel is computed from them, so
// the chances a player is shown are the chances the draw has.
class ChestTables {
  public:
    static constexpr int kKinds = 3;  // 0 normal, 1 rare, 2 epic
    static constexpr int kNormal = 0;
    static constexpr int kRare = 1;
    static constexpr int kEpic = 2;

    enum Tier { kPoor, kRegular, kGood, kTiers };
    enum Family {
        kCoins,
        kCammo0,  // camouflages 2..8
        kCammo1,  // 6..12
        kCammo2,  // 10..18
        kCammo3,  // 16..23
        kCharacter,
        kPlayerUpgrade,
        kTotemUpgrade,
        kGunAttachment,
        kTowerAttachment,
        kFamilies
    };

    // One draw: a uniform integer lo..hi, each band of it giving `value` (a tier or family).
    struct Band {
        int lo = 0;
        int hi = -1;
        int value = -1;
    };
    struct Table {
        int lo = 0;
        int hi = 0;
        int bands = 0;
        std::array<Band, 8> band{};
    };

    static const Table& TierTable(int kind);
    static const Table& FamilyTable(int tier, int kind);
    // The value of the band holding r; -1 when none does.
    static int Pick(const Table& t, int r);
    // How many of the draw's numbers give `value`, over how many there are.
    static double Share(const Table& t, int value);

    // Chances (0..1) of a tier, and of a family over all tiers, for a chest kind.
    static double TierChance(int kind, int tier);
    static double FamilyChance(int kind, int family);

    // The coin prize: r from 1 to 10; gems instead of coins where `gems` is set.
    struct CoinPrize {
        int amount = 0;
        bool gems = false;
    };
    static constexpr int kCoinDrawLo = 1;
    static constexpr int kCoinDrawHi = 10;
    static CoinPrize Coins(int kind, int r);

    // Camouflage numbers drawn by a camouflage family (cammo 0..3), both ends included.
    static constexpr std::array<std::array<int, 2>, 4> kCammoRange{{{2, 8}, {6, 12}, {10, 18}, {16, 23}}};
    // Characters drawn by chest kind.
    static constexpr std::array<std::array<int, 2>, kKinds> kCharacterRange{{{1, 7}, {4, 15}, {14, 22}}};

    static bool ValidKind(int kind) { return kind >= 0 && kind < kKinds; }
};

}  // namespace grim
