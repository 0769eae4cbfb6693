// Renders the menu and its player screen off-screen into PNG files:
//   menu_screenshots OUTDIR
// menu_<lang>_l<level>.png, player_<lang>_l<level>.png for levels 0, 2 and 5 in English and
// Spanish, and in both languages the upgrade list and info (level 5), the end of the character
// list (level 6) and the ability list (level 3); in both languages the store's four pages
// (store<page>_<lang>.png, store1_wait: the coin video's countdown), the codes page after a
// good and a bad code (redeem_ok, redeem_error) and in a build without codes (redeem_none_en),
// the follow-up tutorial with a keyboard player's prompt (tutorial1_keys_<lang>),
// the gift ready, waiting, with its shortening offered and just opened (gift_*), the share
// window (share_<lang>.png), and the settings: the small window, the whole one and the keys
// (settings_small_<lang>, settings_<lang>, keys_<lang>), the Controls panel with the keyboard's
// keys and the pad's buttons (controls_<lang>, controls_pad_<lang>); the menu, its settings
// windows and the store at the smallest and largest UI scale (*_scale80_en, *_scale120_en);
// and the leaderboards: the Online panel, all boards and one board on the local boards with a
// few bests, one board as a server with many players would fill it, and a file that cannot be
// read (online_<lang>, boards_<lang>, board_<lang>, board_full_<lang>, boards_failed_<lang>).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "screenshot_kit.hpp"
#include "menu/menu_controller.hpp"
#include "menu/player_custom.hpp"
#include "menu/gift_controller.hpp"
#include "menu/leaderboard_screen.hpp"
#include "services/leaderboard_ids.hpp"
#include "services/leaderboard_service.hpp"
#include "services/local_leaderboard.hpp"
#include "services/online_services.hpp"
#include "menu/redeem_codes.hpp"
#include "services/browser_share_provider.hpp"
#include "services/facebook_manager.hpp"
#include "services/social_service.hpp"
#include "menu/store_controller.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/front_end.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "progress/data_controller.hpp"
#include "progress/game_settings.hpp"

namespace fs = std::filesystem;
using namespace grim;

