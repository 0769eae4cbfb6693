#include "game_modules.hpp"

#include "battle/battle_scene.hpp"
#include "menu/menu_scene.hpp"

namespace grim {

void RegisterGameModules() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBattleScenes();
    RegisterMenuScenes();
}

}  // namespace grim
