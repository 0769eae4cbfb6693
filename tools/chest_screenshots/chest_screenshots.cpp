// Renders the chest screen off-screen into PNG files:
//   chest_screenshots OUTDIR
// For each chest kind (normal, rare, epic) and language (en, es): the closed chest
// (<kind>_<lang>_closed.png, and untapped with a pad player's prompt _closed_pad.png), the chest open with a new item (<kind>_<lang>_new.png), a
// duplicate as it is stamped and once its coin prize replaced it (<kind>_<lang>_dup.png,
// _dup_paid.png), and the odds panel (<kind>_<lang>_odds.png); then one picture per reward
// family that the kinds above did not show (family_<n>_<lang>.png) and the two tutorial
// chests.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/ui/input.hpp"

#include "screenshot_kit.hpp"
#include "menu/chest_controller.hpp"
#include "menu/chest_tables.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/front_end.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "progress/data_controller.hpp"

namespace fs = std::filesystem;
using namespace grim;

namespace {
using T = ChestTables;

void Player(DataController& d, int kind, int idiom, bool ownsAll) {
    d.level = 4;
    d.idiom = idiom;
    d.xp = 1200;
    d.coins = 140;
    d.gems = 3;
    d.sound = false;
    d.cChest = kind;
    d.chest = {2, 2, 2};
    d.tutC = d.tutC2 = false;
    for (int w = 0; w < 10; ++w) {
        d.gunsB[static_cast<size_t>(w)] = true;
        d.gunLevel[static_cast<size_t>(w)] = 2;
    }
    for (int t = 0; t < 8; ++t) d.towerLevel[static_cast<size_t>(t)] = 1;
    if (!ownsAll) return;
    for (auto& row : d.cammosB) row.fill(true);
    for (auto& row : d.gunPlusB) row.fill(true);
    for (auto& row : d.towerPlusB) row.fill(true);
    d.playersB.fill(true);
    d.playerUpgrades.fill(3);
    d.totemUpgrades.fill(3);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, data;
    if (!screenshot_kit::Begin(argc, argv, "chest_screenshots", out, data)) return 2;
    SdlContext sdl(false);
    int failures = 0;

    // One chest screen: the record set by `edit`, seeded with `seed`; `act` plays it and
    // names the pictures to take by calling `shot`. Returns what `act` returns.
    using Shot = std::function<void(const std::string&)>;
    auto run = [&](uint64_t seed, const std::function<void(DataController&)>& edit,
                   const std::function<bool(Engine&, ChestController&, const Shot&)>& act) {
        fs::remove_all(data);
        fs::create_directories(data);
        auto backend = SdlRenderer::OffScreen();
        if (!backend) {
            std::fprintf(stderr, "no off-screen renderer\n");
            ++failures;
            return false;
        }
        Engine engine;
        FrontEnd front(engine, std::move(backend));
        front.renderEveryFrame = false;
        DataController::AddToScene(engine.scene());
        engine.RunFrames(1);
        DataController& d = *DataController::instance;
        d.LoadData();
        edit(d);
        d.SaveData();
        Random::Seed(seed);
        engine.LoadSceneNow("Chest");
        engine.RunFrames(2);
        const Shot shot = [&](const std::string& name) {
            if (!screenshot_kit::Save(front, out / name)) ++failures;
        };
        return act(engine, *ChestController::instance, shot);
    };
    const auto seconds = [](Engine& e, double s) { e.RunFrames(static_cast<int>(s * 60)); };
    const auto open = [&](Engine& e, ChestController& cc) {
        while (cc.ran > 0) {
            cc.Tap();
            e.RunFrames(3);
        }
        cc.Tap();
        seconds(e, 0.25);
    };

    const char* kinds[3] = {"normal", "rare", "epic"};
    const char* langs[2] = {"en", "es"};
    // The item each kind shows when new: a camouflage, a character, a player upgrade.
    const int wanted[3] = {T::kCammo1, T::kCharacter, T::kPlayerUpgrade};
    bool shownFamily[T::kFamilies] = {};
    for (int kind = 0; kind < 3; ++kind)
        for (int idiom = 0; idiom < 2; ++idiom) {
            const std::string base = std::string(kinds[kind]) + "_" + langs[idiom];
            run(1, [&](DataController& d) { Player(d, kind, idiom, false); },
                [&](Engine& e, ChestController& cc, const Shot& shot) {
                    // For a pad player, before the first tap: the button that taps it,
                    // under the hint.
                    Input::lastDevice = Device::Pad;
                    e.RunFrames(2);
                    shot(base + "_closed_pad.png");
                    Input::lastDevice = Device::Touch;
                    cc.Tap();
                    e.RunFrames(4);
                    shot(base + "_closed.png");
                    cc.OpenOdds();
                    e.RunFrames(2);
                    shot(base + "_odds.png");
                    return true;
                });
            // The first seed whose draw gives the wanted family.
            for (uint64_t seed = 1; seed < 2000; ++seed) {
                const bool hit = run(seed, [&](DataController& d) { Player(d, kind, idiom, false); },
                                     [&](Engine& e, ChestController& cc, const Shot& shot) {
                                         open(e, cc);
                                         if (cc.family != wanted[kind]) return false;
                                         seconds(e, 2.4);
                                         shot(base + "_new.png");
                                         return true;
                                     });
                if (hit) break;
            }
            shownFamily[wanted[kind]] = true;
            run(3 + static_cast<uint64_t>(kind), [&](DataController& d) { Player(d, kind, idiom, true); },
                [&](Engine& e, ChestController& cc, const Shot& shot) {
                    open(e, cc);
                    seconds(e, 1.2);
                    shot(base + "_dup.png");
                    seconds(e, 2.8);
                    shot(base + "_dup_paid.png");
                    return true;
                });
        }
    // The other families, once per language, from the chest kind most likely to give them.
    for (int f = 0; f < T::kFamilies; ++f) {
        if (shownFamily[f]) continue;
        int kind = 0;
        for (int k = 1; k < 3; ++k)
            if (T::FamilyChance(k, f) > T::FamilyChance(kind, f)) kind = k;
        for (int idiom = 0; idiom < 2; ++idiom)
            for (uint64_t seed = 1; seed < 4000; ++seed) {
                const bool hit = run(seed, [&](DataController& d) { Player(d, kind, idiom, false); },
                                     [&](Engine& e, ChestController& cc, const Shot& shot) {
                                         open(e, cc);
                                         if (cc.family != f) return false;
                                         seconds(e, 2.4);
                                         shot("family_" + std::to_string(f) + "_" + langs[idiom] + ".png");
                                         return true;
                                     });
                if (hit) break;
            }
    }
    for (int idiom = 0; idiom < 2; ++idiom)
        for (int tut = 1; tut <= 2; ++tut)
            run(1,
                [&](DataController& d) {
                    Player(d, 1, idiom, false);
                    d.tutC = tut == 1;
                    d.tutC2 = true;
                },
                [&](Engine& e, ChestController& cc, const Shot& shot) {
                    open(e, cc);
                    seconds(e, 2.4);
                    shot("tutorial" + std::to_string(tut) + "_" + langs[idiom] + ".png");
                    return true;
                });
    return failures ? 1 : 0;
}
