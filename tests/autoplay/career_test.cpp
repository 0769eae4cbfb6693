// The career bot through the real screens: a new player's start (first-start window, tutorial,
// chest, a battle and a race), a seasoned player's menu visit with a purchase on every
// screen (camouflages and attachments bought, the coin video watched on the house ad, redeem
// codes typed), every save decoding and every invariant holding; the limits that stop it;
// and one seed, one career.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/career_bot.hpp"
#include "game_modules.hpp"
#include "menu/redeem_codes.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/front_end.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"
#include "services/house_ad_provider.hpp"
#include "support/headless.hpp"

namespace grim::test {
namespace {

class Career : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
        // The desktop's videos: the house ad, five seconds a video.
        RewardedVideoService::SetShared(std::make_unique<HouseAdProvider>());
        RedeemCodes::Use(RedeemCodes::Make({}, "career", 10));
    }
    void TearDown() override {
        RewardedVideoService::SetShared(nullptr);
        RedeemCodes::Reset();
        Headless::TearDown();
    }
    // A career of `battles` battles and races, each stopped after wave 2; the lines it printed.
    CareerSummary Play(uint64_t seed, int battles, std::vector<std::string>* lines = nullptr,
                       std::function<void(CareerBot::Settings&)> more = {}) {
        Engine engine;
        FrontEnd front(engine);
        CareerBot::Settings settings{.seed = seed, .battles = battles, .wavesPerBattle = 2};
        if (more) more(settings);
        CareerBot bot(engine, settings);
        bot.onLine = [lines](const std::string& l) {
            if (lines) lines->push_back(l);
        };
        return bot.Run();
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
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
    // The bests by map are the record's, and the overall ones their best.
    int best = 0;
    for (size_t m = 0; m < 8; ++m) {
        EXPECT_EQ(s.mapWaves[m], saved->waveBest[m]) << m;
        EXPECT_EQ(s.mapRaceTimes[m], saved->raceBest[m]) << m;
        best = std::max(best, s.mapWaves[m]);
    }
    EXPECT_EQ(best, s.bestWave);
    EXPECT_NE(s.Json().find("\"mapBests\":{\"normal\":[" + std::to_string(s.mapWaves[0]) + ","), std::string::npos);
    // The coin video is due on a new record: watched on the first visit to the store, and
    // again on each later one, since the bot lets hours pass between visits.
    EXPECT_TRUE(Has(lines, "store: coin video watched, +25 coins"));
    EXPECT_GE(s.coinVideos, 2);
    EXPECT_TRUE(Has(lines, "store: this build takes no redeem codes"));
    EXPECT_EQ(s.codesTried, 0);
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
    d.gunPlusB[0][2] = true;  // one owned; the other open mount takes a bought one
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
    // The build knows the code of slot 3 (132 coins), and so does the player.
    RedeemCodes::Use(RedeemCodes::Make({"", "", "", "Career-132"}, "career", 10));
    std::vector<std::string> lines;
    const CareerSummary s =
        Play(4, 1, &lines, [](CareerBot::Settings& c) { c.redeemCodes = {"Career-132"}; });
    ASSERT_EQ(s.ended, "battles done") << s.fault;
    for (const char* step :
         {"player screen: upgrade", "player screen: ability", "player screen: character", "weapon screen: weapon",
          "weapon screen: attachment 2 on weapon 0 |", "weapon screen: attachment 0 on weapon 0 (bought)",
          "weapon screen: camouflage 16 bought for weapon 0", "tower screen: defence kind",
          "tower screen: attachment 3 on defence kind 0 |", "tower screen: attachment 0 on defence kind 0 (bought)",
          "totem screen: totem", "totem screen: upgrade", "chest opened: normal", "chest opened: rare",
          "store: 5 chest(s) of kind 0 for 4 gems", "store: coin video watched, +25 coins",
          "store: a made-up code refused", "store: known code 1 accepted", "store: known code 1 again refused"})
        EXPECT_TRUE(Has(lines, step)) << step << " in\n" << Joined(lines);
    // No line shows a code's text.
    EXPECT_FALSE(Has(lines, "Career-132"));
    EXPECT_EQ(s.codesTried, 3);
    EXPECT_EQ(s.codesRedeemed, 1);
    EXPECT_GE(s.coinVideos, 1);
    const std::optional<GameData> saved = SaveSystem::LoadData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->codes[3]);
    // Two mounts open on a weapon at level 3: the owned attachment and a bought one (damage
    // first); the fence at level 2 likewise, with life, since it is offered no damage.
    EXPECT_TRUE(saved->gunPlus[0][2] && saved->gunPlus[0][0] && saved->gunPlusB[0][0]);
    EXPECT_TRUE(saved->towerPlus[0][3] && saved->towerPlus[0][0] && saved->towerPlusB[0][0]);
    // The dearest coin camouflage bought first, and the last of the catalogue owned worn.
    EXPECT_TRUE(saved->cammosB[0][16]);
    int rarest = 0;
    for (int c = 0; c < 24; ++c)
        if (saved->cammosB[0][static_cast<size_t>(c)]) rarest = c;
    EXPECT_EQ(saved->gunCammo[0], rarest);
    EXPECT_GE(s.camouflagesOwned, 1);
    EXPECT_GE(s.camouflagesWorn, 1);
    EXPECT_TRUE(saved->playerUp[3] && saved->playerUp[8]);
    EXPECT_TRUE(saved->totemUp[1]);
    EXPECT_LE(saved->cAbility, 6);
}

TEST_F(Career, EachLimitStopsTheCareerAndTheSummarySaysWhich) {
    struct Case {
        const char* what;
        std::function<void(CareerBot::Settings&)> limit;
        const char* ended;
    };
    const Case cases[] = {
        {"battles", [](CareerBot::Settings& c) { c.battles = 1; }, "battles done"},
        {"game time", [](CareerBot::Settings& c) { c.maxGameSeconds = 20; }, "game time up"},
        {"wall time", [](CareerBot::Settings& c) { c.maxWallSeconds = 1e-6; }, "wall time up"},
        {"a level", [](CareerBot::Settings& c) { c.targetLevel = 1; }, "level 1"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(SaveSystem::DATA_PATH());
        const CareerSummary s = Play(2, 0, nullptr, c.limit);
        EXPECT_EQ(s.ended, c.ended) << c.what << ": " << s.fault;
        EXPECT_NE(s.Json().find(std::string("\"ended\":\"") + c.ended + "\""), std::string::npos) << c.what;
    }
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
