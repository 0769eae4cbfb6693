// What the battle benchmarks share: a battle held still for a horde of zombies, the count of
// zombies alive and the process's peak memory. Each benchmark program includes it; it is a
// header because every bench/*.cpp is a program of its own.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "director/cm_camera.hpp"
#include "director/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/templates.hpp"
#include "platform/render/camera.hpp"
#include "progress/data_controller.hpp"
#include "zombies/zombie_base.hpp"
#include "peak_memory.hpp"

namespace grim::bench {

// Loads a battle on `map` with a first-level record, in the current data folder, and holds
// it in wave 10 as it stands once the wave's zombies are out: the shops closed, no more
// zombies coming and the wave never over. It is never lost either (a lost battle would slow
// the game down to a stop): the avatar cannot fall and the totem takes any number of hits
// with its life bar full.
inline GameController& StartHeldBattle(Engine& engine, int map, uint64_t seed) {
    Random::Seed(seed);
    RegisterGameModules();
    DataController::AddToScene(engine.scene());
    engine.RunFrames(1);
    DataController::instance->level = 1;
    DataController::instance->cMap = map;
    DataController::instance->SaveData();
    engine.LoadSceneNow("Prueba");
    engine.RunFrames(1);
    GameController& gc = *GameController::instance;
    gc.wave = 10;
    gc.waveText = std::to_string(gc.wave);
    gc.timeBtwWaves = 0;
    gc.countDownText.clear();
    gc.waveOver = gc.firstWaveSpawn = false;
    gc.enemiesCount = gc.bossesCount = 0;
    gc.enemiesAlive = 1'000'000'000;
    gc.ShopOn(false);
    gc.inmortal = true;
    gc.defendLife = gc.defendStartLife = 1'000'000'000;
    gc.defendScaleOff = 0;
    return gc;
}

// `n` zombies of the usual kinds, half on each side of the totem in rows above the ground,
// with a boss among every 50.
inline void SpawnHorde(Engine& engine, int n) {
    const char* kinds[] = {"Zombie", "ZombieSmall", "Zombie", "ZombieBig", "Zombie"};
    for (int i = 0; i < n; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const float x = side * (8.0f + static_cast<float>(i % 60) * 0.45f);
        const std::string kind =
            i % 50 == 49 ? (i % 100 == 49 ? "BossHeavy" : "BossSpawning") : kinds[i % 5];
        engine.scene().Instantiate(Templates::Get(kind), Vec2{x, 1.0f + static_cast<float>(i / 60)});
    }
}

// Where the zombies and bosses on the field are, those not dead.
inline std::vector<Vec2> ZombiePositions(Scene& scene) {
    std::vector<Vec2> out;
    for (const auto& o : scene.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        const ZombieBase* z = o->GetComponent<ZombieBase>();
        if (z && !z->alreadyDead) out.push_back(o->transform.position().xy());
    }
    return out;
}

inline int ZombiesAlive(Scene& scene) { return static_cast<int>(ZombiePositions(scene).size()); }

// How many of `zombies` the main camera's view holds.
inline int OnScreen(const std::vector<Vec2>& zombies) {
    const Camera::View v = Camera::MainView();
    const Vec2 h = v.halfExtents();
    return static_cast<int>(std::count_if(zombies.begin(), zombies.end(), [&](Vec2 p) {
        return std::abs(p.x - v.position.x) <= h.x && std::abs(p.y - v.position.y) <= h.y;
    }));
}

// The render benchmarks' frame: a held battle on map 8 with `horde` zombies landed and
// gathered at the totem, the camera zoomed out in steps until they are all in view (the
// follow camera takes the new size in its next frame). Returns where the zombies stand.
inline std::vector<Vec2> HordeInView(Engine& engine, int horde) {
    StartHeldBattle(engine, 8, 7);
    SpawnHorde(engine, horde);
    engine.RunSeconds(41.0);
    std::vector<Vec2> zombies = ZombiePositions(engine.scene());
    for (int tries = 0; tries < 20 && OnScreen(zombies) < static_cast<int>(zombies.size()); ++tries) {
        if (CMCamera* cm = CMCamera::instance.get()) cm->Zoom(Camera::MainView().orthographicSize * 1.15f);
        engine.RunFrames(25);
        zombies = ZombiePositions(engine.scene());
    }
    return zombies;
}

}  // namespace grim::bench
