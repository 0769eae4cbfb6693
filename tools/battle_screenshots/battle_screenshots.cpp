// Renders the battle screen off-screen in its main states into PNG files:
//   battle_screenshots OUTDIR
// hud_en.png, hud_es.png, gameover_continue.png, gameover_x3.png, house_ad.png, pause.png,
// levelup.png, tutorial.png, hud_hard.png; with the prompts of a key or pad player
// pause_keys.png, pause_pad_es.png, tutorial_keys.png, tutorial_pad_es.png; the race's start
// with its keys, its pause menu with the pad's (Spanish) and at the largest UI scale
// (race_keys.png, race_pause_pad_es.png, race_scale120.png).
#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/battle_screen.hpp"
#include "director/game_controller.hpp"
#include "screenshot_kit.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/render/front_end.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "race/race_controller.hpp"
#include "progress/data_controller.hpp"
#include "services/ad_manager.hpp"
#include "services/house_ad_provider.hpp"
#include "services/rewarded_video_service.hpp"

namespace fs = std::filesystem;
using namespace grim;

namespace {
struct Shot {
    int idiom = 0;
    int level = 1;
    int wave = 3;
    const char* scene = "Prueba";
};

GameController& StartBattle(Engine& engine, const Shot& s) {
    DataController::AddToScene(engine.scene());
    engine.RunFrames(1);
    DataController& d = *DataController::instance;
    d.LoadData();
    d.level = s.level;
    d.idiom = s.idiom;
    d.cMap = 2;
    d.coins = 137;
    d.restartTimes = 1;
    d.sound = true;
    d.SaveData();
    engine.LoadSceneNow(s.scene);
    engine.RunFrames(2);
    GameController& gc = *GameController::instance;
    gc.wave = s.wave;
    gc.waveText = std::to_string(s.wave);
    gc.points = 2350;
    gc.pointsEarned = 4120;
    gc.kills = 23;
    gc.ammoClip = 12;
    gc.ammoLeft = 96;
    gc.gunlevel1 = 2;
    gc.secondWeapon = true;
    // A long-barrelled weapon with a three-digit reserve in the second slot.
    gc.gunType2 = 8;
    gc.ShowWeaponIcon(gc.weap2.get(), gc.gunType2);
    gc.ammoClip2 = 40;
    gc.ammoLeft2 = 192;
    gc.gunlevel2 = 10;
    gc.autoShown = true;
    gc.PlusCoins(0);
    gc.UpdateText();
    return gc;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, data;
    if (!screenshot_kit::Begin(argc, argv, "battle_screenshots", out, data)) return 2;
    SdlContext sdl(false);
    int failures = 0;
    auto run = [&](const char* name, Shot s, auto&& act) {
        fs::remove_all(data);
        fs::create_directories(data);
        Random::Seed(7);
        auto backend = SdlRenderer::OffScreen();
        if (!backend) {
            std::fprintf(stderr, "no off-screen renderer\n");
            ++failures;
            return;
        }
        auto ads = std::make_unique<HouseAdProvider>();
        ads->duration = 5;
        RewardedVideoService::SetShared(std::move(ads));
        {
            Engine engine;
            FrontEnd front(engine, std::move(backend));
            front.renderEveryFrame = false;
            GameController& gc = StartBattle(engine, s);
            act(engine, gc);
            if (!screenshot_kit::Save(front, out / name)) ++failures;
        }
        RewardedVideoService::SetShared(nullptr);
        Time::SetTimeScale(1);
    };
    auto lose = [](Engine& e, GameController& gc) {
        gc.player = nullptr;
        while (!gc.gameOver) gc.PlayerDamage();
        e.RunSeconds(1.3);
    };
    run("hud_en.png", {0, 1, 3}, [](Engine& e, GameController& gc) {
        gc.PlayerDamage();
        gc.PlayerDamage();
        for (int i = 0; i < 6; ++i) gc.DefendDamage();
        gc.countDownText = "7";
        e.RunFrames(20);
    });
    run("hud_es.png", {1, 1, 4}, [](Engine& e, GameController& gc) {
        gc.PlayerDamage();
        gc.countDownText = "9";
        gc.newBestShown = true;
        e.RunFrames(20);
    });
    run("hud_hard.png", {0, 1, 6, "Hard"}, [](Engine& e, GameController& gc) {
        gc.countDownText = "4";
        e.RunFrames(20);
    });
    // Between waves at a defence place beside a bought turret: the spots' marks, the list,
    // the countdown and the turret's health bar.
    run("shop.png", {0, 1, 3}, [](Engine& e, GameController& gc) {
        gc.points = 50000;
        gc.countDownText = "8";
        auto at = [&](float x) {
            if (GameObject* p = gc.player.get()) p->transform.SetPosition(Vec2{x, 1});
            e.RunFrames(30);
        };
        at(5.5f);
        gc.BuyGame(2);
        at(9);
    });
    run("shop_weapons.png", {0, 1, 3}, [](Engine& e, GameController& gc) {
        if (GameObject* p = gc.player.get()) p->transform.SetPosition(Vec2{-2.5f, 1});
        e.RunFrames(30);
    });
    run("gameover_continue.png", {0, 1, 7}, lose);
    run("gameover_x3.png", {1, 1, 4}, [&](Engine& e, GameController& gc) {
        gc.PlusCoins(12);
        lose(e, gc);
    });
    run("house_ad.png", {0, 1, 7}, [&](Engine& e, GameController& gc) {
        lose(e, gc);
        gc.Continue();
        e.RunFrames(60);
    });
    run("pause.png", {1, 1, 2}, [](Engine& e, GameController& gc) {
        gc.Pause();
        e.RunFrames(2);
    });
    run("levelup.png", {0, 1, 2}, [](Engine& e, GameController& gc) {
        gc.SetLevelUp(1, 2);
        e.RunFrames(2);
    });
    run("tutorial.png", {0, 0, 1}, [](Engine& e, GameController&) { e.RunFrames(2); });
    // The prompts for a key or pad player: the pause menu's resume key, the tutorial step
    // that says to jump, with the keyboard's keys in English and the pad's in Spanish.
    run("pause_keys.png", {0, 1, 2}, [](Engine& e, GameController& gc) {
        Input::lastDevice = Device::Keyboard;
        gc.Pause();
        e.RunFrames(2);
    });
    run("pause_pad_es.png", {1, 1, 2}, [](Engine& e, GameController& gc) {
        Input::lastDevice = Device::Pad;
        gc.Pause();
        e.RunFrames(2);
    });
    for (const Device device : {Device::Keyboard, Device::Pad})
        run(device == Device::Pad ? "tutorial_pad_es.png" : "tutorial_keys.png",
            {device == Device::Pad ? 1 : 0, 0, 1}, [device](Engine& e, GameController&) {
                Input::lastDevice = device;
                if (auto* b = e.scene().FindObjectOfType<BattleScreen>()) b->tutoStep = 5;
                e.RunFrames(2);
            });
    // The race: its start with the keys that run it, its pause menu with the pad's resume,
    // and at the largest UI scale.
    auto race = [&](const std::string& name, int idiom, Device device, bool paused, float scale) {
        Canvas::uiScale = scale;
        const bool ok = screenshot_kit::Shoot(
            data, out / name, "Race0",
            [idiom](DataController& d) {
                d.level = 2;
                d.cMap = 2;
                d.idiom = idiom;
                d.sound = false;
            },
            [device, paused](Engine& e) {
                Input::lastDevice = device;
                if (paused) {
                    e.RunSeconds(3.2);
                    if (RaceController* rc = RaceController::instance.get()) rc->Pause();
                }
                e.RunFrames(2);
            },
            2);
        if (!ok) ++failures;
        Canvas::uiScale = 1;
    };
    race("race_keys.png", 0, Device::Keyboard, false, 1);
    race("race_pause_pad_es.png", 1, Device::Pad, true, 1);
    race("race_scale120.png", 0, Device::Keyboard, true, 1.2f);
    Input::lastDevice = Device::Touch;
    return failures ? 1 : 0;
}
