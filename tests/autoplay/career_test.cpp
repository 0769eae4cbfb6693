// The career bot through the real screens: a new player's start (first-start window, tutorial,
// chest, a battle and a race), a seasoned player's menu visit with a purchase on every
// screen, every save decoding and every invariant holding; and one seed, one career.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/career_bot.hpp"
#include "game_modules.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/front_end.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"
#include "support/headless.hpp"

namespace grim::test {
namespace {

class Career : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
    }
    // A career of `battles` battles and races, each stopped after wave 2; the lines it printed.
    CareerSummary Play(uint64_t seed, int battles, std::vector<std::string>* lines = nullptr) {
        Engine engine;
        FrontEnd front(engine);
        CareerBot bot(engine, {.seed = seed, .battles = battles, .wavesPerBattle = 2});
        bot.onLine = [lines](const std::string& l) {
            if (lines) lines->push_back(l);
        };
        return bot.Run();
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Career, ANewPlayerGoesThroughTheTutorialAChestABattleAndARace) {
    std::vector<std::string> lines;
    // Two battles bring level 2, which opens the races.
    const CareerSummary s = Play(3, 3, &lines);
    ASSERT_EQ(s.ended, "battles done") << s.fault;
    EXPECT_TRUE(Has(lines, "tutorial battle: tutorial over")) << lines.size();
    EXPECT_GE(s.chestsOpened[0] + s.chestsOpened[1] + s.chestsOpened[2], 1);
    EXPECT_TRUE(Has(lines, "weapon screen: weapon"));
    EXPECT_TRUE(Has(lines, "tower screen: defence kind"));
    EXPECT_EQ(s.battles, 3);  // the tutorial's and two more
    EXPECT_EQ(s.races, 1);
    EXPECT_GT(s.bestRaceTime, 0);
    EXPECT_GE(s.level, 1);
    EXPECT_GT(s.savesWritten, s.steps);
    // The record left behind is the one the summary tells of.
    const std::optional<GameData> saved = SaveSystem::LoadData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->level, s.level);
    EXPECT_EQ(saved->coins, s.coins);
    EXPECT_EQ(saved->chest[0], s.chestsGranted[0] - s.chestsOpened[0]);
}

TEST_F(Career, ASeasonedPlayerBuysAndFitsOnEveryScreen) {
    GameData d;
    d.level = 4;
    d.xp = DataController::llevels[3] + 10;
    d.coins = 3000;
    d.gems = 5;
    d.sound = true;
    d.cAbility = 10;
    d.tut1 = d.tutC = d.tutC2 = d.tut2 = true;  // the guides were read
    d.gunsB[0] = true;
    d.gunLevel[0] = 3;
    d.cammosB[0][0] = true;
    d.gunPlusB[0][0] = d.gunPlusB[0][2] = d.gunPlusB[0][6] = true;
    d.towersB[0] = true;
    d.towerLevel[0] = 2;
    d.towerPlusB[0][3] = true;  // repair: one the fence offers
    d.playersB[0] = true;
    d.playerUpgrades[3] = 2;
    d.playerUpgrades[8] = 1;
    d.totemsB[0] = true;
    d.totemUpgrades[1] = 1;
    d.chest = {1, 1, 0};
    for (int m = 0; m < 8; ++m) d.mapsUnlocked[static_cast<size_t>(m)] = true;
    ASSERT_TRUE(SaveSystem::SaveData(d));
    std::vector<std::string> lines;
    const CareerSummary s = Play(4, 1, &lines);
    ASSERT_EQ(s.ended, "battles done") << s.fault;
    for (const char* step : {"player screen: upgrade", "player screen: ability", "player screen: character",
                             "weapon screen: weapon", "weapon screen: attachment", "tower screen: defence kind",
                             "tower screen: attachment", "totem screen: totem", "totem screen: upgrade",
                             "chest opened: normal", "chest opened: rare", "store: 5 chest(s) of kind 0 for 4 gems"})
        EXPECT_TRUE(Has(lines, step)) << step;
    const std::optional<GameData> saved = SaveSystem::LoadData();
    ASSERT_TRUE(saved);
    // Two mounts open on a weapon at level 3, and both are taken.
    int fitted = 0;
    for (bool b : saved->gunPlus[0]) fitted += b ? 1 : 0;
    EXPECT_EQ(fitted, 2);
    EXPECT_TRUE(saved->playerUp[3] && saved->playerUp[8]);
    EXPECT_TRUE(saved->totemUp[1]);
    EXPECT_LE(saved->cAbility, 6);
}

TEST_F(Career, TheSameSeedLivesTheSameCareer) {
    std::vector<std::string> first, second;
    const std::string a = Play(7, 2, &first).Json(false);
    // A fresh record again.
    std::filesystem::remove(SaveSystem::DATA_PATH());
    const std::string b = Play(7, 2, &second).Json(false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace grim::test
