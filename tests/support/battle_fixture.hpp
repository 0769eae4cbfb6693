#pragma once

#include <functional>

#include "platform/core/math.hpp"
#include "support/headless.hpp"

namespace grim {
class DataController;
class GameController;
class GameObject;
class Shopping;
}  // namespace grim

namespace grim::test {

// A real battle scene, headless: the progress record prepared by the test, the director, the
// chosen map, the avatar, the shop panel and every template.
class BattleFixture : public Headless {
protected:
    void SetUp() override;

    // Prepares the progress record (player level 1 on `map`, then `prepare`), saves it and
    // loads the battle scene ("Hard" or "Prueba"); the scene's first frame is left to the
    // caller, who may place things before it.
    void LoadBattle(int map, bool hard = false,
                    const std::function<void(DataController&)>& prepare = nullptr);
    // Starts a battle on `map` (player level 1, sound on, so that no tutorial runs and the
    // sounds are recorded); `prepare` edits the record before it is saved and read back.
    GameController& StartBattle(int map = 1,
                                const std::function<void(DataController&)>& prepare = nullptr);
    GameController& gc();
    DataController& record();
    GameObject* avatar();
    Shopping* spot(int n);
    // The first defence place (type 1) whose x has the given sign, and its number.
    int PlaceOnSide(float sign);
    // Moves the avatar onto shop spot n (or away from every spot) and lets physics notice.
    void StandAt(int n);
    void StandAway();
    // Sounds the director played since the last call (0 confirmation, 1 refusal...).
    std::vector<int> TakeSounds();
    // Player experience, and defence kind k's experience.
    int PlayerXp();
    int TowerXp(int k);
    // A zombie of the real template held in place at x on the ground, with life to spare.
    GameObject* StandingZombie(float x, const char* templ = "Zombie");
};

}  // namespace grim::test
