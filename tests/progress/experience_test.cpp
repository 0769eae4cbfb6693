#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "progress/battle_hooks.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_codec.hpp"
#include "progress_fixture.hpp"

namespace grim {
namespace {

using test::ProgressTest;

// Stands in for the battle director: records its banners, holds its tutorial flag.
struct FakeDirector {
    std::shared_ptr<int> life = std::make_shared<int>(0);
    std::vector<std::pair<int, int>> banners;
    bool tuto = false;
    std::vector<uint8_t> fileAtBanner;  // what the save file held when the banner showed

    void Attach(const std::filesystem::path& save) {
        BattleHooks::Attach(
            life,
            [this, save](int type, int type2) {
                banners.emplace_back(type, type2);
                std::ifstream in(save, std::ios::binary);
                fileAtBanner.assign(std::istreambuf_iterator<char>(in), {});
            },
            [this] { return tuto; });
    }
};

class Experience : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        dc = &Controller();
        dc->LoadData();  // first start
        Log::Clear();
    }
    DataController* dc = nullptr;
    FakeDirector director;
};

TEST_F(Experience, NewPlayerReachesLevelOneAtExactly23WithTheBanner) {
    director.Attach(SavePath());
    dc->Xpplus(10);
    EXPECT_EQ(dc->level, 0);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));  // no level, no save
    dc->Xpplus(12);
    EXPECT_EQ(dc->level, 0);
    dc->Xpplus(1);
    EXPECT_EQ(dc->xp, 23);
    EXPECT_EQ(dc->level, 1);
    EXPECT_TRUE(dc->levelUp);
    EXPECT_EQ(director.banners, (std::vector<std::pair<int, int>>{{0, 0}}));
    // Saved with the new level.
    dc->level = 0;
    dc->LoadData();
    EXPECT_EQ(dc->level, 1);
    EXPECT_EQ(dc->xp, 23);
}

TEST_F(Experience, AWaitingLevelUpHoldsExperienceBelowTheNextThreshold) {
    dc->level = 1;
    dc->xp = 90;
    dc->levelUp = true;
    dc->Xpplus(5);
    EXPECT_EQ(dc->xp, 95);
    dc->Xpplus(10);  // would pass 100
    EXPECT_EQ(dc->xp, 95);
    EXPECT_EQ(dc->level, 1);
}

TEST_F(Experience, ALargeGainRaisesOneLevelAndKeepsAllTheExperience) {
    dc->Xpplus(200);
    EXPECT_EQ(dc->level, 1);
    EXPECT_EQ(dc->xp, 200);
    dc->levelUp = false;  // the menu handed out the reward
    dc->Xpplus(1);
    EXPECT_EQ(dc->level, 2);
    EXPECT_EQ(dc->xp, 201);
}

TEST_F(Experience, TopLevelsGainNothing) {
    dc->level = 6;
    dc->xp = 20000;
    dc->Xpplus(500);
    EXPECT_EQ(dc->xp, 20000);

    dc->gunLevel[3] = 5;
    dc->gunxp[3] = 25000;
    dc->GunXp(3, 100);
    EXPECT_EQ(dc->gunxp[3], 25000);
    EXPECT_TRUE(Log::Contains("Level Overpass"));

    Log::Clear();
    dc->towerLevel[2] = 5;
    dc->towerxp[2] = 25000;
    dc->TowerXP(2, 100);
    EXPECT_EQ(dc->towerxp[2], 25000);
    EXPECT_TRUE(Log::Lines().empty());  // defences stop without a line
}

TEST_F(Experience, DuringTheTutorialOnlyThePlayerGains) {
    director.tuto = true;
    director.Attach(SavePath());
    dc->GunXp(0, 50);
    dc->TowerXP(1, 50);
    dc->Xpplus(5);
    EXPECT_EQ(dc->gunxp[0], 0);
    EXPECT_EQ(dc->towerxp[1], 0);
    EXPECT_EQ(dc->xp, 5);
    EXPECT_TRUE(Log::Contains("Level Overpass"));
}

