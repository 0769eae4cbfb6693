#include "game_modules.hpp"

#include "battle/battle_scene.hpp"

namespace grim {

void RegisterGameModules() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBattleScenes();
}

}  // namespace grim
