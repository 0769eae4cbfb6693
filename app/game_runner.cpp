#include "app/game_runner.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include "autoplay/autoplay_battle.hpp"
#include "autoplay/autoplay_bot.hpp"
#include "autoplay/career_bot.hpp"
#include "autoplay/race_bot.hpp"
#include "battle/battle_state.hpp"
#include "director/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/frame_pacer.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/render/front_end.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/system/asset_folders.hpp"
#include "platform/system/code_hash.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "progress/data_controller.hpp"
#include "progress/game_settings.hpp"
#include "progress/settings_effects.hpp"
#include "services/http_leaderboard.hpp"
#include "services/leaderboard_service.hpp"

namespace grim {

namespace {
// The first scene: the one asked for, else the menu.
std::string FirstScene(const Options& opt) { return opt.scene.empty() ? "Menu" : opt.scene; }

bool IsBattle(const std::string& scene) { return scene == "Prueba" || scene == "Hard" || scene == "Race0"; }

// A run that began in a battle scene reports the battle, also once it was left.
void PrintBattleSummary(const std::string& first) {
    const GameController* gc = GameController::instance.get();
    if (!gc && first != "Prueba" && first != "Hard") return;
    std::printf("%s\n", BattleState::SummaryLine(gc, first == "Hard").c_str());
}

// A bot plays a battle scene (normal unless --scene Hard) or runs the race.
bool AutoplayScene(const std::string& scene) {
    return scene.empty() || scene == "Prueba" || scene == "Hard" || scene == "Race0";
}

// The career bot's redeem codes: one a line, blank lines skipped. They come from a file, not
// the command line, where every user of the machine could read them.
bool ReadCodes(const std::string& path, std::vector<std::string>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(line);
    }
    CodeHash::Wipe(line);
    return !in.bad();
}

int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

int GameRunner::Run(const Options& opt) {
    RegisterGameModules();
    const std::string first = opt.career ? "Menu" : opt.autoplay && opt.scene.empty() ? "Prueba" : FirstScene(opt);
    if (opt.career && !opt.scene.empty()) {
        std::fprintf(stderr, "grimstake: --career starts at the menu; it takes no --scene\n");
        return 2;
    }
    if (opt.autoplay && !opt.career && !AutoplayScene(first)) {
        std::fprintf(stderr, "grimstake: --autoplay plays a battle or the race: --scene Prueba, Hard or Race0\n");
        return 2;
    }
    if (!Scene::IsRegistered(first)) {
        std::fprintf(stderr, "grimstake: unknown scene %s (see --help)\n", first.c_str());
        return 2;
    }
    Log::Write(AssetFolders::Report());
    if (!opt.dataDir.empty()) DataFolder::SetOverride(opt.dataDir);
    // A career starts from a fresh record in a folder of its own, unless one is given.
    AutoplayFolder botFolder(opt.autoplay && opt.dataDir.empty());
    if (!botFolder.error().empty()) {
        std::fprintf(stderr, "grimstake: %s (or give --data-dir)\n", botFolder.error().c_str());
        return 1;
    }
    Random::Seed(opt.seed);
    // The player's settings; a bot plays with the defaults and leaves the file alone.
    if (!opt.autoplay) GameSettings::Load();
    SettingsEffects::Install();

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
        if (!sdl.videoReady()) {
            std::fprintf(stderr, "grimstake: no window could be opened: %s (--headless runs without one)\n",
                         sdl.videoError().c_str());
            return 1;
        }
        window = SdlWindow::Open(opt.fullscreen);
        if (!window) {
            std::fprintf(stderr, "grimstake: no window could be opened (--headless runs without one)\n");
            return 1;
        }
        backend = window->TakeRenderer();
        Audio::SetOutput(std::make_unique<SdlAudio>());
        // --fullscreen wins over the saved display for this run. Both enums list the
        // displays in the same order.
        auto display = [w = window.get(), &opt, first = true](const GameSettings& s) mutable {
            if (!(first && opt.fullscreen)) w->SetDisplay(static_cast<SdlWindow::Display>(s.display));
            first = false;
            w->SetVsync(s.vsync);
        };
        display(GameSettings::current());
        GameSettings::OnChanged(display);
    }

    // The leaderboard server, when the command line or the settings name one (a bot's only
    // from the command line); without one the local boards answer.
    if (auto server = HttpLeaderboard::ForThisRun(opt.leaderboardUrl, opt.autoplay))
        LeaderboardService::SetShared(std::move(server));
    // Whatever the way out, the leaderboards close after the game and before the program's
    // statics go (a server's worker stops here).
    struct CloseLeaderboards {
        ~CloseLeaderboards() { LeaderboardService::SetShared(nullptr); }
    } closeLeaderboards;

