// Process start to the first drawn menu frame, as a player waits for it: a fresh process per
// run (the benchmark starts itself again) builds the menu of a new player and draws it once,
// headless through the off-screen renderer and in a window; the figure is the wall time from
// starting the process to the frame drawn (median of the runs) and the process's peak memory
// then. The window needs a display: without one (no DISPLAY or WAYLAND_DISPLAY; xvfb-run
// gives one) that half is skipped and says so.
//
//   bench_menu_start [--runs N]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_modules.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/front_end.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"

namespace {

using namespace grim;

constexpr double kGoalHeadlessMs = 200, kGoalWindowMs = 300, kGoalMiB = 100;

// The measured process: builds and draws the menu, then reports its peak memory (KiB) and
// how many sprite textures it made on stdout.
int Child(bool window, const char* dataDir) {
    Log::SetEcho(false);
    DataFolder::SetOverride(dataDir);
    RegisterGameModules();
    SdlContext sdl(window);
    std::unique_ptr<SdlWindow> win;
    std::unique_ptr<RenderBackend> backend;
    SdlRenderer* renderer = nullptr;
    if (window) {
        win = sdl.videoReady() ? SdlWindow::Open(false) : nullptr;
        if (!win) return 3;
        auto r = win->TakeRenderer();
        renderer = r.get();
        backend = std::move(r);
    } else {
        auto r = SdlRenderer::OffScreen();
        if (!r) return 3;
        renderer = r.get();
        backend = std::move(r);
    }
    Engine engine;
    FrontEnd front(engine, std::move(backend));
    front.renderEveryFrame = false;
    engine.LoadSceneNow("Menu");
    engine.RunFrames(1);
    front.Render();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("%ld %zu\n", u.ru_maxrss, renderer->textureCount());
    std::fflush(stdout);
    return 0;
}

struct Run {
    double ms = 0, mib = 0;
    size_t textures = 0;
    bool ok = false;
};

// Starts this program again as the measured process; the time runs from just before the
// start to its report.
Run Measure(const char* self, bool window) {
    Run r;
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path() / ("grim_menu_start_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    int fds[2];
    if (pipe(fds) != 0) return r;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(self, self, "--child", window ? "window" : "headless", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char line[128] = {};
    const ssize_t n = read(fds[0], line, sizeof line - 1);
    const auto t1 = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::filesystem::remove_all(dir, ec);
    long kib = 0;
    if (n > 0 && std::sscanf(line, "%ld %zu", &kib, &r.textures) == 2) {
        r.ok = true;
        r.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        r.mib = static_cast<double>(kib) / 1024.0;
    }
    return r;
}

bool Report(const char* self, bool window, int runs) {
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) {
        const Run r = Measure(self, window);
        if (!r.ok) return false;
        all.push_back(r);
    }
    std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    const Run& m = all[all.size() / 2];
    const double peak = std::max_element(all.begin(), all.end(), [](const Run& a, const Run& b) {
                            return a.mib < b.mib;
                        })->mib;
    const double goal = window ? kGoalWindowMs : kGoalHeadlessMs;
    std::printf("first menu frame, %s: median %.0f ms over %d fresh processes (fastest %.0f, slowest %.0f; goal <= %.0f ms)%s, "
                "%zu sprite textures; peak memory %.1f MiB (goal <= %.0f MiB)%s\n",
                window ? "in a window" : "headless, off-screen", m.ms, runs, all.front().ms, all.back().ms, goal,
                m.ms <= goal ? "" : " NOT MET", m.textures, peak, kGoalMiB, peak <= kGoalMiB ? "" : " NOT MET");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && !std::strcmp(argv[1], "--child")) return Child(!std::strcmp(argv[2], "window"), argv[3]);
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_menu_start [--runs N]\n");
            return 2;
        }
    }
    const char* self = "/proc/self/exe";
    char path[4096] = {};
    if (readlink(self, path, sizeof path - 1) > 0) self = path;
    if (!Report(self, false, runs)) {
        std::fprintf(stderr, "bench_menu_start: the headless menu did not draw\n");
        return 1;
    }
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wl || !*wl)) {
        std::printf("first menu frame in a window: not measured, no display (run under xvfb-run for one)\n");
        return 0;
    }
    if (!Report(self, true, runs)) std::printf("first menu frame in a window: not measured, no window could be opened\n");
    return 0;
}
