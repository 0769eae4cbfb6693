// Renders the menu's weapon, tower and totem screens off-screen into PNG files:
//   custom_screenshots OUTDIR
// menu_<lang>_l<level>.png (the screen buttons and their badges) and
// <screen>_<lang>_l<level>.png for levels 1 and 5 in English and Spanish, and at level 5
// each screen's panels (<screen>_<panel>_<lang>.png).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "screenshot_kit.hpp"
#include "menu/menu_controller.hpp"
#include "menu/totem_custom.hpp"
#include "menu/tower_custom.hpp"
#include "menu/weapon_custom.hpp"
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
// A player who has played a while at `level`: some weapons, defences, totems and what the
// levels and chests brought.
void Seasoned(DataController& d, int level, int idiom) {
    d.level = level;
    d.idiom = idiom;
    // `level` must be at least 1, since level 0 would index far past the table. Level 5 reads
    // entry 4 and adds 10, which puts the xp just past that entry.
    d.xp = DataController::llevels[static_cast<size_t>(level - 1)] + 10;
    d.coins = level >= 5 ? 640 : 40;
    d.gems = 2;
    d.sound = false;
    d.tutC = d.tutC2 = true;
    d.gunsB[0] = true;
    d.cammosB[0][0] = true;
    d.gunxp[0] = 200;
    d.gunLevel[0] = 1;
    d.cammosB[0][1] = true;
    // main passes only levels 1 and 5. Level 5 builds on the weapon 0 entries set above and
    // overwrites its level and xp.
    if (level >= 5) {
        // Weapon 7 is in this list so that the bazooka picture shows an owned weapon. Weapon 9 is
        // left out at both levels.
        for (int w : {1, 2, 3, 7}) {
            d.gunsB[static_cast<size_t>(w)] = true;
            d.cammosB[static_cast<size_t>(w)][0] = true;
        }
        d.gunLevel[0] = 4;
        d.gunxp[0] = 12000;
        for (int c : {1, 5, 9, 13, 17, 21, 3}) d.cammosB[0][static_cast<size_t>(c)] = true;
        // Camouflage 13 has to be among those granted on the line above, so that the one in use is
        // also owned.
        d.gunCammo[0] = 13;
        // Attachment 7 is owned but stays unset in gunPlus below, so the pictures cover both
        // states.
        d.gunPlusB[0][0] = d.gunPlusB[0][2] = d.gunPlusB[0][7] = true;
        d.gunPlus[0][0] = d.gunPlus[0][2] = true;
        d.weaponAlert[0][2] = d.weaponAlert[0][8] = true;
        d.playerAlert[29 + 9] = true;
        // Tower 7 is owned for the tower_missile picture, which switches to it.
        d.towersB[0] = d.towersB[2] = d.towersB[7] = true;
        d.towerLevel[0] = 2;
        d.towerxp[0] = 900;
        d.towerPlusB[0][0] = d.towerPlusB[0][4] = true;
        d.towerPlus[0][0] = true;
        d.towerAlert[0][1] = true;
        d.totemsB[1] = true;
        // The current totem must be one granted in totemsB, here totem 1.
        d.ctotem = 1;
        d.totemUpgrades[1] = 2;
        d.totemUpgrades[6] = 3;
        d.totemUp[1] = true;
        d.totemAlert[2] = true;
    } else {
        d.playerAlert[29 + 1] = true;
        d.playerAlert[40] = true;
    }
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, data;
    if (!screenshot_kit::Begin(argc, argv, "custom_screenshots", out, data)) return 2;
    SdlContext sdl(false);
    int failures = 0;
    // The lambdas below hold `level`, `idiom` and `act` by reference, so they are valid only while
    // this call runs. A failed picture is counted and the remaining ones are still taken.
    auto run = [&](const std::string& name, int level, int idiom, const std::function<void()>& act) {
        const bool ok = screenshot_kit::Shoot(
            data, out / name, "Menu", [&](DataController& d) { Seasoned(d, level, idiom); },
            [&](Engine&) { act(); }, 30);
        if (!ok) ++failures;
    };
    const char* langs[2] = {"en", "es"};
    // `idiom` is both the index into langs and the language stored in the record. Each pass takes
    // 16 pictures: four screens at two levels, then eight panels.
    for (int idiom = 0; idiom < 2; ++idiom) {
        const std::string lang = langs[idiom];
        for (int level : {1, 5}) {
            const std::string suffix = lang + "_l" + std::to_string(level) + ".png";
            run("menu_" + suffix, level, idiom, [] {});
            // `instance` is read when the action runs, after the scene for this picture is loaded,
            // not when the lambda is made.
            run("weapon_" + suffix, level, idiom, [] { WeaponCustom::instance->Open(); });
            run("tower_" + suffix, level, idiom, [] { TowerCustom::instance->Open(); });
            run("totem_" + suffix, level, idiom, [] { TotemCustom::instance->Open(); });
        }
        run("weapon_attachments_" + lang + ".png", 5, idiom, [] {
            WeaponCustom::instance->Open();
            WeaponCustom::instance->SelectAddAtachment(1);
        });
        run("weapon_cammos_" + lang + ".png", 5, idiom, [] {
            WeaponCustom::instance->Open();
            WeaponCustom::instance->OpenCammoPanel();
        });
        run("tower_attachments_" + lang + ".png", 5, idiom, [] {
            TowerCustom::instance->Open();
            TowerCustom::instance->SetattachmentsPanel(1);
        });
        run("tower_missile_" + lang + ".png", 5, idiom, [] {
            TowerCustom::instance->Open();
            TowerCustom::instance->ChangeImage(7);
        });
        run("totem_upgrades_" + lang + ".png", 5, idiom, [] {
            TotemCustom::instance->Open();
            TotemCustom::instance->UpgradeSelect(1);
        });
        // Each picture starts from a newly loaded menu, so the steps of totem_upgrades are
        // repeated before the question is opened.
        run("totem_ask_" + lang + ".png", 5, idiom, [] {
            TotemCustom::instance->Open();
            TotemCustom::instance->UpgradeSelect(1);
            TotemCustom::instance->AskPanel(1);
        });
        // This panel uses level 1, where Seasoned grants weapon 0 alone, so weapon 9 brings up the
        // unlock message.
        run("weapon_unlock_message_" + lang + ".png", 1, idiom, [] {
            WeaponCustom::instance->Open();
            WeaponCustom::instance->ChangeW(9);
        });
        run("weapon_bazooka_" + lang + ".png", 5, idiom, [] {
            WeaponCustom::instance->Open();
            WeaponCustom::instance->ChangeW(7);
        });
    }
    // The count is reduced to 1 because 2 already means that Begin refused to start; two failed
    // pictures would otherwise look the same.
    return failures ? 1 : 0;
}
