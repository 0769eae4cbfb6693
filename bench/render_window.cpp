// The same 150-zombie battle frame as bench_render_battle, drawn side by side in one run by
// the off-screen renderer and by the game window's renderer (on a machine without a GPU: our
// own drawing into one streaming texture, presented), frame after frame in turns; the
// figure is the window's median frame next to the off-screen one. The window needs a
// display: without one (no DISPLAY or WAYLAND_DISPLAY; xvfb-run gives one) it says so.
//
//   bench_render_window [--frames N]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/autoplay_battle.hpp"
#include "battle_bench.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/front_end.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/system/log.hpp"

namespace {

using namespace grim;

constexpr int kHorde = 150;
constexpr double kGoalRatio = 1.3;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 200;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_render_window [--frames N]\n");
            return 2;
        }
    }
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wl || !*wl)) {
        std::printf("battle frame in a window: not measured, no display (run under xvfb-run for one)\n");
        return 0;
    }
    Log::SetEcho(false);
    SdlContext sdl(true);
    std::unique_ptr<SdlWindow> window = sdl.videoReady() ? SdlWindow::Open(false) : nullptr;
    if (!window) {
        std::printf("battle frame in a window: not measured, no window could be opened\n");
        return 0;
    }
    std::unique_ptr<SdlRenderer> win = window->TakeRenderer();
    std::unique_ptr<SdlRenderer> off = SdlRenderer::OffScreen();
    if (!off) {
        std::fprintf(stderr, "bench_render_window: no software renderer\n");
        return 1;
    }
    AutoplayFolder folder;  // a data folder of its own, removed at the end
    Engine engine;
    FrontEnd front(engine);  // the UI's touches; the frames are drawn below
    const std::vector<Vec2> zombies = bench::HordeInView(engine, kHorde);
    DrawList list;
    Color clear;
    FrontEnd::BuildDrawList(list, clear);
    off->Draw(list, clear);  // textures and text caches warm, as in a running game
    win->Draw(list, clear);
    std::vector<double> offMs, winMs;
    for (int i = 0; i < frames; ++i) {
        window->PollEvents();
        auto t0 = std::chrono::steady_clock::now();
        FrontEnd::BuildDrawList(list, clear);
        off->Draw(list, clear);
        auto t1 = std::chrono::steady_clock::now();
        offMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        t0 = std::chrono::steady_clock::now();
        FrontEnd::BuildDrawList(list, clear);
        win->Draw(list, clear);
        t1 = std::chrono::steady_clock::now();
        winMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    const double o = Median(offMs), w = Median(winMs);
    std::printf("battle frame at 1280 x 720, %zu zombies on screen, %d frames each in turns: window (%s) median %.2f ms, "
                "off-screen %.2f ms, ratio %.2f (goal <= %.1f)%s\n",
                zombies.size(), frames, win->softWindow() ? "our drawing, one streaming texture" : "GPU renderer", w, o,
                w / o, kGoalRatio, w / o <= kGoalRatio ? "" : " NOT MET");
    return 0;
}
