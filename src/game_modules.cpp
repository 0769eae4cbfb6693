#include "game_modules.hpp"

#include "battle/battle_scene.hpp"
#include "player/player_templates.hpp"

namespace grim {

void RegisterGameModules() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBattleScenes();
    PlayerTemplates::Register();
}

}  // namespace grim
