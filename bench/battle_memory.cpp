// Peak resident memory of a whole battle as a player sees it: the bot plays map 8 to wave 20
// (seed 1; it may lose earlier) with the sprite catalogue loaded, the battle drawn by SDL's
// software renderer at 1280 x 720 every 10th frame (every sprite that shows gets its texture,
// every text its cache entry). The peak is the process's high-water mark (getrusage
// ru_maxrss), start-up included.
#include <cstdio>
#include <memory>

#include "autoplay/autoplay_battle.hpp"
#include "autoplay/autoplay_bot.hpp"
#include "battle_bench.hpp"
#include "game_modules.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/front_end.hpp"
#include "platform/system/log.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace {

using namespace grim;

constexpr double kGoalMiB = 250;
constexpr int kDrawEvery = 10;

}  // namespace

int main() {
    Log::SetEcho(false);
    RegisterGameModules();
    SdlContext sdl(false);
    const double atStart = bench::PeakMemoryMiB();
    AutoplaySummary summary;
    int64_t drawn = 0;
    size_t textures = 0;
    {
        AutoplayFolder folder;  // the bot's own record, removed at the end
        Engine engine;
        std::unique_ptr<SdlRenderer> off = SdlRenderer::OffScreen();
        if (!off) {
            std::fprintf(stderr, "bench_battle_memory: no software renderer\n");
            return 1;
        }
        SdlRenderer* renderer = off.get();
        FrontEnd front(engine, std::move(off));
        front.renderEveryFrame = false;
        int64_t frame = 0;
        engine.frameHooks.push_back([&] {
            if (++frame % kDrawEvery == 0) {
                front.Render();
                ++drawn;
            }
        });
        std::unique_ptr<AutoplayBot> bot = StartAutoplayBattle(engine, {.map = 8, .waves = 20, .seed = 1});
        PlayAutoplayBattle(engine, *bot);
        summary = bot->summary();
        textures = renderer->textureCount();
        engine.frameHooks.pop_back();
    }
    const double peak = bench::PeakMemoryMiB();
    std::printf("battle on map 8: %s at wave %d, %.0f game s, %lld frames drawn, %zu sprite textures; "
                "peak after start-up %.1f MiB\n",
                AutoplaySummary::OutcomeName(summary.outcome), summary.wave, summary.gameSeconds,
                static_cast<long long>(drawn), textures, atStart);
    std::printf("peak resident memory: %.1f MiB (goal < %.0f MiB)\n", peak, kGoalMiB);
    return 0;
}
