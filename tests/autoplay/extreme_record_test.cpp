// A save file may hold any number in any member. The menu, both battle modes, the race and
// the chest screen start from a record whose every number is extreme and whose every flag is
// set (every upgrade equipped, every level-up pending), and in the battles the bot plays:
// under the sanitizers nothing may overflow, and what the battle shows stays in range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

#include "autoplay/autoplay_battle.hpp"
#include "autoplay/autoplay_bot.hpp"
#include "director/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/core/time.hpp"
#include "platform/render/front_end.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"
#include "support/headless.hpp"

namespace grim::test {
namespace {

struct Extreme {
    const char* name;
    int32_t number;  // every Int32 member
    uint64_t stamp;  // every UInt64 member
    int64_t ticks;   // both date-times
    // The player's, weapons' and defences' levels when they are to be ordinary (so that the
    // menu grants the pending level-ups on top of huge counts); 0: `number` as well.
    int32_t levels = 0;
};

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr Extreme kExtremes[] = {
    {"Max", kMax, std::numeric_limits<uint64_t>::max(), static_cast<int64_t>(DateTime::kTicksMask)},
    {"Min", std::numeric_limits<int32_t>::min(), 0, 0},
    {"Negative", -2, uint64_t{1} << 63, 1},
    {"MaxCounts", kMax, std::numeric_limits<uint64_t>::max(), 1, 4},
};

template <class T>
void Fill(T& field, const Extreme& e) {
    if constexpr (std::is_same_v<T, int32_t>) {
        field = e.number;
    } else if constexpr (std::is_same_v<T, bool>) {
        field = true;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        field = e.stamp;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        field = DateTime::Local(e.ticks);
    } else {
        for (auto& element : field) Fill(element, e);
    }
}

GameData RecordOf(const Extreme& e) {
    GameData d;
    GameData::ForEachMember(d, [&](const char*, auto& field) { Fill(field, e); });
    if (e.levels != 0) {
        d.level = e.levels;
        d.gunLevel.fill(e.levels);
        d.towerLevel.fill(e.levels);
    }
    return d;
}

struct Case {
    Extreme extreme;
    const char* scene;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.extreme.name << " " << c.scene; }

std::string CaseName(const ::testing::TestParamInfo<Case>& i) {
    return std::string(i.param.extreme.name) + i.param.scene;
}

class ExtremeRecord : public Headless, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
        ASSERT_TRUE(SaveSystem::SaveData(RecordOf(GetParam().extreme)));
    }
};

TEST_P(ExtremeRecord, StartsAndPlaysWithoutOverflow) {
    const Case c = GetParam();
    FrontEnd front(engine());
    const std::string name = c.scene;
    if (name != "Prueba" && name != "Hard") {
        // The menu, the race and the chest screen start and run on their own.
        DataController::AddToScene(scene());
        engine().LoadSceneNow(name);
        Seconds(3);
        EXPECT_TRUE(SaveSystem::LoadData().has_value());
        return;
    }
    AutoplayBattle battle;
    battle.map = 3;
    battle.waves = 2;
    battle.seed = kSeed;
    battle.maxSeconds = 120;
    battle.scene = name;
    const std::unique_ptr<AutoplayBot> bot = StartAutoplayBattle(engine(), battle);
    for (int64_t frame = 0; !bot->finished(); ++frame) {
        ASSERT_LT(frame, 20000) << "the bot's battle did not end";
        engine().Frame(Engine::kHeadlessFrameUs);
        const GameController* gc = GameController::instance.get();
        if (!gc) continue;
        for (int v : {gc->enemiesAlive, gc->enemiesCount, gc->bossesCount, gc->points,
                      gc->ccoins, gc->ammoLeft, gc->ammoLeft2, gc->ammoClip, gc->ammoClip2})
            ASSERT_GE(v, 0);
    }
    // The battle's progress reaches the record and the menu reads it.
    engine().LoadSceneNow("Menu");
    Seconds(2);
    EXPECT_TRUE(SaveSystem::LoadData().has_value());
}

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (const Extreme& e : kExtremes)
        for (const char* scene : {"Menu", "Prueba", "Hard", "Race0", "Chest"}) out.push_back({e, scene});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ExtremeRecord, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace grim::test
