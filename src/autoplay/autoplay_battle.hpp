#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace grim {

class AutoplayBot;
class Engine;
class RaceBot;

// Setting up a bot's battle the same way wherever it is played: by the command line's
// --autoplay and by the benchmarks.

// The data folder a bot brings its own record in when no --data-dir is given, removed at
// the end (the data folder goes back to the usual one): the player's progress is not touched
// and every run starts alike. Does nothing when `own` is false. The folder is made afresh
// under a name of its own (mkdtemp); when that fails, `error()` says why and the data folder
// is left as it was, so the caller must not play.
class AutoplayFolder {
public:
    explicit AutoplayFolder(bool own = true);
    ~AutoplayFolder();
    AutoplayFolder(const AutoplayFolder&) = delete;
    AutoplayFolder& operator=(const AutoplayFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path path_;
    std::string error_;
};

// Jumping straight into a battle does what the menu would: the chosen map goes into the
// record, which is saved before the battle reads it; so does a chosen special ability
// (`ability` 0..6, or above 9 for none; below 0 leaves the record's choice).
void ChooseBattleMap(Engine& engine, int map, int ability = -1);

struct AutoplayBattle {
    int map = 1;
    int waves = 0;          // the bot stops after this wave (0: never)
    uint64_t seed = 1;
    double maxSeconds = 0;  // game seconds (0: no limit)
    std::string scene = "Prueba";
    int ability = -1;       // the record's special ability for this battle (-1: as it is)
};

// Sets up the bot's battle on `engine` and loads its scene: the bot's record in the data
// folder (unless one is there), the generator seeded, the map chosen, the bot made. The
// engine needs a front end (the bot's taps go through the UI); the caller runs the frames.
std::unique_ptr<AutoplayBot> StartAutoplayBattle(Engine& engine, const AutoplayBattle& battle);

// Headless frames until the bot has finished; the engine's frame budget only guards
// against a game stood still. Returns the frames run.
int64_t PlayAutoplayBattle(Engine& engine, const AutoplayBot& bot);

// The same for a race ("Race0" on battle.map; waves are not used).
std::unique_ptr<RaceBot> StartAutoplayRace(Engine& engine, const AutoplayBattle& race);
int64_t PlayAutoplayRace(Engine& engine, const RaceBot& bot);

}  // namespace grim
