// One frame of a battle on map 8 drawn by the off-screen renderer at 1280 x 720: a horde of
// 150 zombies (bosses among them) gathered at the totem, every one of them on screen, with
// the real sprites of the catalogue, the map, the avatar and the battle screen on top. The
// battle camera zooms out until the whole horde is in view. Each frame is timed on its own
// (the draw list built from the scene and drawn); the median over the frames is the figure.
//
//   bench_render_battle [--frames N] [--screenshot FILE] [--check]
//
// --screenshot writes the frame as PNG, to check by eye what is being timed. --check also
// draws the frame without the renderer's kept stretched copies and counts the pixels that
// differ (0: the copies change nothing in the picture).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/autoplay_battle.hpp"
#include "battle_bench.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/front_end.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/system/log.hpp"

namespace {

using namespace grim;

constexpr int kHorde = 150;
constexpr double kGoalMs = 8;

}  // namespace

int main(int argc, char** argv) {
    int frames = 200;
    std::string screenshot;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (!std::strcmp(argv[i], "--check")) {
            check = true;
        } else {
            std::fprintf(stderr, "usage: bench_render_battle [--frames N] [--screenshot FILE] [--check]\n");
            return 2;
        }
    }
    Log::SetEcho(false);
    SdlContext sdl(false);
    AutoplayFolder folder;  // a data folder of its own, removed at the end
    Engine engine;
    std::unique_ptr<SdlRenderer> off = SdlRenderer::OffScreen();
    if (!off) {
        std::fprintf(stderr, "bench_render_battle: no software renderer\n");
        return 1;
    }
    SdlRenderer* renderer = off.get();
    FrontEnd front(engine, std::move(off));
    front.renderEveryFrame = false;
    const std::vector<Vec2> zombies = bench::HordeInView(engine, kHorde);
    const int onScreen = bench::OnScreen(zombies);

    front.Render();  // textures and text caches warm, as in a running game
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        front.Render();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    if (!screenshot.empty() && !front.SaveScreenshot(screenshot)) {
        std::fprintf(stderr, "bench_render_battle: screenshot not written to %s\n", screenshot.c_str());
        return 1;
    }
    long long differing = -1;
    if (check) {
        const SDL_Surface* out = renderer->surface();
        const size_t bytes = static_cast<size_t>(out->pitch) * static_cast<size_t>(out->h);
        const std::vector<uint8_t> kept(static_cast<const uint8_t*>(out->pixels),
                                        static_cast<const uint8_t*>(out->pixels) + bytes);
        renderer->keepStretched = false;
        front.Render();
        renderer->keepStretched = true;
        const auto* plain = static_cast<const uint32_t*>(out->pixels);
        const auto* mine = reinterpret_cast<const uint32_t*>(kept.data());
        differing = 0;
        for (size_t i = 0; i < bytes / 4; ++i) differing += plain[i] != mine[i];
    }
    std::printf("battle frame at 1280 x 720, off-screen renderer: median %.2f ms over %d frames (fastest %.2f, slowest %.2f; goal < %.0f ms), %d of %zu zombies on screen, camera size %.1f\n",
                median, frames, ms.front(), ms.back(), kGoalMs, onScreen, zombies.size(),
                Camera::MainView().orthographicSize);
    if (differing >= 0)
        std::printf("pixels differing from the frame drawn without kept stretched copies: %lld (%zu copies kept)\n",
                    differing, renderer->stretchedCount());
    return 0;
}
