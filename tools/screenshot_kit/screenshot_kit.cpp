/*
 * Prepares an output folder once, then produces pictures by running the game without a window.
 * Begin must come first, since it redirects the data folder and registers the scenes; the caller
 * then hands the data path it fills in to Shoot, which builds a new engine per picture and ends in
 * Save.
 */
#include "screenshot_kit.hpp"

#include <cstdio>

#include "game_modules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/render/front_end.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/ui/input.hpp"
#include "progress/data_controller.hpp"
#include "progress/game_settings.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"

namespace grim::screenshot_kit {

namespace fs = std::filesystem;

bool Begin(int argc, char** argv, const char* tool, fs::path& out, fs::path& data) {
    // The program name counts too, so 2 means exactly one argument.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", tool);
        return false;
    }
    out = argv[1];
    fs::create_directories(out);
    data = out / "data";
    DataFolder::SetOverride(data);
    Log::SetEcho(false);
    RegisterGameModules();
    return true;
}

bool Save(FrontEnd& front, const fs::path& file) {
    front.Render();
    const bool ok = front.SaveScreenshot(file.string());
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
    return ok;
}

bool Shoot(const fs::path& data, const fs::path& file, const std::string& scene,
           const std::function<void(DataController&)>& edit,
           const std::function<void(Engine&)>& act, int settle) {
    fs::remove_all(data);
    fs::create_directories(data);
    // Settings, last input device and random seed outlive a call, so resetting them keeps one
    // picture from affecting the next.
    GameSettings::Set({});
    Input::lastDevice = Device::Touch;
    Random::Seed(7);
    auto backend = SdlRenderer::OffScreen();
    if (!backend) {
        std::fprintf(stderr, "no off-screen renderer\n");
        return false;
    }
    // Declared before the front end, which is built on it, and so destroyed after it.
    Engine engine;
    FrontEnd front(engine, std::move(backend));
    front.renderEveryFrame = false;
    DataController::AddToScene(engine.scene());
    engine.RunFrames(1);
    DataController& d = *DataController::instance;
    d.LoadData();
    edit(d);
    // Saved before the scene loads, so the edits are already on disk when it starts.
    d.SaveData();
    engine.LoadSceneNow(scene);
    engine.RunFrames(2);
    act(engine);
    engine.RunFrames(settle);
    return Save(front, file);
}

}  // namespace grim::screenshot_kit
