#include "app/game_runner.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "battle/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/application.hpp"
#include "progress/data_controller.hpp"
#include "platform/audio.hpp"
#include "platform/engine.hpp"
#include "platform/front_end.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/system.hpp"
#include "platform/time.hpp"

namespace grim {

namespace {
// The first scene: the one asked for, else the menu.
std::string FirstScene(const Options& opt) { return opt.scene.empty() ? "Menu" : opt.scene; }

bool IsBattle(const std::string& scene) { return scene == "Prueba" || scene == "Hard" || scene == "Race0"; }

// Jumping straight into a battle does what the menu would: the chosen map goes into the
// record, which is saved before the battle reads it.
void ChooseMap(Engine& engine, int map) {
    DataController::AddToScene(engine.scene());
    if (DataController* d = DataController::instance.get()) {
        d->LoadData();
        d->cMap = map;
        d->SaveData();
    }
}

void PrintBattleSummary() {
    const GameController* gc = GameController::instance.get();
    if (!gc) return;
    const DataController* d = DataController::instance.get();
    std::printf("map %d, mode %s, wave %d, zombies alive %d, coins %d\n", gc->currentMap,
                gc->hardMode ? "hard" : "normal", gc->wave, gc->enemiesAlive, d ? d->coins : 0);
}

int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

int GameRunner::Run(const Options& opt) {
    RegisterGameModules();
    const std::string first = FirstScene(opt);
    if (!Scene::IsRegistered(first)) {
        std::fprintf(stderr, "grimstake: unknown scene %s (see --help)\n", first.c_str());
        return 2;
    }
    if (!opt.dataDir.empty()) DataFolder::SetOverride(opt.dataDir);
    Random::Seed(opt.seed);

    const bool headless = opt.headless;
    SdlContext sdl(!headless);
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<RenderBackend> backend;
    if (headless) {
        if (!opt.screenshot.empty()) {
            backend = SdlRenderer::OffScreen();
            if (!backend) {
                std::fprintf(stderr, "grimstake: cannot draw off-screen for --screenshot\n");
                return 1;
            }
        }
    } else {
        window = sdl.videoReady() ? SdlWindow::Open(opt.fullscreen) : nullptr;
        if (!window) {
            std::fprintf(stderr, "grimstake: no window could be opened (try --headless)\n");
            return 1;
        }
        backend = window->TakeRenderer();
        Audio::SetOutput(std::make_unique<SdlAudio>());
    }

    int code = 0;
    {
        Engine engine;
        FrontEnd front(engine, std::move(backend));
        // Headless runs draw only the frame they save.
        front.renderEveryFrame = !headless;
        if (IsBattle(first)) ChooseMap(engine, opt.map);
        engine.LoadSceneNow(first);
        if (headless) {
            engine.RunSeconds(opt.seconds > 0 ? opt.seconds : 1.0);
        } else {
            int64_t last = NowUs();
            while (!Application::quitRequested()) {
                window->PollEvents();
                const int64_t now = NowUs();
                // A stall (window dragged, debugger) counts as a short frame, not a jump.
                const int64_t dt = std::clamp<int64_t>(now - last, 0, 100'000);
                last = now;
                engine.Frame(dt);
                if (opt.seconds > 0 && Time::time() >= opt.seconds) break;
            }
        }
        if (!opt.screenshot.empty()) {
            if (headless) front.Render();
            if (!front.SaveScreenshot(opt.screenshot)) {
                std::fprintf(stderr, "grimstake: screenshot not written to %s\n", opt.screenshot.c_str());
                code = 1;
            }
        }
        if (headless) {
            std::printf("scene %s, game seconds %.2f, steps %lld\n", engine.scene().name().c_str(),
                        Time::time(), static_cast<long long>(Time::stepCount()));
            PrintBattleSummary();
        }
    }
    Audio::SetOutput(nullptr);  // the sound device closes before SDL does
    return code;
}

}  // namespace grim
