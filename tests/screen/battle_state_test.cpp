/*
 * Takes a battle through its states and compares the state word and the summary line that
 * BattleState derives at each stop. Word() looks up the live controller each time, so it also
 * works once the battle is gone and the pointer is null, which reads as the menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.hpp"
#include "screen/battle_fixture.hpp"

namespace grim::test {
namespace {

class State : public Battle {
protected:
    // The state word, as decided and as the summary line prints it.
    std::string Word() {
        const GameController* gc = GameController::instance.get();
        const std::string word = BattleState::Name(BattleState::Of(gc));
        const std::string line = BattleState::SummaryLine(gc, hard);
        // The comma on each side makes the whole word match, so a longer word that contains it
        // would fail.
        EXPECT_NE(line.find(", state " + word + ","), std::string::npos) << line;
        return word;
    }
    bool hard = false;
};

// Through a battle's life: the first countdown (paused too), a wave, lost, continued, the
// next countdown, and back in the menu.
TEST_F(State, TheSummaryNamesWhereTheBattleStands) {
    GameController& gc = Start({.map = 3, .level = 1});
    const int coins = data().coins;
    EXPECT_EQ(BattleState::SummaryLine(&gc, false),
              "map 3, mode normal, state countdown, wave 1, zombies alive 0, coins " +
                  std::to_string(coins));
    gc.Pause();
    EXPECT_EQ(Word(), "countdown");
    gc.Resume();
    Seconds(10.1);
    EXPECT_EQ(Word(), "playing");
    EXPECT_EQ(gc.enemiesAlive, 8);
    gc.wave = 5;
    LoseByHearts(gc);
    EXPECT_EQ(Word(), "lost");
    gc.SetContinue();
    EXPECT_EQ(Word(), "playing");
    for (GameObject* z : scene().FindGameObjectsWithTag("Enemy")) Kill(z);
    // Both counters are set by hand after the kills, so that the single EnemyDead() below ends the
    // wave whatever the kills did to them.
    gc.enemiesCount = 0;
    gc.enemiesAlive = 1;
    gc.EnemyDead();  // the wave's last one
    EXPECT_EQ(Word(), "countdown");
    gc.GoMenu();
    Frames(1);
    // From here on gc refers to a destroyed controller and must not be used.
    ASSERT_EQ(GameController::instance.get(), nullptr);
    EXPECT_EQ(Word(), "menu");
    EXPECT_EQ(BattleState::SummaryLine(nullptr, false),
              "map 3, mode normal, state menu, coins " + std::to_string(data().coins));
}

TEST_F(State, TheTutorialHoldsItsCountdownAndEndsOnItsOwnWord) {
    GameController& gc = Start({.level = 0});
    // Longer than the 10.1 s that ended the countdown in the test above, so a countdown still
    // showing proves the hold.
    Seconds(12);
    EXPECT_EQ(Word(), "countdown");  // held by the panel
    gc.TutoEnd();
    EXPECT_EQ(Word(), "tutorial over");
}

TEST_F(State, HardModeIsNamedAlsoOnceLeft) {
    hard = true;
    GameController& gc = Start({.map = 8, .level = 1, .hard = true});
    EXPECT_NE(BattleState::SummaryLine(&gc, true).find("map 8, mode hard, state countdown"),
              std::string::npos);
    gc.GoMenu();
    Frames(1);
    // rfind() from position 0 finds only a match at the very start, so this checks a prefix.
    EXPECT_EQ(BattleState::SummaryLine(nullptr, true).rfind("map 8, mode hard, state menu", 0), 0u);
}

}  // namespace
}  // namespace grim::test
