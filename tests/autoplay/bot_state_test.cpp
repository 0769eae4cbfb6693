// The bot's report and the headless summary line name the battle's state at the end in the
// same words.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autoplay/autoplay_battle.hpp"
#include "autoplay/autoplay_bot.hpp"
#include "autoplay/autoplay_profile.hpp"
#include "battle/battle_state.hpp"
#include "director/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/front_end.hpp"
#include "progress/save_system.hpp"
#include "support/headless.hpp"

namespace grim::test {
namespace {

class BotState : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
    }
};

// Plays one battle per row and compares three sources for the state: the bot's JSON,
// BattleState::Of and the summary line.
TEST_F(BotState, TheReportAndTheSummaryLineAgree) {
    struct Case {
        int waves;
        double seconds;
        bool lose;
        const char* outcome;
        const char* state;
    };
    // A zero limit does not end the battle: the third row has zero seconds yet must finish through
    // its one wave, and the last has neither limit, so only GameOver() ends it. Three seconds fall
    // inside the 10 s countdown, 14 s beyond it.
    const Case cases[] = {
        {0, 3, false, "time up", "countdown"},  // the first countdown lasts 10 s
        {0, 14, false, "time up", "playing"},
        {1, 0, false, "waves done", "countdown"},
        {0, 0, true, "lost", "lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome + std::string(" / ") + c.state);
        // The record is written anew for each row, before the engine exists, so one battle's
        // progress does not carry into the next.
        ASSERT_TRUE(SaveSystem::SaveData(AutoplayProfile::Record(2)));
        Engine engine;
        FrontEnd front(engine);
        AutoplayBattle battle;
        battle.map = 2;
        battle.waves = c.waves;
        battle.seed = 5;
        battle.maxSeconds = c.seconds;
        std::unique_ptr<AutoplayBot> bot = StartAutoplayBattle(engine, battle);
        if (c.lose) {
            // A few frames run first, since GameOver() needs the battle's controller to exist.
            for (int i = 0; i < 20; ++i) engine.Frame(20'000);
            ASSERT_NE(GameController::instance.get(), nullptr);
            GameController::instance->GameOver();
        }
        PlayAutoplayBattle(engine, *bot);
        ASSERT_TRUE(bot->finished());
        const std::string json = bot->summary().Json(false);
        EXPECT_NE(json.find(std::string("\"outcome\": \"") + c.outcome + "\", \"state\": \"" +
                            c.state + "\""),
                  std::string::npos)
            << json;
        // Fetched after the battle has been played and while the engine is still alive.
        const GameController* gc = GameController::instance.get();
        EXPECT_EQ(BattleState::Name(BattleState::Of(gc)), std::string(c.state));
        const std::string line = BattleState::SummaryLine(gc, false);
        // The commas on both sides make the match cover the whole state word, not just its
        // beginning.
        EXPECT_NE(line.find(std::string(", state ") + c.state + ","), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace grim::test
