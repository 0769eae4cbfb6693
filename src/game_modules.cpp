/*
 * Runs the start-up registrations of the game's scenes and templates in one fixed sequence, once
 * per process. The battle scenes go first, with the video glue straight after them; the menu and
 * race scenes, the templates and the separate screens follow.
 */
#include "game_modules.hpp"

#include "battle/battle_scene.hpp"
#include "battle/battle_screen.hpp"
#include "battle/shop_panel.hpp"
#include "defences/defence_templates.hpp"
#include "menu/chest_scene.hpp"
#include "menu/gift_screen.hpp"
#include "menu/leaderboard_screen.hpp"
#include "menu/menu_scene.hpp"
#include "menu/player_screen.hpp"
#include "menu/store_screen.hpp"
#include "menu/totem_screen.hpp"
#include "menu/tower_screen.hpp"
#include "menu/weapon_screen.hpp"
#include "player/player_templates.hpp"
#include "race/race_scene.hpp"
#include "services/ad_manager.hpp"
#include "services/play_services.hpp"
#include "zombies/zombie_templates.hpp"

namespace grim {

void RegisterGameModules() {
    static bool done = false;
    // The flag is set before the first registration, so a repeated or nested call returns at once
    // and nothing is registered twice. A plain bool takes no lock: calls belong on one thread.
    if (done) return;
    done = true;
    RegisterBattleScenes();
    // The video glue's object comes first among the battle scene's contributions.
    ADManager::Register();
    PlayServices::Register();
    BattleScreen::Register();
    RegisterMenuScenes();
    RegisterRaceScenes();
    ChestScene::Register();
    RegisterZombies();
    PlayerTemplates::Register();
    DefenceTemplates::Register();
    ShopPanel::Register();
    PlayerScreen::Register();
    TotemScreen::Register();
    WeaponScreen::Register();
    TowerScreen::Register();
    StoreScreen::Register();
    GiftScreen::Register();
    LeaderboardScreen::Register();
}

}  // namespace grim
