/*
 * Prepares and runs a bot's battle or race without the menu. An AutoplayFolder can first redirect
 * the data folder, and has to outlive the play because its destructor deletes the record. The
 * start functions then write the record, seed the generator, save the chosen map, make the bot and
 * load the scene, in that order. The play functions run frames until the bot finishes or the
 * budget is spent.
 */
#include "autoplay/autoplay_battle.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "autoplay/autoplay_bot.hpp"
#include "autoplay/autoplay_profile.hpp"
#include "autoplay/race_bot.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/system/system.hpp"
#include "progress/data_controller.hpp"

namespace grim {

AutoplayFolder::AutoplayFolder(bool own) {
    if (!own) return;
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error_ = "no folder for the bot's record: " + ec.message();
        return;
    }
    // A folder of its own, made afresh (never one that somebody prepared at a guessable name).
    std::string pattern = (tmp / "grimstake-autoplay-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) {
        error_ = "no folder for the bot's record (" + pattern + "): " + std::strerror(errno);
        return;
    }
    // Set only on success: an empty path_ tells the destructor there is nothing to remove or
    // reset.
    path_ = pattern;
    DataFolder::SetOverride(path_);
}

AutoplayFolder::~AutoplayFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, so Reset still runs.
    std::filesystem::remove_all(path_, ec);
    DataFolder::Reset();
}

void ChooseBattleMap(Engine& engine, int map, int ability) {
    DataController::AddToScene(engine.scene());
    if (DataController* d = DataController::instance.get()) {
        d->LoadData();
        d->cMap = map;
        if (ability >= 0) d->cAbility = ability;
        d->SaveData();
    }
}

std::unique_ptr<AutoplayBot> StartAutoplayBattle(Engine& engine, const AutoplayBattle& battle) {
    AutoplayProfile::WriteIfMissing(battle.map);
    // Seeded before the scene loads, so random draws made while loading follow from the seed too.
    Random::Seed(battle.seed);
    ChooseBattleMap(engine, battle.map, battle.ability);
    auto bot = std::make_unique<AutoplayBot>(engine, battle.waves);
    bot->maxSeconds = battle.maxSeconds;
    bot->summary().seed = battle.seed;
    engine.LoadSceneNow(battle.scene);
    return bot;
}

int64_t PlayAutoplayBattle(Engine& engine, const AutoplayBot& bot) {
    int64_t frames = 0;
    // The bot is checked before each frame, so one already finished gives 0; a return equal to the
    // budget can mean it is still playing.
    for (; !bot.finished() && frames < Engine::kFrameBudget; ++frames) engine.Frame(Engine::kHeadlessFrameUs);
    return frames;
}

std::unique_ptr<RaceBot> StartAutoplayRace(Engine& engine, const AutoplayBattle& race) {
    AutoplayProfile::WriteIfMissing(race.map);
    Random::Seed(race.seed);
    // With no ability passed, the default of -1 keeps the record's own choice.
    ChooseBattleMap(engine, race.map);
    auto bot = std::make_unique<RaceBot>(engine);
    bot->maxSeconds = race.maxSeconds;
    bot->summary().seed = race.seed;
    bot->summary().map = race.map;
    engine.LoadSceneNow("Race0");
    return bot;
}

int64_t PlayAutoplayRace(Engine& engine, const RaceBot& bot) {
    int64_t frames = 0;
    for (; !bot.finished() && frames < Engine::kFrameBudget; ++frames) engine.Frame(Engine::kHeadlessFrameUs);
    return frames;
}

}  // namespace grim
