// Wall time and peak memory of a new player's whole career to level 6, headless on one core:
// the career bot from an empty data folder (seed 1) through the first start, the tutorial,
// the menu's screens, battles and races. The peak is the process's high-water mark (getrusage
// ru_maxrss), start-up included.
#include <chrono>
#include <cstdio>

#include "autoplay/autoplay_battle.hpp"
#include "autoplay/career_bot.hpp"
#include "battle_bench.hpp"
#include "game_modules.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/front_end.hpp"
#include "platform/system/log.hpp"

namespace {

constexpr double kGoalSeconds = 60;
constexpr double kGoalMiB = 150;

}  // namespace

int main() {
    using namespace grim;
    Log::SetEcho(false);
    RegisterGameModules();
    CareerSummary summary;
    const auto start = std::chrono::steady_clock::now();
    {
        AutoplayFolder folder;  // an empty data folder, removed at the end
        Engine engine;
        FrontEnd front(engine);
        front.renderEveryFrame = false;
        CareerBot bot(engine, {.seed = 1});
        summary = bot.Run();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("career: %s at level %d after %d battles and %d races, %d steps, %.0f game s\n",
                summary.ended.c_str(), summary.level, summary.battles, summary.races, summary.steps,
                summary.gameSeconds);
    std::printf("wall time: %.1f s (goal < %.0f s)\n", wall, kGoalSeconds);
    std::printf("peak resident memory: %.1f MiB (goal < %.0f MiB)\n", bench::PeakMemoryMiB(), kGoalMiB);
    return summary.ended == "level 6" ? 0 : 1;
}