namespace {
// A player who has played a while: some characters, upgrades and alerts.
void Seasoned(DataController& d, int level, int idiom) {
    d.level = level;
    d.idiom = idiom;
    d.xp = level > 0 ? DataController::llevels[static_cast<size_t>(level - 1)] + 10 : 5;
    d.coins = 140;
    d.gems = 2;
    d.sound = false;
    d.tutC = d.tutC2 = true;
    for (int n : {3, 7, 12, 19}) d.playersB[static_cast<size_t>(n)] = true;
    d.cplayer = level >= 2 ? 12 : 0;
    if (level >= 2) {
        for (int k : {0, 1, 3, 7, 16, 19, 24}) d.playerUpgrades[static_cast<size_t>(k)] = 2;
        d.playerUpgrades[3] = 4;
        d.playerUp[0] = true;
        d.playerAlert[4] = true;
    }
    if (level >= 5) {
        d.playerUp[7] = d.playerUp[16] = d.playerUp[24] = true;
        d.playerAlert[3] = d.playerAlert[9] = d.playerAlert[10] = true;
        d.cAbility = 3;
    }
}

// A board as a server with many players answers it, for the picture of a full board.
class CrowdedBoards : public LeaderboardService {
public:
    void Authenticate(Done done) override { Post([done] { done(true); }); }
    void ReportScore(int64_t, const std::string&, Done done) override { Post([done] { done(true); }); }
    void LoadBoard(const std::string& id, Period period, int limit, BoardDone done) override {
        static constexpr const char* kNames[] = {"Marta", "zed_runner", "Kofi", "Lin", "Ana Sofia",
                                                 "Oskar", "Priya", "Tomas", "Yuki", "Bram"};
        Board b;
        b.id = id;
        b.period = period;
        b.total = 57;
        for (int i = 0; i < limit && i < 10; ++i)
            b.top.push_back({i + 1, kNames[i], 61230 + 1870 * i});
        b.me = Entry{23, "Grimstake player", 98770};
        Post([done, b] { done(b); });
    }
    void LoadStandings(Period, StandingsDone done) override { Post([done] { done(std::nullopt); }); }
};

// Bests on a few boards, kept by the local boards as the game submits them.
void SubmitBests(Engine& e) {
    LeaderboardService& s = LeaderboardService::Shared();
    const std::pair<int, int64_t> bests[] = {{1, 14}, {2, 9}, {3, 6}, {5, 11}, {9, 48270},
                                             {10, 71530}, {13, 83450}, {17, 7}, {19, 4}};
    for (const auto& [board, score] : bests) s.ReportScore(score, LeaderboardIds::Id(board), {});
    e.RunFrames(1);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, data;
    if (!screenshot_kit::Begin(argc, argv, "menu_screenshots", out, data)) return 2;
    SdlContext sdl(false);
    int failures = 0;
    // A change to the record before the menu starts, for the next runs.
    std::function<void(DataController&)> prepare;
    auto run = [&](const std::string& name, int level, int idiom,
                   const std::function<void(Engine&, PlayerCustom*)>& act) {
        const auto edit = [&](DataController& d) {
            Seasoned(d, level, idiom);
            if (prepare) prepare(d);
        };
        const bool ok = screenshot_kit::Shoot(
            data, out / name, "Menu", edit,
            [&](Engine& e) { act(e, PlayerCustom::instance.get()); }, 2);
        if (!ok) ++failures;
    };
    const char* langs[2] = {"en", "es"};
    for (int idiom = 0; idiom < 2; ++idiom)
        for (int level : {0, 2, 5}) {
            const std::string suffix =
                std::string(langs[idiom]) + "_l" + std::to_string(level) + ".png";
            run("menu_" + suffix, level, idiom, [](Engine&, PlayerCustom*) {});
            run("player_" + suffix, level, idiom, [](Engine&, PlayerCustom* pc) {
                if (MenuController* m = MenuController::instance.get()) m->OpenScreen(0);
                (void)pc;
            });
        }
    for (int idiom = 0; idiom < 2; ++idiom) {
        const std::string lang = langs[idiom];
        run("list_" + lang + ".png", 5, idiom, [](Engine&, PlayerCustom* pc) {
            MenuController::instance->OpenScreen(0);
            pc->UpgradeSelect(1);
        });
        run("info_" + lang + ".png", 5, idiom, [](Engine&, PlayerCustom* pc) {
            MenuController::instance->OpenScreen(0);
            pc->UpgradeSelect(1);
            pc->AskUpgrade(24);
        });
        // A locked slot's message over the screen.
        run("unlock_" + lang + ".png", 2, idiom, [](Engine& e, PlayerCustom* pc) {
            MenuController::instance->OpenScreen(0);
            pc->UpgradeSelect(2);
            e.RunFrames(12);
        });
        // The end of the character list: the gem characters, the gold one and the squad.
        run("characters_" + lang + ".png", 6, idiom, [](Engine& e, PlayerCustom* pc) {
            MenuController::instance->OpenScreen(0);
            e.RunFrames(1);
            if (auto* v = pc->playerButtons[0]->gameObject->GetComponentInParent<UiScrollView>())
                v->ScrollBy({0, 1000});
        });
        // The level-up panel as the menu opens it: the player's new level, then a weapon's.
        for (int page = 0; page < 2; ++page) {
            prepare = [](DataController& d) {
                d.levelUp = true;
                d.gunLevelUp[2] = true;
                d.gunLevel[2] = 2;
            };
            run("levelup" + std::to_string(page) + "_" + lang + ".png", 3, idiom, [page](Engine& e, PlayerCustom*) {
                e.RunSeconds(1.5);
                if (page == 1) {
                    MenuController::instance->SetLevelUpPanel();
                    e.RunSeconds(1.5);
                }
            });
            prepare = nullptr;
        }
        // The follow-up tutorial's pages for a keyboard player: the key beside the next button.
        prepare = [](DataController& d) {
            d.tut1 = true;
            d.tutC = false;
        };
        run("tutorial1_keys_" + lang + ".png", 1, idiom, [](Engine& e, PlayerCustom*) {
            Input::lastDevice = Device::Keyboard;
            e.RunFrames(2);
        });
        prepare = nullptr;
        // Level 1 reached: the panel closed, the chest hint and the guide by the chests.
        prepare = [](DataController& d) {
            d.level = 1;
            d.levelUp = true;
        };
        run("guide_" + lang + ".png", 1, idiom, [](Engine& e, PlayerCustom*) {
            e.RunSeconds(1.5);
            MenuController::instance->CloseLevelUpPanel();
            e.RunSeconds(0.5);
        });
        prepare = nullptr;
        // The Controls panel, opened from the settings as a player would, naming the
        // keyboard's keys and, once a pad was used, the pad's buttons.
        for (const Device device : {Device::Keyboard, Device::Pad})
            run(std::string(device == Device::Pad ? "controls_pad_" : "controls_") + lang + ".png", 3, idiom,
                [device](Engine& e, PlayerCustom*) {
                    auto pathOf = [](const GameObject* o) {
                        std::string p = o->name;
                        for (o = o->parent(); o; o = o->parent()) p = o->name + "/" + p;
                        return p;
                    };
                    for (const char* path : {"Canvas/Open", "Canvas/Settings/Window/ControlsButton"}) {
                        for (const auto& obj : e.scene().objects())
                            if (auto* b = obj->GetComponent<UiButton>(); b && pathOf(obj.get()) == path) b->Click();
                        e.RunFrames(2);
                    }
                    Input::lastDevice = device;
                });
        run("abilities_" + lang + ".png", 3, idiom, [](Engine&, PlayerCustom* pc) {
            MenuController::instance->OpenScreen(0);
            pc->SetAbilityPanel();
        });
        run("settings_small_" + lang + ".png", 2, idiom, [](Engine& e, PlayerCustom*) {
            if (GameObject* o = e.scene().Find("Canvas/Open")) o->GetComponent<UiButton>()->Activate();
        });
        // The whole settings window, opened from the small one as a player does.
        run("settings_" + lang + ".png", 2, idiom, [](Engine& e, PlayerCustom*) {
            for (const char* name : {"Canvas/Open", "Canvas/Settings/Window/AllSettingsButton"})
                if (GameObject* o = e.scene().Find(name))
                    if (auto* b = o->GetComponent<UiButton>()) b->Activate();
        });
        // The bindings window with Fire also on W, which jumps: the warning shows.
        run("keys_" + lang + ".png", 2, idiom, [](Engine& e, PlayerCustom*) {
            GameSettings::Change([](GameSettings& g) { InputMap::Bind(g.bindings, Action::Fire, 1, Key::W); });
            for (const char* name : {"Canvas/Open", "Canvas/Settings/Window/AllSettingsButton",
                                     "Canvas/AllSettings/Window/KeysButton"})
                if (GameObject* o = e.scene().Find(name))
                    if (auto* b = o->GetComponent<UiButton>()) b->Activate();
            Input::lastDevice = Device::Keyboard;
        });
    }
    // The menu, its small settings window, the whole one and the store at the smallest and
    // the largest UI scale (menu_scale<percent>, settings_small_scale..., settings_scale...,
    // store_scale...).
    for (const int percent : {GameSettings::kMinUiScale, GameSettings::kMaxUiScale}) {
        const std::string tag = "_scale" + std::to_string(percent) + "_en.png";
        GameSettings g = GameSettings::current();
        g.uiScale = percent;
        GameSettings::Set(g);
        Canvas::uiScale = static_cast<float>(percent) / 100.0f;
        auto press = [](Engine& e, std::initializer_list<const char*> names) {
            for (const char* name : names)
                if (GameObject* o = e.scene().Find(name))
                    if (auto* b = o->GetComponent<UiButton>()) b->Activate();
        };
        run("menu" + tag, 5, 0, [](Engine&, PlayerCustom*) {});
        run("settings_small" + tag, 5, 0, [press](Engine& e, PlayerCustom*) { press(e, {"Canvas/Open"}); });
        run("settings" + tag, 5, 0, [press](Engine& e, PlayerCustom*) {
            press(e, {"Canvas/Open", "Canvas/Settings/Window/AllSettingsButton"});
        });
        run("store" + tag, 5, 0, [](Engine&, PlayerCustom*) { MenuController::instance->OpenStore(0); });
        g.uiScale = 0;
        GameSettings::Set(g);
        Canvas::uiScale = 1;
    }
    // The store's pages, and the codes page after a good and a bad code (a code table made
    // here: the build's own codes are never known to this tool).
    RedeemCodes::Use(RedeemCodes::Make({"", "", "", "SHOT-CODE"}, "screenshots", 1000));
    for (int idiom = 0; idiom < 2; ++idiom) {
        const std::string lang = langs[idiom];
        for (int page = 0; page < StoreController::kPages; ++page)
            run("store" + std::to_string(page) + "_" + lang + ".png", 3, idiom,
                [page](Engine&, PlayerCustom*) { MenuController::instance->OpenStore(page); });
        run("store1_wait_" + lang + ".png", 3, idiom, [](Engine& e, PlayerCustom*) {
            StoreController::instance->PlusCoinsVideo();
            MenuController::instance->OpenStore(StoreController::kCoinsPage);
            e.RunFrames(1);
        });
        for (const char* code : {"SHOT-CODE", "shot-code"})
            run(std::string("redeem_") + (code[0] == 'S' ? "ok_" : "error_") + lang + ".png", 3,
                idiom, [code](Engine& e, PlayerCustom*) {
                    StoreController* sc = StoreController::instance.get();
                    MenuController::instance->OpenStore(StoreController::kCodesPage);
                    sc->input->SetText(code);
                    sc->AddPromo();
                    e.RunFrames(40);
                });
    }
    // The gift: ready, waiting (the shortening on its cool-down, then offered), just opened.
    const uint64_t now = static_cast<uint64_t>(LocalClock::NowTicks());
    const uint64_t minute = 60ULL * 10'000'000ULL;
    for (int idiom = 0; idiom < 2; ++idiom) {
        const std::string lang = langs[idiom];
        run("gift_ready_" + lang + ".png", 3, idiom, [](Engine& e, PlayerCustom*) { e.RunFrames(1); });
        prepare = [now, minute](DataController& d) {
            d.giftTime = now - 25 * minute;
            d.plusGiftTime = now - minute;
        };
        run("gift_wait_" + lang + ".png", 3, idiom, [](Engine&, PlayerCustom*) {});
        prepare = [now, minute](DataController& d) {
            d.giftTime = now - 25 * minute;
            d.plusGiftTime = now - 10 * minute;
        };
        run("gift_shorten_" + lang + ".png", 3, idiom, [](Engine&, PlayerCustom*) {});
        prepare = nullptr;
        run("gift_opened_" + lang + ".png", 3, idiom, [](Engine& e, PlayerCustom*) {
            MenuController::instance->gift->GetComponent<GiftController>()->OnOpen();
            e.RunFrames(110);
        });
        run("share_" + lang + ".png", 3, idiom, [](Engine& e, PlayerCustom*) {
            SocialService::SetShared(
                std::make_unique<BrowserShareProvider>("https://social.example/share?u="));
            FacebookManager::SetStoreLink("https://store.example/grimstake");
            FacebookManager::instance->FeedShare();
            e.RunFrames(2);
        });
    }
    // The leaderboards, on the local boards in the shot's data folder.
    for (int idiom = 0; idiom < 2; ++idiom) {
        const std::string lang = langs[idiom];
        run("online_" + lang + ".png", 5, idiom, [](Engine&, PlayerCustom*) {
            MenuController::instance->SetPanel(3);
        });
        run("boards_" + lang + ".png", 5, idiom, [](Engine& e, PlayerCustom*) {
            SubmitBests(e);
            OnlineServices::OpenLeaderboard(0);
            e.RunFrames(1);
        });
        run("board_" + lang + ".png", 5, idiom, [](Engine& e, PlayerCustom*) {
            SubmitBests(e);
            OnlineServices::OpenLeaderboard(13);
            e.RunFrames(1);
        });
        run("boards_failed_" + lang + ".png", 5, idiom, [&data](Engine& e, PlayerCustom*) {
            std::ofstream(data / LocalLeaderboard::kFileName) << std::string(2048, '#');
            OnlineServices::OpenLeaderboard(0);
            e.RunFrames(1);
        });
        run("board_full_" + lang + ".png", 5, idiom, [](Engine& e, PlayerCustom*) {
            LeaderboardService::SetShared(std::make_unique<CrowdedBoards>());
            OnlineServices::OpenLeaderboard(13);
            e.RunFrames(1);
            LeaderboardService::SetShared(nullptr);
        });
    }
    SocialService::SetShared(nullptr);
    RedeemCodes::Reset();
    run("redeem_none_en.png", 3, 0, [](Engine&, PlayerCustom*) {
        MenuController::instance->OpenStore(StoreController::kCodesPage);
    });
    return failures ? 1 : 0;
}
