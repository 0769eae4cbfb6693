// One frame of drawing in SDL's software renderer at 1280 x 720: 1000 sprites (a few
// kinds, some rotated or mirrored) and 50 world texts, as a busy battle shows them.
// Reports the median frame time over repetitions and the peak memory of the process; the
// goal is a frame of a 60-per-second game (16.7 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/render/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/front_end.hpp"
#include "platform/core/game_object.hpp"
#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/world_text.hpp"
#include "goal_reporter.hpp"
#include "peak_memory.hpp"

namespace {

using namespace grim;

void BM_RenderFrame(benchmark::State& state) {
    Log::SetEcho(false);
    SdlContext sdl(false);
    Engine engine;
    auto off = SdlRenderer::OffScreen();
    if (!off) {
        state.SkipWithError("no software renderer");
        return;
    }
    FrontEnd front(engine, std::move(off));
    front.renderEveryFrame = false;
    Scene& s = engine.scene();
    s.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 7;
    const Sprite* kinds[] = {Resources::LoadSprite("demo/crate"), Resources::LoadSprite("demo/stick_base"),
                             Resources::LoadSprite("demo/stick_knob")};
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = s.CreateObject("Sprite");
        o->transform.SetPosition(Vec2{next() * 24 - 12, next() * 13 - 6.5f});
        const float k = 0.3f + next() * 0.5f;
        o->transform.localScale = {i % 7 == 0 ? -k : k, k, 1};
        if (i % 5 == 0) o->transform.localRotation = next() * 360;
        auto* r = o->AddComponent<SpriteRenderer>(kinds[i % 3], i % 10);
        r->color = {1, 1, 1, i % 4 == 0 ? 0.7f : 1.0f};
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* o = s.CreateObject("Text");
        o->transform.SetPosition(Vec2{next() * 22 - 11, next() * 12 - 6});
        auto* t = o->AddComponent<WorldText>();
        t->text = "-" + std::to_string(10 + i * 7);
        t->sortingOrder = 20;
    }
    engine.RunFrames(2);
    front.Render();  // textures and text caches warm, as in a running game
    for (auto _ : state) {
        front.Render();
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = 1000;
    state.counters["texts"] = 50;
    state.counters["peak_MiB"] = bench::PeakMemoryMiB();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    grim::bench::GoalReporter report;
    if (!report.RunAll(argc, argv)) return 1;
    const int sprites = static_cast<int>(report.Counter("BM_RenderFrame", "sprites"));
    const int texts = static_cast<int>(report.Counter("BM_RenderFrame", "texts"));
    char what[160];
    std::snprintf(what, sizeof what, "software frame of %d sprites and %d texts at 1280 x 720, median of 5", sprites, texts);
    report.Line("BM_RenderFrame", what, 16.7, "ms");
    std::printf("peak memory %.1f MiB\n", report.Counter("BM_RenderFrame", "peak_MiB"));
    return 0;
}
