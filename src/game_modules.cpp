#include "game_modules.hpp"

#include "battle/battle_scene.hpp"
#include "zombies/zombie_templates.hpp"
#include "player/player_templates.hpp"

namespace grim {

void RegisterGameModules() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBattleScenes();
    RegisterZombies();
    PlayerTemplates::Register();
}

}  // namespace grim
