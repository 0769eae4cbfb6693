#include "battle/battle_scene.hpp"

#include <vector>

#include "battle/battle_layers.hpp"
#include "battle/game_controller.hpp"
#include "battle/map_layout.hpp"
#include "menu/sm.hpp"
#include "platform/physics_world.hpp"
#include "platform/scene.hpp"
#include "platform/templates.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
std::vector<BattleContribution>& Contributions() {
    static std::vector<BattleContribution> c;
    return c;
}
}  // namespace

void AddBattleContribution(BattleContribution fn) { Contributions().push_back(std::move(fn)); }

void BuildBattleScene(Scene& s, bool hardMode) {
    layers::SetUpBattleMatrix(s.physics());
    // The progress holder comes with every scene; an existing one keeps its place.
    DataController::AddToScene(s);
    // The sprite catalogue the zombies and the avatar dress from.
    SM::AddToScene(s);

    GameObject* director = s.CreateObject("GameController");
    auto* gc = director->AddComponent<GameController>();
    gc->hardMode = hardMode;
    for (int m = 1; m <= 8; ++m) gc->maps.emplace_back(MapLayout::Build(s, m));
    gc->enemy = Templates::Get("Zombie");
    gc->enemySmall = Templates::Get("ZombieSmall");
    gc->enemyBig = Templates::Get("ZombieBig");
    gc->boss1 = Templates::Get("BossHeavy");
    gc->boss2 = Templates::Get("BossJumping");
    gc->boss3 = Templates::Get("BossSpawning");
    for (auto& c : Contributions()) c(s, *gc);
}

void RegisterBattleScenes() {
    Scene::Register("Prueba", [](Scene& s) { BuildBattleScene(s, false); });
    Scene::Register("Hard", [](Scene& s) { BuildBattleScene(s, true); });
}

}  // namespace grim
