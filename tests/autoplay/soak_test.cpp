// The bot plays the first five waves (the fifth brings bosses) of every map in both modes
// while every frame is checked: the battle's counts stay sane, the zombies the director
// counts are the ones on the field, no objects pile up from wave to wave or survive a scene
// change, and every save reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/autoplay_battle.hpp"
#include "autoplay/autoplay_bot.hpp"
#include "autoplay/autoplay_profile.hpp"
#include "battle/coin.hpp"
#include "battle/game_chest.hpp"
#include "director/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/front_end.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"
#include "support/headless.hpp"
#include "zombies/zombie_base.hpp"

namespace grim::test {
namespace {

std::vector<char> FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
    int map;
    bool hard;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& i) {
    return "Map" + std::to_string(i.param.map) + (i.param.hard ? "Hard" : "Normal");
}

class Soak : public Headless, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
    }

    // Zombies and bosses still fighting on the field.
    int ZombiesOnField() {
        int n = 0;
        for (const auto& o : scene().objects()) {
            if (o->destroyed() || (o->tag != "Enemy" && o->tag != "Boss")) continue;
            const ZombieBase* z = o->GetComponent<ZombieBase>();
            if (z && !z->alreadyDead && !z->exploded()) ++n;
        }
        return n;
    }

    // The objects of the scene but the defences bought and the pick-ups lying about: at
    // each countdown, once the dead have faded, the same number as at the first.
    int64_t Settled(const GameController& gc) {
        std::set<const GameObject*> bought;
        for (const auto& t : gc.towers)
            if (const GameObject* o = t.get()) bought.insert(o);
        int64_t n = 0;
        for (const auto& o : scene().objects()) {
            if (o->destroyed()) continue;
            const GameObject* root = o.get();
            while (root->parent()) root = root->parent();
            if (bought.count(root) || root->GetComponent<Coin>() || root->GetComponent<GameChest>())
                continue;
            ++n;
        }
        return n;
    }
};

TEST_P(Soak, BotPlaysWithEveryCheckHolding) {
    const Case c = GetParam();
    ASSERT_TRUE(SaveSystem::SaveData(AutoplayProfile::Record(c.map)));
    FrontEnd front(engine());
    DataController::AddToScene(scene());
    Frames(1);
    engine().LoadSceneNow("Menu");
    Frames(2);
    const int64_t menuObjects = GameObject::LiveCount();
    const size_t menuBodies = scene().physics().bodyCount();
    AutoplayBattle battle;
    battle.map = c.map;
    battle.waves = 5;  // through the first boss wave
    battle.seed = kSeed;
    battle.scene = c.hard ? "Hard" : "Prueba";
    const std::unique_ptr<AutoplayBot> bot = StartAutoplayBattle(engine(), battle);

    std::vector<char> lastSave = FileBytes(SaveSystem::DATA_PATH());
    int saves = 0;
    int countdown = 0;
    int64_t settled = -1;
    for (int64_t frame = 0; !bot->finished(); ++frame) {
        ASSERT_LT(frame, 200000) << "the bot's battle did not end";
        const int64_t before = Time::stepCount();
        engine().Frame(Engine::kHeadlessFrameUs);
        ASSERT_EQ(Time::stepCount(), before + 1);
        GameController* gc = GameController::instance.get();
        ASSERT_NE(gc, nullptr);
        SCOPED_TRACE("wave " + std::to_string(gc->wave) + ", frame " + std::to_string(frame));
        for (int v : {gc->enemiesAlive, gc->enemiesCount, gc->bossesCount, gc->points, gc->ccoins,
                      gc->life, gc->ammoLeft, gc->ammoLeft2, gc->ammoClip, gc->ammoClip2})
            ASSERT_GE(v, 0);
        const int field = ZombiesOnField();
        if (!gc->firstWaveSpawn) {
            ASSERT_EQ(gc->enemiesAlive, field + gc->enemiesCount + gc->bossesCount);
        }
        // Three seconds into each countdown the last wave's dead have faded away.
        if (gc->waveOver && gc->timeBtwWaves < static_cast<float>(gc->waveTime - 3) &&
            countdown != gc->wave) {
            countdown = gc->wave;
            if (settled < 0) settled = Settled(*gc);
            ASSERT_EQ(Settled(*gc), settled) << "objects left behind by wave " << gc->wave - 1;
        }
        std::vector<char> now = FileBytes(SaveSystem::DATA_PATH());
        if (now != lastSave) {
            ++saves;
            ASSERT_TRUE(SaveSystem::LoadData().has_value()) << "save " << saves << " does not decode";
            lastSave.swap(now);
        }
    }
    EXPECT_EQ(bot->summary().outcome, AutoplaySummary::Outcome::WavesDone) << bot->summary().Json();
    EXPECT_GT(bot->summary().abilitiesUsed, 0) << "the bot never used its special ability";
    EXPECT_GT(saves, 0);
    engine().LoadSceneNow("Menu");
    Frames(2);
    EXPECT_EQ(GameObject::LiveCount(), menuObjects) << "objects outlived the battle scene";
    EXPECT_EQ(scene().physics().bodyCount(), menuBodies);
}

// Two plays of the same battle from the same record and seed, one after the other, each on
// an engine of its own as a run of the game has, come to the same summary; another seed
// plays another battle.
class Replay : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
    }

    static std::string Play(const Case& c, uint64_t seed, int waves) {
        // A record afresh: the last play saved its progress.
        EXPECT_TRUE(SaveSystem::SaveData(AutoplayProfile::Record(c.map)));
        Engine engine;
        FrontEnd front(engine);
        AutoplayBattle battle;
        battle.map = c.map;
        battle.waves = waves;
        battle.seed = seed;
        battle.scene = c.hard ? "Hard" : "Prueba";
        std::unique_ptr<AutoplayBot> bot = StartAutoplayBattle(engine, battle);
        PlayAutoplayBattle(engine, *bot);
        EXPECT_TRUE(bot->finished());
        return bot->summary().Json(false);
    }
};

TEST_F(Replay, SameSeedSameBattle) {
    for (const Case c : {Case{8, false}, Case{5, true}}) {
        const std::string first = Play(c, 7, 4);
        EXPECT_NE(first.find("\"waves_cleared\": 4"), std::string::npos) << first;
        EXPECT_EQ(Play(c, 7, 4), first);
        EXPECT_NE(Play(c, 8, 4), first);
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (int m = 1; m <= 8; ++m)
        for (bool hard : {false, true}) out.push_back({m, hard});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryMap, Soak, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace grim::test
