// Loading the whole sprite catalogue, as every scene that draws characters, weapons, totems or
// zombies does when it starts. Goals: under 1 s and under 200 MB.
//
//   BM_CatalogueHeaders  constructing the catalogue with the resource loader's caches cold: every
//                        set listed, every sprite's header read, the index's pivots parsed.
//   BM_CatalogueDecode   the first frame that shows all of it: every sprite decoded to pixels (SVG
//                        rasterised) and made a texture by the SDL backend's software renderer.
//
// Each reports its time per run and the process's peak memory (getrusage ru_maxrss) so far; the
// last line sums up against the goals. The loader keeps what it loaded for the whole run, so each
// header run reads the art through a resource root it has not seen before (a fresh link to the
// build's generated folder); the operating system's file cache stays warm.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "grim/settings.hpp"
#include "catalogue/sm.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "peak_memory.hpp"

namespace {

using namespace grim;
namespace fs = std::filesystem;

constexpr double kGoalSeconds = 1.0;
constexpr double kGoalMiB = 200.0 * 1000 * 1000 / (1024 * 1024);  // 200 MB

// Slowest run seen of each benchmark, for the summary.
double worstHeaders = 0, worstDecode = 0;

// Links to the generated art, one per run, removed at the end.
class FreshRoots {
  public:
    FreshRoots()
        : dir_(fs::temp_directory_path() / ("grim_bench_catalogue_" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
    }
    ~FreshRoots() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path Next() {
        const fs::path link = dir_ / ("root" + std::to_string(n_++));
        fs::create_directory_symlink(fs::path(settings::kGeneratedAssetDir), link);
        return link;
    }

  private:
    fs::path dir_;
    int n_ = 0;
};

bool ArtPresent() {
    std::error_code ec;
    return fs::is_regular_file(fs::path(settings::kGeneratedAssetDir) / "catalogue.json", ec);
}

// Every sprite the catalogue holds, each once.
std::vector<const Sprite*> AllSprites(const SM& sm) {
    std::vector<const Sprite*> out;
    auto add = [&](const SM::Set& set) { out.insert(out.end(), set.begin(), set.end()); };
    for (const SM::Set* s : {&sm.totem, &sm.cammos, &sm.greenH, &sm.yelH, &sm.blueH}) add(*s);
    for (int w = 0; w < 10; ++w) add(sm.Weapon(w));
    for (const SM::Set& p : sm.players) add(p);
    for (int t = 0; t < 3; ++t)
        for (int x = 1; x <= SM::kBodySets; ++x) add(sm.BodySet(t, x));
    for (const Sprite* b : {sm.greenBoss, sm.yelBoss, sm.blueBoss})
        if (b) out.push_back(b);
    return out;
}

void BM_CatalogueHeaders(benchmark::State& state) {
    Log::SetEcho(false);
    if (!ArtPresent()) {
        state.SkipWithError("no generated art: build the grim_assets target first");
        return;
    }
    FreshRoots roots;
    Engine engine;
    size_t sprites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Resources::SetRoots({roots.Next()});
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        GameObject* obj = SM::AddToScene(engine.scene());
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        worstHeaders = std::max(worstHeaders, s);
        sprites = AllSprites(*obj->GetComponent<SM>()).size();
        engine.scene().Destroy(obj);
        engine.RunFrames(1);  // the removal takes effect; the next catalogue is the instance
        state.ResumeTiming();
    }
    Resources::ResetRoots();
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["peak_MiB"] = bench::PeakMemoryMiB();
}
BENCHMARK(BM_CatalogueHeaders)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CatalogueDecode(benchmark::State& state) {
    Log::SetEcho(false);
    if (!ArtPresent()) {
        state.SkipWithError("no generated art: build the grim_assets target first");
        return;
    }
    SdlContext sdl(false);
    Engine engine;
    Resources::ResetRoots();
    SM::AddToScene(engine.scene());
    const std::vector<const Sprite*> sprites = AllSprites(*SM::instance);
    // One frame drawing every sprite at its own size, spread over the canvas.
    DrawList list;
    for (size_t i = 0; i < sprites.size(); ++i) {
        DrawList::Command& c = list.Add(DrawList::Command::Kind::Sprite);
        c.sprite = sprites[i];
        c.size = sprites[i]->pixelSize;
        c.center = {static_cast<float>(i % 16) * 80 + 40, static_cast<float>(i / 16 % 9) * 80 + 40};
    }
    size_t textures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SdlRenderer> r = SdlRenderer::OffScreen();  // no texture made yet
        if (!r) {
            state.SkipWithError("no software renderer");
            return;
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        r->Draw(list, Color::Black());
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        worstDecode = std::max(worstDecode, s);
        textures = r->textureCount();
        state.counters["peak_MiB"] = bench::PeakMemoryMiB();  // while the textures are alive
        r.reset();
        state.ResumeTiming();
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
    state.counters["textures"] = static_cast<double>(textures);
}
BENCHMARK(BM_CatalogueDecode)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double peak = bench::PeakMemoryMiB();
    const double total = worstHeaders + worstDecode;
    char line[400];
    std::snprintf(
        line, sizeof line,
        "catalogue: headers %.0f ms + first draw %.0f ms = %.0f ms (slowest runs; goal under "
        "%.0f ms: %s), peak memory %.1f MiB (goal under %.1f MiB = 200 MB: %s)",
        worstHeaders * 1000, worstDecode * 1000, total * 1000, kGoalSeconds * 1000,
        total < kGoalSeconds ? "met" : "missed", peak, kGoalMiB,
        peak < kGoalMiB ? "met" : "missed");
    std::cout << line << std::endl;  // after the benchmark table, on the same stream
    return 0;
}