    int code = 0;
    {
        Engine engine;
        FrontEnd front(engine, std::move(backend));
        // Headless runs draw only the frame they save.
        front.renderEveryFrame = !headless;
        std::unique_ptr<AutoplayBot> bot;
        std::unique_ptr<RaceBot> raceBot;
        if (opt.career) {
            // A fresh record (or the given folder's), played through the menu.
            CareerBot::Settings settings{opt.seed, opt.battles, 6, opt.seconds, opt.waves, opt.wallSeconds, {}};
            if (!opt.redeemCodes.empty() && !ReadCodes(opt.redeemCodes, settings.redeemCodes)) {
                std::fprintf(stderr, "grimstake: cannot read the redeem codes in %s\n", opt.redeemCodes.c_str());
                return 2;
            }
            CareerBot career(engine, settings);
            career.onLine = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
            if (window)
                career.onFrame = [&window] {
                    window->PollEvents();
                    return !Application::quitRequested();
                };
            const CareerSummary& s = career.Run();
            std::printf("%s\n", s.Json().c_str());
            code = s.ended == "level 6" || s.ended == "battles done" || s.ended == "game time up" ||
                           s.ended == "wall time up" || s.ended == "window closed"
                       ? 0
                       : 1;
        } else if (opt.autoplay && first == "Race0") {
            raceBot = StartAutoplayRace(engine, {opt.map, 0, opt.seed, opt.seconds, first});
        } else if (opt.autoplay) {
            bot = StartAutoplayBattle(engine, {opt.map, opt.waves, opt.seed, opt.seconds, first, opt.ability});
            bot->onLine = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
        } else {
            if (IsBattle(first)) ChooseBattleMap(engine, opt.map, opt.ability);
            engine.LoadSceneNow(first);
        }
        if (opt.career) {
            // Played above.
        } else if (headless && raceBot) {
            PlayAutoplayRace(engine, *raceBot);
        } else if (headless && bot) {
            PlayAutoplayBattle(engine, *bot);
        } else if (headless) {
            engine.RunSeconds(opt.seconds > 0 ? opt.seconds : 1.0);
        } else {
            // Without vsync nothing else holds the loop back; with it, a driver that claims
            // vsync but does not wait (an invisible one) still cannot spin past twice the rate.
            const double hz = window->refreshHz() > 0 ? window->refreshHz() : FramePacer::kDefaultHz;
            bool vsync = window->vsync();
            FramePacer pacer(vsync ? 2 * hz : hz);
            int64_t last = NowUs();
            while (!Application::quitRequested()) {
                window->PollEvents();
                // The settings switched vertical sync: the pace follows.
                if (window->vsync() != vsync) {
                    vsync = window->vsync();
                    pacer = FramePacer(vsync ? 2 * hz : hz);
                }
                // F11 or Alt+Enter switched the display: the settings follow, for the next
                // start and the settings window.
                const bool windowed = GameSettings::current().display == GameSettings::Display::Window;
                if (window->fullscreen() == windowed && !(opt.fullscreen && windowed))
                    GameSettings::Change([full = window->fullscreen()](GameSettings& s) {
                        s.display = full ? GameSettings::Display::Borderless : GameSettings::Display::Window;
                    });
                int w = 0, h = 0;
                window->Size(w, h);
                SettingsEffects::SetWindowSize(w, h);
                const int64_t now = NowUs();
                // A stall (window dragged, debugger) counts as a short frame, not a jump.
                const int64_t dt = std::clamp<int64_t>(now - last, 0, 100'000);
                last = now;
                engine.Frame(dt);
                // The bot keeps its own time limit, so that its summary says how it ended.
                if (bot ? bot->finished()
                        : raceBot ? raceBot->finished()
                                  : opt.seconds > 0 && Time::time() >= opt.seconds)
                    break;
                if (const int64_t wait = pacer.WaitUs(NowUs()); wait > 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(wait));
            }
        }
        if (!opt.screenshot.empty()) {
            if (headless) front.Render();
            if (!front.SaveScreenshot(opt.screenshot)) {
                std::fprintf(stderr, "grimstake: screenshot not written to %s\n", opt.screenshot.c_str());
                code = 1;
            }
        }
        if (raceBot) {
            std::printf("%s\n", raceBot->summary().Json().c_str());
        } else if (bot) {
            std::printf("%s\n", bot->summary().Json().c_str());
        } else if (headless && !opt.career) {
            std::printf("scene %s, game seconds %.2f, steps %lld\n", engine.scene().name().c_str(),
                        Time::time(), static_cast<long long>(Time::stepCount()));
            PrintBattleSummary(first);
        }
    }
    GameSettings::ResetListeners();  // they reach the window, which closes now
    Audio::SetOutput(nullptr);  // the sound device closes before SDL does
    return code;
}

}  // namespace grim
