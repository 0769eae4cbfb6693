// One frame (one physics step) of a real battle on map 8 with a horde of zombies walking to
// the totem and bosses among them: movement, sensing, clambering, animation, through the
// engine. Arguments: the number of zombies, and the seconds they walk before the timing
// starts (0: spread over the map; 40: piled up at the totem).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "battle/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/system.hpp"
#include "platform/templates.hpp"
#include "progress/data_controller.hpp"

namespace {

void Horde(benchmark::State& state) {
    grim::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / "grimstake-bench-horde";
    std::filesystem::create_directories(dir);
    grim::DataFolder::SetOverride(dir);
    grim::Random::Seed(7);
    grim::RegisterGameModules();
    {
        grim::Engine engine;
        grim::DataController::AddToScene(engine.scene());
        engine.RunFrames(1);
        grim::DataController::instance->level = 1;
        grim::DataController::instance->cMap = 8;
        grim::DataController::instance->SaveData();
        engine.LoadSceneNow("Prueba");
        engine.RunFrames(1);
        grim::GameController& gc = *grim::GameController::instance;
        gc.timeBtwWaves = 1e9f;
        gc.wave = 10;
        // A lost battle would slow the game down to a stop.
        gc.inmortal = true;
        gc.defendLife = gc.defendStartLife = 1'000'000'000;
        const char* kinds[] = {"Zombie", "ZombieSmall", "Zombie", "ZombieBig", "Zombie"};
        const int n = static_cast<int>(state.range(0));
        for (int i = 0; i < n; ++i) {
            const float side = i % 2 ? 1.0f : -1.0f;
            const float x = side * (8.0f + static_cast<float>(i % 60) * 0.45f);
            const std::string kind =
                i % 50 == 49 ? (i % 100 == 49 ? "BossHeavy" : "BossSpawning") : kinds[i % 5];
            engine.scene().Instantiate(grim::Templates::Get(kind),
                                       grim::Vec2{x, 1.0f + static_cast<float>(i / 60)});
        }
        engine.RunSeconds(1.0 + static_cast<double>(state.range(1)));  // landed and walking
        for (auto _ : state) engine.Frame(grim::Engine::kHeadlessFrameUs);
        state.counters["zombies"] =
            static_cast<double>(engine.scene().FindGameObjectsWithTag("Enemy").size());
    }
    grim::DataFolder::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(Horde)->Args({150, 0})->Args({300, 0})->Args({150, 40})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
