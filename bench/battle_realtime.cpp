// How much faster than real time a whole battle runs headless on one thread: the bot plays
// map 8 to wave 20 (seed 1) with no drawing, as `grimstake --headless --autoplay --map 8
// --waves 20` does; it may lose earlier, and then the wave it reached is reported. The
// battle is played a few times (the game seconds are the same each time); the median wall
// time counts.
//
//   bench_battle_realtime [--runs N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "autoplay/autoplay_battle.hpp"
#include "autoplay/autoplay_bot.hpp"
#include "game_modules.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/front_end.hpp"
#include "platform/system/log.hpp"
#include "platform/core/time.hpp"

namespace {

using namespace grim;

constexpr double kGoal = 200;

struct Run {
    double gameSeconds = 0, wallSeconds = 0;
    AutoplaySummary summary;
};

Run PlayOnce() {
    AutoplayFolder folder;  // the bot's own record, removed at the end
    Engine engine;
    FrontEnd front(engine);  // no backend: headless, the bot's taps still go through the UI
    std::unique_ptr<AutoplayBot> bot = StartAutoplayBattle(engine, {.map = 8, .waves = 20, .seed = 1});
    const double game0 = Time::time();
    const auto t0 = std::chrono::steady_clock::now();
    PlayAutoplayBattle(engine, *bot);
    Run r;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.gameSeconds = Time::time() - game0;
    r.summary = bot->summary();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_battle_realtime [--runs N]\n");
            return 2;
        }
    }
    Log::SetEcho(false);
    RegisterGameModules();
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) {
        all.push_back(PlayOnce());
        const Run& r = all.back();
        std::printf("run %d: %s at wave %d, %.1f game s in %.3f wall s\n", i + 1,
                    AutoplaySummary::OutcomeName(r.summary.outcome), r.summary.wave, r.gameSeconds,
                    r.wallSeconds);
        if (r.gameSeconds != all.front().gameSeconds)
            std::printf("  (not the same battle as run 1: the game seconds differ)\n");
    }
    std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.wallSeconds < b.wallSeconds; });
    const Run& median = all[all.size() / 2];
    std::printf("real-time factor: %.1f game s in %.3f wall s = %.0f x (goal >= %.0f), wave reached %d\n",
                median.gameSeconds, median.wallSeconds, median.gameSeconds / median.wallSeconds, kGoal,
                median.summary.wave);
    return 0;
}
