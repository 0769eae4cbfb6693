/*
 * Builds and dismantles the process-wide state around each test. SetUp pins the log, generator,
 * data folder, clock and browser before it creates the engine, so the engine starts with them in
 * place. TearDown works the other way: the engine goes first, then settings, audio, canvas and
 * input map return to defaults, and the folder is deleted last.
 */
#include "support/headless.hpp"

#include <unistd.h>

#include <atomic>

#include "platform/ui/input.hpp"
#include "platform/system/log.hpp"
#include "platform/core/random.hpp"
#include "platform/system/system.hpp"
#include "platform/audio/audio.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input_map.hpp"
#include "progress/data_controller.hpp"
#include "progress/game_settings.hpp"

namespace grim::test {

namespace {
std::filesystem::path MakeTemp() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart and the counter keeps folders apart
    // within one process. A folder left by an earlier process with the same id is emptied below.
    auto base = std::filesystem::temp_directory_path() /
                ("grimstake-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}
}  // namespace

TempDir::TempDir() : path_(MakeTemp()) {}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void Headless::SetUp() {
    Log::SetEcho(false);
    Log::Clear();
    Random::Seed(kSeed);
    dataDir_ = MakeTemp();
    DataFolder::SetOverride(dataDir_);
    LocalClock::SetOverride(LocalClock::FromCivil(2026, 1, 1, 12, 0, 0));
    Browser::SetRecording(true);
    engine_ = std::make_unique<Engine>();
}

DataController& Headless::Record(const std::function<void(DataController&)>& edit) {
    if (!DataController::instance) {
        DataController::AddToScene(scene());
        Frames(1);
    }
    DataController& d = *DataController::instance;
    // Loading first means `edit` starts from what is on disk, and the save then writes the edited
    // record back.
    d.LoadData();
    if (edit) edit(d);
    d.SaveData();
    return d;
}

void Headless::TearDown() {
    engine_.reset();
    Input::Reset();
    // The settings are the run's: each test starts from the defaults.
    GameSettings::ResetListeners();
    GameSettings::Set({});
    Audio::SetMix(1, 1, false);
    Canvas::uiScale = 1;
    InputMap::ResetToDefaults();
    LocalClock::SetOverride(std::nullopt);
    DataFolder::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace grim::test