TEST_F(Experience, WeaponAndDefenceLevelsAreMarkedSavedAndBannered) {
    director.Attach(SavePath());
    struct Case {
        const char* what;
        std::function<void(DataController&, int, int)> gain;
        std::array<int32_t, 20> GameData::*levels;
        std::array<int32_t, 20> GameData::*exp;
        std::array<bool, 10> GameData::*marks;
        int bannerType;
    };
    const Case cases[] = {
        {"weapon", [](DataController& d, int n, int x) { d.GunXp(n, x); }, &GameData::gunLevel,
         &GameData::gunxp, &GameData::gunLevelUp, 1},
        {"defence", [](DataController& d, int n, int x) { d.TowerXP(n, x); }, &GameData::towerLevel,
         &GameData::towerxp, &GameData::towerLevelUp, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        director.banners.clear();
        Log::Clear();
        c.gain(*dc, 4, 119);
        EXPECT_EQ((dc->*c.levels)[4], 0);
        c.gain(*dc, 4, 1);  // 120: level 1
        EXPECT_EQ((dc->*c.levels)[4], 1);
        EXPECT_TRUE((dc->*c.marks)[4]);
        EXPECT_EQ(director.banners, (std::vector<std::pair<int, int>>{{c.bannerType, 4}}));
        // The record was saved before the banner showed.
        const SaveCodec::Result atBanner = SaveCodec::Decode(director.fileAtBanner);
        ASSERT_EQ(atBanner.status, SaveCodec::Status::Ok);
        EXPECT_EQ((atBanner.data.*c.levels)[4], 1);
        // Waiting for the menu: a gain that reaches 600 is refused with "Xp Overpass".
        c.gain(*dc, 4, 400);
        EXPECT_EQ((dc->*c.exp)[4], 520);
        c.gain(*dc, 4, 100);
        EXPECT_EQ((dc->*c.exp)[4], 520);
        EXPECT_EQ((dc->*c.levels)[4], 1);
        EXPECT_TRUE(Log::Contains("Xp Overpass"));
        // After the menu's visit the next threshold counts.
        (dc->*c.marks)[4] = false;
        c.gain(*dc, 4, 80);
        EXPECT_EQ((dc->*c.levels)[4], 2);
        EXPECT_EQ(director.banners.size(), 2u);
    }
}

TEST_F(Experience, NoDirectorNoBannerAndAGoneDirectorReadsAsAbsent) {
    dc->Xpplus(23);  // no director attached yet
    EXPECT_EQ(dc->level, 1);
    director.Attach(SavePath());
    director.tuto = true;
    director.life.reset();  // the battle scene was unloaded
    EXPECT_FALSE(BattleHooks::DirectorExists());
    dc->levelUp = false;
    dc->Xpplus(100);
    dc->GunXp(0, 120);  // no tutorial without a director
    EXPECT_EQ(dc->level, 2);
    EXPECT_EQ(dc->gunLevel[0], 1);
    EXPECT_TRUE(director.banners.empty());
}

TEST_F(Experience, OddValuesFromAFileNeitherCrashNorWrap) {
    // Values a damaged or foreign record may hold: levels out of range, experience at the top.
    dc->level = -80147340;
    dc->Xpplus(30);  // below zero counts as level 0
    EXPECT_EQ(dc->level, -80147339);
    dc->levelUp = false;
    dc->level = 2;
    dc->xp = 2147483600;
    dc->Xpplus(100);
    EXPECT_EQ(dc->xp, 2147483647);
    dc->gunLevel[1] = 9;
    dc->GunXp(1, 10);
    EXPECT_EQ(dc->gunxp[1], 0);
    dc->gunLevel[2] = -3;
    dc->GunXp(2, 120);
    EXPECT_EQ(dc->gunLevel[2], -2);
    const GameData before = *dc;
    dc->GunXp(10, 500);  // weapon numbers stop at 9
    dc->GunXp(-1, 500);
    dc->TowerXP(15, 500);
    EXPECT_EQ(static_cast<const GameData&>(*dc), before);
}

}  // namespace
}  // namespace grim
