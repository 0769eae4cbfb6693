// One frame (one physics step) of a real battle on map 8 with a horde of zombies walking to
// the totem and bosses among them: movement, sensing, clambering, animation, through the
// engine. Arguments: the number of zombies, and the seconds they walk before the timing
// starts (0: spread over the map; 40: piled up at the totem). The goal for each: an eighth
// of the 20 ms physics step (2.5 ms), leaving the rest to drawing and the other work.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "autoplay/autoplay_battle.hpp"
#include "battle_bench.hpp"
#include "platform/core/engine.hpp"
#include "platform/system/log.hpp"
#include "goal_reporter.hpp"

namespace {

void Horde(benchmark::State& state) {
    grim::Log::SetEcho(false);
    grim::AutoplayFolder folder;  // a data folder of its own, removed at the end
    grim::Engine engine;
    grim::bench::StartHeldBattle(engine, 8, 7);
    grim::bench::SpawnHorde(engine, static_cast<int>(state.range(0)));
    engine.RunSeconds(1.0 + static_cast<double>(state.range(1)));  // landed and walking
    for (auto _ : state) engine.Frame(grim::Engine::kHeadlessFrameUs);
    state.counters["zombies"] =
        static_cast<double>(engine.scene().FindGameObjectsWithTag("Enemy").size());
}

}  // namespace

BENCHMARK(Horde)->Args({150, 0})->Args({300, 0})->Args({150, 40})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    grim::bench::GoalReporter report;
    if (!report.RunAll(argc, argv)) return 1;
    struct Case {
        const char* run;
        const char* where;
    };
    for (const Case& k : {Case{"Horde/150/0", "spread over the map"}, Case{"Horde/300/0", "spread over the map"},
                          Case{"Horde/150/40", "piled up at the totem"}}) {
        char what[160];
        std::snprintf(what, sizeof what, "one step, %d zombies and bosses alive, %s",
                      static_cast<int>(report.Counter(k.run, "zombies")), k.where);
        report.Line(k.run, what, 2500, "us");
    }
    return 0;
}
