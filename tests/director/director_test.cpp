/*
 * Drives battles through the game controller and checks wave sizes, spawn timing, boss arrival,
 * experience, saved records and start-up state. Dummy enemies stand behind the zombie and boss
 * template names, so the controller spawns objects that die only when a test calls Kill, which
 * reports the death back through EnemyDead. A test starts a battle on a map, then shortens waits
 * by writing the controller's public timers, or runs simulated time when the timing itself is
 * checked. The death that brings enemiesAlive to zero ends the wave, and the counters then already
 * describe the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_scene.hpp"
#include "catalogue/sm.hpp"
#include "director/game_controller.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "progress/data_controller.hpp"
#include "support/battle_fixture.hpp"

namespace grim {
namespace {

// Stand-ins for the zombie and boss templates: they only count and die on request.
class Dummy : public Component {
public:
    bool boss = false;
    // Game time of the spawn, from which the boss test measures the delay between arrivals.
    double bornAt = 0;
    void Awake() override { bornAt = Time::time(); }
    void Kill() {
        // The death is reported before the object is destroyed. The check lets a dummy be killed
        // when no controller exists.
        if (GameController* gc = GameController::instance.get()) gc->EnemyDead();
        scene().Destroy(gameObject);
    }
};

// The lambda holds its own copy of the flag because it runs later, at spawn time. The tag matters
// as much as the component: Alive finds dummies by tag.
Template DummyTemplate(const char* name, bool boss) {
    return Template{name, [boss](Scene& s) {
                        GameObject* o = s.CreateObject(boss ? "boss" : "zombie");
                        o->tag = boss ? "Boss" : "Enemy";
                        o->AddComponent<Dummy>()->boss = boss;
                        return o;
                    }};
}

class Director : public test::BattleFixture {
protected:
    // Registration has to come before a battle spawns anything. Tests that loop over cases call
    // this again by hand after TearDown, which gives each case a fresh battle; a controller
    // reference from the previous case must not be kept.
    void SetUp() override {
        BattleFixture::SetUp();
        for (const char* n : {"Zombie", "ZombieSmall", "ZombieBig"}) Templates::Register(DummyTemplate(n, false));
        for (const char* n : {"BossHeavy", "BossJumping", "BossSpawning"}) Templates::Register(DummyTemplate(n, true));
    }
    // Starts a battle on `map`; level 1 so that no tutorial runs.
    GameController& Start(int map, bool hard = false) {
        LoadBattle(map, hard);
        // One frame lets the controller start up, so countdowns may already be slightly below
        // their initial value. Hence the 0.03 tolerances.
        Frames(1);
        return gc();
    }
    // Returns a separate list, so killing its members does not disturb the iteration. Objects with
    // these tags are expected to carry a Dummy, since callers use the pointers unchecked.
    std::vector<Dummy*> Alive(bool bosses = false) {
        std::vector<Dummy*> out;
        for (auto* o : scene().FindGameObjectsWithTag(bosses ? "Boss" : "Enemy"))
            out.push_back(o->GetComponent<Dummy>());
        return out;
    }
    // Lets the wave spawn everything at once, then kills it all.
    void ClearWave(GameController& gc) {
        gc.timeBtwWaves = 0;
        // Zeroing the spawn timer before each step replaces the wait between zombies. The guard
        // only prevents an endless loop; a wave that fails to finish shows up in the caller's
        // checks.
        for (int guard = 0; guard < 100000 && (gc.enemiesCount > 0 || gc.firstWaveSpawn); ++guard) {
            gc.timeToSpawn = 0;
            Steps(1);
        }
        // Bosses keep their own 3 s rhythm, which the zeroed timer does not shorten. With 2 still
        // to come this waits 3.2 * 3 = 9.6 s, past the second arrival at 6 s.
        Seconds(3.2 * (gc.bossesCount + 1));
        for (int guard = 0; guard < 1000 && gc.enemiesAlive > 0; ++guard) {
            for (Dummy* z : Alive()) z->Kill();
            for (Dummy* b : Alive(true)) b->Kill();
            Frames(1);
        }
    }
};

TEST_F(Director, WaveSizesByMap) {
    struct Row {
        int map;
        std::vector<std::pair<int, int>> waves;  // (ordinary zombies, bosses) of waves 1..20
    };
    // In every fifth wave the ordinary zombies drop to map + wave - 5 and wave / 5 bosses join:
    // map 4, wave 10 gives 4 + 5 = 9 zombies and 2 bosses.
    const std::vector<Row> rows = {
        {1, {{6, 0}, {8, 0}, {11, 0}, {15, 0}, {1, 1}, {21, 0}, {24, 0}, {28, 0}, {31, 0}, {6, 2}, {37, 0}, {41, 0}}},
        {4, {{9, 0}, {14, 0}, {17, 0}, {27, 0}, {4, 1}, {33, 0}, {36, 0}, {46, 0}, {49, 0}, {9, 2}, {55, 0}, {65, 0}}},
        {8, {{13, 0}, {22, 0}, {25, 0}, {43, 0}, {8, 1}, {49, 0}, {52, 0}, {70, 0}, {73, 0}, {13, 2}, {79, 0}, {97, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "map " << r.map);
        TearDown();
        SetUp();
        GameController& gc = Start(r.map);
        for (size_t w = 0; w < r.waves.size(); ++w) {
            // Stops at once if a wave was skipped or repeated, as later rows would be compared
            // with the wrong wave.
            ASSERT_EQ(gc.wave, static_cast<int>(w + 1));
            EXPECT_EQ(gc.enemiesCount, r.waves[w].first) << "wave " << w + 1;
            EXPECT_EQ(gc.bossesCount, r.waves[w].second) << "wave " << w + 1;
            ClearWave(gc);
        }
        // Waves 15 and 20 on the way.
        while (gc.wave < 15) ClearWave(gc);
        EXPECT_EQ(gc.bossesCount, 3);
        EXPECT_EQ(gc.enemiesCount, r.map + 10);
        while (gc.wave < 20) ClearWave(gc);
        EXPECT_EQ(gc.bossesCount, 4);
        EXPECT_EQ(gc.enemiesCount, r.map + 15);
    }
}

TEST_F(Director, SpawnIntervalShrinksPerClearedWaveUntilItsFloor) {
    GameController& gc = Start(1);
    EXPECT_FLOAT_EQ(gc.firstTimeToSpawn, 3.0f);
    // Clearing wave n takes 0.4 / n off the interval: 3.0 - 0.4 = 2.6, then - 0.2 = 2.4, then -
    // 0.133, then - 0.1.
    const std::vector<float> want = {2.6f, 2.4f, 2.4f - 0.4f / 3, 2.4f - 0.4f / 3 - 0.1f};
    for (float w : want) {
        ClearWave(gc);
        EXPECT_NEAR(gc.firstTimeToSpawn, w, 1e-5);
    }
    // Once below 0.7 it stays.
    gc.firstTimeToSpawn = 0.75f;
    // This clears wave 5, so the step is 0.08 and 0.75 becomes 0.67, below the limit.
    ClearWave(gc);
    const float after = gc.firstTimeToSpawn;
    EXPECT_NEAR(after, 0.75f - 0.4f / 5, 1e-5);  // the test is made before the subtraction
    EXPECT_LT(after, 0.7f);
    ClearWave(gc);
    ClearWave(gc);
    EXPECT_FLOAT_EQ(gc.firstTimeToSpawn, after);
}

TEST_F(Director, BossesComeThreeSecondsApartAndTheWaveWaitsForThem) {
    GameController& gc = Start(1);
    while (gc.wave < 10) ClearWave(gc);
    ASSERT_EQ(gc.bossesCount, 2);
    gc.timeBtwWaves = 0;
    Steps(1);  // the wave's first spawn
    const double start = Time::time();
    // The whole wave counts as alive from its first spawn, including zombies and bosses that have
    // not appeared yet.
    EXPECT_EQ(gc.enemiesAlive, 6 + 2);
    Seconds(2.9);
    EXPECT_TRUE(Alive(true).empty());
    Seconds(0.2);
    ASSERT_EQ(Alive(true).size(), 1u);
    EXPECT_NEAR(Alive(true)[0]->bornAt - start, 3.0, 0.03);
    Seconds(3);
    ASSERT_EQ(Alive(true).size(), 2u);
    EXPECT_NEAR(Alive(true)[1]->bornAt - start, 6.0, 0.03);
    EXPECT_EQ(gc.bossesCount, 0);
    // A spawning boss brings two more; the wave waits for them too.
    gc.enemiesAlive += 2;
    while (gc.enemiesCount > 0) {
        gc.timeToSpawn = 0;
        Steps(1);
    }
    for (Dummy* z : Alive()) z->Kill();
    for (Dummy* b : Alive(true)) b->Kill();
    Frames(1);
    EXPECT_EQ(gc.enemiesAlive, 2);
    EXPECT_FALSE(gc.waveOver);
    EXPECT_EQ(gc.wave, 10);
    gc.EnemyDead();
    gc.EnemyDead();
    EXPECT_TRUE(gc.waveOver);
    EXPECT_EQ(gc.wave, 11);
}

TEST_F(Director, ALeftOverZombieOnlyCountsDown) {
    GameController& gc = Start(1);
    ClearWave(gc);
    const int xpBefore = DataController::instance->xp;
    // The wave is already over here, so this death brings the counter to zero a second time. It
    // must not advance the wave from 2 to 3.
    gc.enemiesAlive = 1;
    gc.EnemyDead();
    EXPECT_EQ(gc.wave, 2);
    EXPECT_EQ(gc.enemiesAlive, 0);
    EXPECT_EQ(DataController::instance->xp, xpBefore + 1);  // map / 3 + 1
}

TEST_F(Director, TheRestOfTheSpawnTimerDelaysTheNextWave) {
    GameController& gc = Start(1);
    gc.timeBtwWaves = 0;
    while (gc.enemiesCount > 0) {
        gc.timeToSpawn = 0;
        Steps(1);
    }
    // The last zombie spawned: 3 s until the next spawn would have come. Kill all at once.
    for (Dummy* z : Alive()) z->Kill();
    Frames(1);
    ASSERT_TRUE(gc.waveOver);
    // Copied now because the timer changes as time runs.
    const float left = gc.timeToSpawn;
    EXPECT_GT(left, 2.5f);
    EXPECT_NEAR(gc.timeBtwWaves, 12, 0.03);
    // The countdown and the leftover add up: with 3 s left, nothing has spawned at 14.9 s and one
    // zombie is there at 15.2 s.
    Seconds(12.0 + left - 0.1);
    EXPECT_TRUE(Alive().empty());
    Seconds(0.3);
    EXPECT_EQ(Alive().size(), 1u);
}

TEST_F(Director, ClearingWaveOneRaisesTheBestToTwo) {
    GameController& gc = Start(1);
    EXPECT_FALSE(gc.newBestShown);
    ClearWave(gc);
    EXPECT_TRUE(gc.newBestShown);
    // Records are indexed by map - 1 and hold the wave reached, not the last one cleared.
    EXPECT_EQ(DataController::instance->waveBest[0], 2);
    EXPECT_EQ(DataController::instance->typeLdb, 1);
    // Saved at once: the file says so too.
    DataController::instance->waveBest[0] = 0;
    // Loading overwrites the zero just set in memory, so a 2 afterwards can only come from the
    // saved data.
    DataController::instance->LoadData();
    EXPECT_EQ(DataController::instance->waveBest[0], 2);
}

TEST_F(Director, HardModeCountdownsAndRecords) {
    struct Case {
        bool hard;
        float first, later;
        int totemLife;
    };
    for (const Case c : {Case{false, 10, 12, 20}, Case{true, 5, 6, 10}}) {
        SCOPED_TRACE(c.hard ? "hard" : "normal");
        TearDown();
        SetUp();
        GameController& gc = Start(3, c.hard);
        EXPECT_EQ(gc.hardMode, c.hard);
        EXPECT_NEAR(gc.timeBtwWaves, c.first, 0.03);
        EXPECT_EQ(gc.defendLife, c.totemLife);
        // The first zombie comes when the countdown ran out.
        Seconds(c.first - 0.1);
        EXPECT_TRUE(Alive().empty());
        Seconds(0.15);
        EXPECT_EQ(Alive().size(), 1u);
        ClearWave(gc);
        EXPECT_NEAR(gc.timeBtwWaves, c.later, 0.03);
        // Each mode keeps its own record list; index 2 is map 3.
        EXPECT_EQ(c.hard ? DataController::instance->hardBest[2] : DataController::instance->waveBest[2], 2);
        EXPECT_EQ(DataController::instance->typeLdb, c.hard ? 19 : 3);
    }
}

TEST_F(Director, PauseHoldsTheCountdown) {
    GameController& gc = Start(2);
    Seconds(2);
    const float before = gc.timeBtwWaves;
    Time::SetTimeScale(0);
    // Frames keep running while scaled time stands still, so a countdown that counted frames would
    // fail here.
    Frames(500);
    EXPECT_FLOAT_EQ(gc.timeBtwWaves, before);
    Time::SetTimeScale(1);
    Seconds(1);
    EXPECT_NEAR(gc.timeBtwWaves, before - 1, 0.03);
    // 10 s at the start, less 2 s before the pause and 1 s after it, shows as 7.
    EXPECT_EQ(gc.countDownText, "7");
}

TEST_F(Director, TheMapChoosesTheZombieColourTheme) {
    // The themes repeat every three maps as (map - 1) % 3: map 6 gives 5 % 3 = 2 and map 8 gives 7
    // % 3 = 1.
    for (const auto& [map, theme] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 0}, {6, 2}, {8, 1}}) {
        TearDown();
        SetUp();
        Start(map);
        ASSERT_TRUE(SM::instance);
        EXPECT_EQ(SM::instance->lvl, theme) << "map " << map;
    }
}

TEST_F(Director, StartUpSetsTheFirstWaveAndStartExperience) {
    GameController& gc = Start(8);
    EXPECT_EQ(gc.currentMap, 8);
    EXPECT_EQ(gc.enemiesCount, 13);
    EXPECT_FLOAT_EQ(gc.firstTimeToSpawn, 2.65f);
    EXPECT_EQ(gc.bulletVelocity, -65);
    // The opening countdown counts as time between waves, although the first wave's size is
    // already set.
    EXPECT_TRUE(gc.waveOver);
    EXPECT_EQ(DataController::instance->xp, 2 * 8 + 8);
    // Only the chosen map is switched on; its two spawn points and its shop spots are found.
    int active = 0;
    // Empty entries in the map list count as inactive.
    for (auto& m : gc.maps) active += m && m->activeSelf();
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(gc.maps[7]->activeSelf());
    EXPECT_EQ(gc.spawn.size(), 2u);
    // Defences and shop spots are matched by index, so both lists need the same length.
    EXPECT_EQ(gc.towers.size(), gc.shop.size());
    EXPECT_GE(gc.shop.size(), 5u);
    // The order is fixed: the left spawn point comes first, the right one second.
    EXPECT_LT(gc.spawn[0]->transform.position().x, -20);
    EXPECT_GT(gc.spawn[1]->transform.position().x, 20);
}

}  // namespace
}  // namespace grim
