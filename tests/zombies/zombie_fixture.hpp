#pragma once

#include <gtest/gtest.h>

#include <string>

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/templates.hpp"
#include "support/battle_fixture.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"

namespace grim::test {

// A real battle scene on a chosen map with the wave machine held, so that each test places
// its own zombies and bosses.
class ZombieBattle : public BattleFixture {
  protected:
    // Starts the battle on `map` (tutorial off), holds the wave countdown and takes the
    // battle's avatar out of the way.
    GameController& Start(int map, bool hard = false);

    // A copy of the named template at `at`, after its first frame (set-up done).
    GameObject* Spawn(const std::string& name, Vec2 at = {20, 0});
    Enemy* Zombie(const std::string& name = "Zombie", Vec2 at = {20, 0}) {
        return Spawn(name, at)->GetComponent<Enemy>();
    }
    Boss* BossOf(const std::string& name, Vec2 at = {20, 0}) {
        return Spawn(name, at)->GetComponent<Boss>();
    }
    // A stand-in avatar: a body on the avatar's layer, tagged "Player".
    GameObject* Avatar(Vec2 at);
    // Lets a zombie settle on the ground and stand still (walking held).
    void Settle(ZombieBase& z);
    int Count(const char* objectName) const;
};

}  // namespace grim::test
