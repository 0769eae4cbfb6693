#include "battle/battle_scene.hpp"

#include "battle/map_look.hpp"
#include "battle/pickup_templates.hpp"
#include "catalogue/sm.hpp"
#include "director/battle_contribution.hpp"
#include "director/battle_layers.hpp"
#include "director/cm_camera.hpp"
#include "director/game_controller.hpp"
#include "director/map_layout.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/follow_camera.hpp"
#include "progress/data_controller.hpp"

namespace grim {

FollowCamera* BuildFollowView(Scene& s) {
    // The view: a camera, and the follow camera with its noise that the game steers.
    GameObject* camObj = s.CreateObject("Main Camera");
    camObj->transform.localPosition = {0, 3, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 6;
    GameObject* vcam = s.CreateObject("CM vcam");
    vcam->transform.localPosition = {0, 3, 0};
    auto* follow = vcam->AddComponent<FollowCamera>();
    follow->camera = cam;
    follow->orthographicSize = 6;
    follow->offset = {0, 3};
    follow->damping = 0.35f;
    vcam->AddComponent<CameraNoise>();
    vcam->AddComponent<CMCamera>()->vc = follow;
    return follow;
}

void BuildBattleScene(Scene& s, bool hardMode) {
    layers::SetUpBattleMatrix(s.physics());
    // The progress holder comes with every scene; an existing one keeps its place.
    DataController::AddToScene(s);
    // The sprite catalogue: characters, weapons and the zombie families.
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

    FollowCamera* follow = BuildFollowView(s);
    follow->useLimits = true;
    follow->limitMin = {-27, 3};
    follow->limitMax = {27, 3};

    RunBattleContributions(s, *gc);
    // The view keeps to the avatar (within the map's ends) from the first frame on.
    follow->Follow(s.FindWithTag("Player"));
}

void RegisterBattleScenes() {
    RegisterMapLook();
    RegisterPickupTemplates();
    Scene::Register("Prueba", [](Scene& s) { BuildBattleScene(s, false); });
    Scene::Register("Hard", [](Scene& s) { BuildBattleScene(s, true); });
}

}  // namespace grim
