#include "autoplay/career_bot.hpp"

#include <algorithm>
#include <memory>

#include "autoplay/autoplay_bot.hpp"
#include "autoplay/race_bot.hpp"
#include "director/game_controller.hpp"
#include "menu/chest_controller.hpp"
#include "menu/gift_controller.hpp"
#include "menu/store_controller.hpp"
#include "menu/player_custom.hpp"
#include "menu/totem_custom.hpp"
#include "menu/tower_custom.hpp"
#include "menu/weapon_custom.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_panel.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_system.hpp"

namespace grim {

namespace {
// The local clock the career starts on: pinned, so that the gift and the store's waits come
// out the same in every run; the bot moves it on itself.
int64_t StartDay() { return LocalClock::FromCivil(2026, 3, 2, 9, 0, 0); }
constexpr int64_t kHour = 3600 * LocalClock::kTicksPerSecond;

int Count(const auto& row) { return static_cast<int>(std::count(row.begin(), row.end(), true)); }

// The value rule for an attachment to buy: the first of `order` not owned that the screen
// sells (`price` above 0) and the coins pay, with `next` coins left over for what is
// stronger still (a weapon or defence kind the level opens and the bot has not bought).
int PickAttachment(const std::array<int, 8>& order, const std::array<bool, 8>& owned, int coins, int next,
                   const std::function<int(int)>& price) {
    for (int k : order) {
        const int p = price(k);
        if (!owned[static_cast<size_t>(k)] && p > 0 && coins >= p + next) return k;
    }
    return -1;
}
}  // namespace

CareerBot::CareerBot(Engine& engine, const Settings& settings) : engine_(engine), settings_(settings) {
    summary_.seed = settings.seed;
}

// ---- Frames, steps and stops -------------------------------------------------------------

bool CareerBot::Frames(int n) {
    for (int i = 0; i < n && !Stopped(); ++i) {
        engine_.Frame(Engine::kHeadlessFrameUs);
        if (onFrame && !onFrame()) Stop("window closed");
        if (settings_.maxGameSeconds > 0 && Time::time() >= settings_.maxGameSeconds) Stop("game time up");
        if (settings_.maxWallSeconds > 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count() >=
                settings_.maxWallSeconds)
            Stop("wall time up");
    }
    return !Stopped();
}

void CareerBot::Stop(const std::string& why) {
    if (Stopped()) return;
    summary_.ended = why;
    // Being stuck is a fault of the game or the bot: say what lay on top.
    if (why.rfind("stuck", 0) == 0) {
        const UiPanel* modal = UiEvents::TopModal();
        summary_.fault = "in scene " + engine_.scene().name() +
                         (modal ? ", under the window " + modal->gameObject->name : std::string());
    }
}

void CareerBot::Fail(const std::string& rule, const std::string& detail) {
    if (Stopped()) return;
    summary_.ended = rule;
    summary_.fault = detail;
    if (onLine) onLine("rule broken: " + rule + ": " + detail);
}

void CareerBot::Step(const std::string& what, const std::array<int, 3>& opened) {
    ++summary_.steps;
    // The record as saved: every save must decode, and the invariants hold for what persists.
    const std::optional<GameData> saved = SaveSystem::LoadData();
    std::string line = "step " + std::to_string(summary_.steps) + ": " + what;
    if (!saved) {
        if (onLine) onLine(line);
        summary_.fault = "the save file does not decode";
        summary_.ended = "save unreadable";
        return;
    }
    const RecordInvariants::Fault f =
        summary_.steps == 1 ? invariants_.Start(*saved) : invariants_.Step(*saved, opened);
    line += " | level " + std::to_string(saved->level) + ", xp " + std::to_string(saved->xp) + ", coins " +
            std::to_string(saved->coins) + ", gems " + std::to_string(saved->gems);
    if (onLine) onLine(line);
    if (f) {
        summary_.ended = f.row;
        summary_.fault = f.detail;
        if (onLine) onLine("invariant failed: " + f.row + ": " + f.detail);
    }
    summary_.level = saved->level;
    if (saved->level >= settings_.targetLevel) Stop("level " + std::to_string(settings_.targetLevel));
}

// ---- Widgets ------------------------------------------------------------------------------

GameObject* CareerBot::Find(const std::string& path, const GameObject* under) const {
    const std::string tail = "/" + path;
    for (const auto& o : engine_.scene().objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (under && !UiEvents::Within(o.get(), under)) continue;
        std::string full;
        for (const GameObject* p = o.get(); p; p = p->parent()) full = "/" + p->name + full;
        if (full.ends_with(tail)) return o.get();
    }
    return nullptr;
}

bool CareerBot::Usable(const GameObject* o) const {
    if (!o || !o->activeInHierarchy()) return false;
    const UiButton* b = o->GetComponent<UiButton>();
    if (!b || !b->isActiveAndEnabled() || !b->interactable) return false;
    // What a modal window covers, nobody can press: the touch must reach the button.
    Vec2 at;
    return UiEvents::CentreOf(o, at) && UiEvents::HandlerAt(at) == b;
}

void CareerBot::TouchAt(Vec2 at) {
    const int id = touchId_;
    Input::touches.push_back({id, at, Touch::Phase::Began});
    Frames(1);
    for (Touch& t : Input::touches)
        if (t.id == id) t.phase = Touch::Phase::Ended;
    Frames(1);
}

bool CareerBot::Tap(GameObject* o) {
    if (!Usable(o)) return false;
    Vec2 at;
    UiEvents::CentreOf(o, at);
    TouchAt(at);
    return true;
}

bool CareerBot::Choose(const std::string& tile, const GameObject* root) {
    GameObject* o = Find(tile, root);
    if (Tap(o)) return true;
    // The item on show: its tile takes no touch, and needs none.
    const UiButton* b = o && o->activeInHierarchy() ? o->GetComponent<UiButton>() : nullptr;
    return b && b->isActiveAndEnabled() && !b->interactable;
}

bool CareerBot::TouchOn(GameObject* o) {
    Vec2 at;
    if (!o || !o->activeInHierarchy() || !UiEvents::CentreOf(o, at)) return false;
    const UiElement* e = UiEvents::HandlerAt(at);
    if (!e || !UiEvents::Within(e->gameObject, o)) return false;
    TouchAt(at);
    return true;
}

bool CareerBot::InScene(const std::string& name) const { return engine_.scene().name() == name; }

bool CareerBot::WaitForScene(const std::string& name, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 50) && !InScene(name); ++f)
        if (!Frames(1)) return false;
    if (!InScene(name)) Stop("stuck: no " + name + " scene");
    return !Stopped();
}

// ---- The career ---------------------------------------------------------------------------

const CareerSummary& CareerBot::Run() {
    wallStart_ = std::chrono::steady_clock::now();
    savesAtStart_ = SaveSystem::SavesWritten();
    LocalClock::SetOverride(StartDay());
    Random::Seed(settings_.seed);
    engine_.LoadSceneNow("Menu");
    Seconds(1.2);
    Step("menu");
    if (DataController::instance && DataController::instance->level == 0) Tutorial();
    // Normal battles mostly; a race for every three battles and a hard one for every four,
    // as soon as their modes open.
    while (!Stopped()) {
        if (!WaitForScene("Menu", 10)) break;
        Seconds(0.6);
        Pages();
        LevelUps();
        Chests();
        Pages();
        PlayerScreen();
        WeaponScreen();
        TowerScreen();
        TotemScreen();
        Gift();
        Store();
        if (Stopped()) break;
        if (settings_.battles > 0 && played_ >= settings_.battles) {
            Stop("battles done");
            break;
        }
        int mode = summary_.races * 3 < summary_.battles ? 1 : summary_.hardBattles * 4 < summary_.battles ? 2 : 0;
        int map = PickMap(mode);
        if (map < 0 && mode == 1 && summary_.hardBattles * 4 < summary_.battles) mode = 2, map = PickMap(2);
        if (map < 0) mode = 0, map = PickMap(0);
        if (map < 0) {
            Stop("stuck: no map open");
            break;
        }
        if (mode == 1) Race(map);
        else Battle(mode, map);
    }
    Fill(summary_);
    return summary_;
}

void CareerBot::Tutorial() {
    if (!Tap("Tutorial/Window/Go")) return Stop("stuck: no first-start window");
    if (!WaitForScene("Prueba", 5)) return;
    Frames(2);
    for (int i = 0; i < 20 && Tap("TutoP/NextB"); ++i) Frames(2);
    AutoplayBot bot(engine_, 0);
    while (!bot.finished() && Frames(1)) {}
    // Stopped inside the battle, the record still holds the tutorial's loan of every weapon
    // and defence kind, which the battle's end takes back: no step to check.
    if (Stopped()) return;
    Step("tutorial battle: " + std::string(AutoplaySummary::OutcomeName(bot.summary().outcome)) + ", wave " +
         std::to_string(bot.summary().wave));
    ++summary_.battles;
    BackToMenu();
}

void CareerBot::Pages() {
    // The menu's guided pages, read to their end.
    for (const char* panel : {"Tutorial1", "Tutorial2"}) {
        int pages = 0;
        for (; pages < 20 && Find(std::string(panel) + "/Window") && !Stopped(); ++pages)
            if (!Tap(std::string(panel) + "/Window/Next")) Frames(5);
        if (pages > 0) Step(std::string("menu guide ") + panel + ": " + std::to_string(pages) + " pages");
    }
}

void CareerBot::LevelUps() {
    int cards = 0;
    // Each card comes in before its button takes a touch.
    for (int i = 0; i < 600 && Find("LevelUp/Window") && !Stopped(); ++i) {
        if (Tap("LevelUp/Window/Next") || Tap("LevelUp/Window/Close")) ++cards;
        Frames(3);
    }
    if (Find("LevelUp/Window")) Stop("stuck: the level-up cards do not close");
    if (cards > 0) Step("level-up cards: " + std::to_string(cards));
}

void CareerBot::Chests() {
    for (int b = 0; b < 3 && !Stopped(); ++b) {
        const int kind = 2 - b;  // button 0 holds the epic chests
        for (int guard = 0; guard < 30 && !Stopped(); ++guard) {
            Pages();  // a guide may come up on the way back
            if (!Tap("Canvas/Chest" + std::to_string(b))) break;
            if (!WaitForScene("Chest", 2)) return;
            for (int i = 0; i < 40 && Tap("Canvas/ChestHolder/Chest"); ++i) {}
            Seconds(4.5);  // the prize, and a duplicate's too
            const bool equip = Tap("Canvas/EquipB");
            if (!equip && !Tap("Canvas/DoneB")) return Stop("stuck: the chest screen has no way back");
            if (!WaitForScene("Menu", 3)) return;
            Seconds(0.3);
            std::array<int, 3> opened{};
            opened[static_cast<size_t>(kind)] = 1;
            ++summary_.chestsOpened[static_cast<size_t>(kind)];
            static const char* kKinds[] = {"normal", "rare", "epic"};
            Step(std::string("chest opened: ") + kKinds[kind] + (equip ? ", prize equipped" : ""), opened);
            LevelUps();
        }
    }
}

bool CareerBot::OpenScreen(int button, const std::string& root) {
    if (Stopped() || !Tap("Canvas/Screen" + std::to_string(button))) return false;
    Frames(2);
    return Find(root) != nullptr;
}

void CareerBot::CloseScreen(const std::string& root) {
    // The topmost window's close, until the screen is gone: the open list or panel first,
    // and the store a refusal may have opened.
    for (int i = 0; i < 6 && Find(root) && !Stopped(); ++i) {
        Seconds(0.5);  // a panel still opening takes no touches
        const UiPanel* modal = UiEvents::TopModal();
        GameObject* close = nullptr;
        for (const auto& o : engine_.scene().objects())
            if (o->name == "Close" && modal && UiEvents::Within(o.get(), modal->gameObject) && Usable(o.get()))
                close = o.get();
        if (!close || !Tap(close)) break;
    }
    if (Find(root)) Stop("stuck: " + root + " does not close");
}

void CareerBot::PlayerScreen() {
    if (!OpenScreen(0, "PlayerScreen")) return;
    DataController& d = *DataController::instance;
    GameObject* root = Find("PlayerScreen");
    // Upgrades into the open slots: the best-levelled owned ones first.
    const int slots = std::clamp(d.level - 1, 0, 4);
    for (int slot = Count(d.playerUp); slot < slots && !Stopped(); ++slot) {
        int best = -1;
        for (int k = 0; k < 30; ++k)
            if (!d.playerUp[static_cast<size_t>(k)] && d.playerUpgrades[static_cast<size_t>(k)] > 0 &&
                (best < 0 || d.playerUpgrades[static_cast<size_t>(k)] > d.playerUpgrades[static_cast<size_t>(best)]))
                best = k;
        if (best < 0 || !Tap("Slot" + std::to_string(slot), root)) break;
        Seconds(0.5);
        if (!Tap("UpgradeList/Window/Upgrade" + std::to_string(best))) break;
        Frames(2);
        Step("player screen: upgrade " + std::to_string(best) + " equipped");
    }
    // The special ability, once open: the first one offered.
    if (d.level >= 2 && d.cAbility > 9 && Tap("Ability", root)) {
        Frames(2);
        for (int a = 0; a < 7 && d.cAbility > 9; ++a) Tap("Abilities/Window/Ability" + std::to_string(a));
        Frames(2);
        if (d.cAbility <= 9) Step("player screen: ability " + std::to_string(d.cAbility) + " chosen");
        Tap("Abilities/Window/Close");
    }
    // The dearest character the coins buy, once the weapons are seen to.
    if (PlayerCustom* pc = PlayerCustom::instance.get()) {
        int pick = -1;
        for (int c = 1; c < PlayerCustom::kCharacters; ++c) {
            const int price = pc->playerCost[static_cast<size_t>(c)];
            if (!d.playersB[static_cast<size_t>(c)] && price > 0 && price * 3 <= d.coins &&
                (pick < 0 || price > pc->playerCost[static_cast<size_t>(pick)]))
                pick = c;
        }
        const int coins = d.coins;
        if (pick >= 0 && Tap("Character" + std::to_string(pick), root)) {
            Frames(2);
            if (d.coins < coins) {
                ++summary_.purchases;
                Step("player screen: character " + std::to_string(pick) + " bought");
            }
        }
    }
    CloseScreen("PlayerScreen");
}

void CareerBot::FitMounts(GameObject* root, const std::string& tile, int open, const std::array<bool, 8>& owned,
                          const std::array<bool, 8>& fitted, const std::string& line,
                          const std::function<int()>& buy) {
    auto say = [&](size_t k, const char* how) {
        std::string text = line;
        text.replace(text.find("%d"), 2, std::to_string(k));
        Step(text + how);
    };
    // Mounts fill from the first, so the next free one is the count already fitted.
    for (int mount = Count(fitted); mount < open && !Stopped(); ++mount) {
        bool done = false;
        for (size_t k = 0; k < 8 && !done; ++k) {
            if (!owned[k] || fitted[k]) continue;
            if (!Choose(tile, root) || !Tap("Mount" + std::to_string(mount), root)) return;
            Seconds(0.5);
            // One the screen does not offer for this item leaves the panel open: closed, next.
            done = Tap("Attachments/Window/Attachment" + std::to_string(k)) && fitted[k];
            if (!done && Tap("Attachments/Window/Close")) Seconds(0.3);
            if (done) say(k, "");
        }
        // None owned fits: one bought, if the rule names one.
        const int k = done || !buy ? -1 : buy();
        if (k >= 0) {
            const size_t i = static_cast<size_t>(k);
            const int coins = DataController::instance->coins;
            if (!Choose(tile, root) || !Tap("Mount" + std::to_string(mount), root)) return;
            Seconds(0.5);
            done = Tap("Attachments/Window/Attachment" + std::to_string(k)) && owned[i] && fitted[i];
            if (!done && Tap("Attachments/Window/Close")) Seconds(0.3);
            if (done && DataController::instance->coins < coins) {
                ++summary_.purchases;
                say(i, " (bought)");
            }
        }
        if (!done) return;
    }
}

void CareerBot::WeaponScreen() {
    if (!OpenScreen(2, "WeaponScreen")) return;
    DataController& d = *DataController::instance;
    GameObject* root = Find("WeaponScreen");
    // The dearest weapon the level allows and the coins pay.
    for (int w = WeaponCustom::kWeapons - 1; w > 0; --w) {
        const size_t i = static_cast<size_t>(w);
        if (d.gunsB[i] || d.level < WeaponCustom::weaponUnlock[i] || d.coins < WeaponCustom::weaponCost[i]) continue;
        if (Tap("Weapon" + std::to_string(w), root) && d.gunsB[i]) {
            ++summary_.purchases;
            Step("weapon screen: weapon " + std::to_string(w) + " bought");
        }
        break;
    }
    // The dearest one still to buy comes before attachments.
    int waiting = 0;
    for (int w = 1; w < WeaponCustom::kWeapons; ++w)
        if (!d.gunsB[static_cast<size_t>(w)] && d.level >= WeaponCustom::weaponUnlock[static_cast<size_t>(w)])
            waiting = std::max(waiting, WeaponCustom::weaponCost[static_cast<size_t>(w)]);
    // The weapon that has seen most use (the highest level, the later one of a tie) gets
    // new attachments: damage first, then fire rate, clip, reload, reserve, bullet life,
    // accuracy and melee.
    int favourite = 0;
    for (int w = 0; w < WeaponCustom::kWeapons; ++w)
        if (d.gunsB[static_cast<size_t>(w)] && d.gunLevel[static_cast<size_t>(w)] >= d.gunLevel[static_cast<size_t>(favourite)])
            favourite = w;
    // Owned attachments onto the mounts the weapon's level opens.
    for (int w = 0; w < WeaponCustom::kWeapons && !Stopped(); ++w) {
        const size_t i = static_cast<size_t>(w);
        if (!d.gunsB[i]) continue;
        std::function<int()> buy;
        if (w == favourite)
            buy = [&d, i, waiting] {
                return PickAttachment({0, 2, 6, 3, 7, 4, 1, 5}, d.gunPlusB[i], d.coins, waiting,
                                      [](int) { return WeaponCustom::kAttachmentCost; });
            };
        FitMounts(root, "Weapon" + std::to_string(w), std::clamp(d.gunLevel[i] - 1, 0, 3), d.gunPlusB[i],
                  d.gunPlus[i], "weapon screen: attachment %d on weapon " + std::to_string(w), buy);
    }
    Camouflages(root);
    CloseScreen("WeaponScreen");
}

void CareerBot::Camouflages(GameObject* root) {
    DataController& d = *DataController::instance;
    // A camouflage is only a look: the bot wears the last of the catalogue each weapon owns
    // (the catalogue runs from the plain to the rare), and buys one for coins when they are
    // plenty (three times its price), on the weapon with the highest level.
    int favourite = -1;
    for (int w = 0; w < WeaponCustom::kWeapons; ++w) {
        const size_t i = static_cast<size_t>(w);
        if (d.gunsB[i] && d.gunLevel[i] > 0 && (favourite < 0 || d.gunLevel[i] >= d.gunLevel[static_cast<size_t>(favourite)]))
            favourite = w;
    }
    for (int w = 0; w < WeaponCustom::kWeapons && !Stopped(); ++w) {
        const size_t i = static_cast<size_t>(w);
        // The panel opens once the weapon has a level.
        if (!d.gunsB[i] || d.gunLevel[i] == 0) continue;
        int buy = -1;
        if (w == favourite)
            for (int c = WeaponCustom::kFirstGemCammo - 1; c > 0 && buy < 0; --c) {
                const int price = WeaponCustom::cammosCost[static_cast<size_t>(c)];
                if (!d.cammosB[i][static_cast<size_t>(c)] && price > 0 && 3 * price <= d.coins) buy = c;
            }
        auto rarest = [&d, i] {
            int c = 0;
            for (int k = 0; k < WeaponCustom::kCammos; ++k)
                if (d.cammosB[i][static_cast<size_t>(k)]) c = k;
            return c;
        };
        if (buy < 0 && rarest() == d.gunCammo[i]) continue;
        if (!Choose("Weapon" + std::to_string(w), root) || !Tap("Cammo", root)) return;
        Seconds(0.5);
        if (buy >= 0) {
            const int coins = d.coins;
            if (Tap("Cammos/Window/Cammo" + std::to_string(buy)) && d.cammosB[i][static_cast<size_t>(buy)] &&
                d.coins < coins) {
                ++summary_.purchases;
                Step("weapon screen: camouflage " + std::to_string(buy) + " bought for weapon " + std::to_string(w));
            }
        }
        const int wear = rarest();
        if (wear != d.gunCammo[i] && Tap("Cammos/Window/Cammo" + std::to_string(wear)) && d.gunCammo[i] == wear)
            Step("weapon screen: camouflage " + std::to_string(wear) + " worn on weapon " + std::to_string(w));
        Tap("Cammos/Window/Close");
        Seconds(0.3);
    }
}

void CareerBot::TowerScreen() {
    if (!OpenScreen(3, "TowerScreen")) return;
    DataController& d = *DataController::instance;
    GameObject* root = Find("TowerScreen");
    for (int t = TowerCustom::kKinds - 1; t >= 0; --t) {
        const size_t i = static_cast<size_t>(t);
        if (d.towersB[i] || d.level < TowerCustom::levelsLock[i] || d.coins < TowerCustom::towerCost[i]) continue;
        if (Tap("Kind" + std::to_string(t), root) && d.towersB[i]) {
            ++summary_.purchases;
            Step("tower screen: defence kind " + std::to_string(t) + " bought");
        }
        break;
    }
    int waiting = 0;
    for (int t = 0; t < TowerCustom::kKinds; ++t)
        if (!d.towersB[static_cast<size_t>(t)] && d.level >= TowerCustom::levelsLock[static_cast<size_t>(t)])
            waiting = std::max(waiting, TowerCustom::towerCost[static_cast<size_t>(t)]);
    // The kind with the highest level gets new attachments: damage, life, rapid fire, the
    // two that place it higher, then the cheaper prices.
    int favourite = -1;
    for (int t = 0; t < TowerCustom::kKinds; ++t) {
        const size_t i = static_cast<size_t>(t);
        if (d.towersB[i] && (favourite < 0 || d.towerLevel[i] >= d.towerLevel[static_cast<size_t>(favourite)]))
            favourite = t;
    }
    for (int t = 0; t < TowerCustom::kKinds && !Stopped(); ++t) {
        const size_t i = static_cast<size_t>(t);
        if (!d.towersB[i]) continue;
        std::function<int()> buy;
        if (t == favourite)
            buy = [&d, t, i, waiting] {
                return PickAttachment({1, 0, 5, 7, 4, 2, 6, 3}, d.towerPlusB[i], d.coins, waiting, [&d, t, i](int k) {
                    const size_t a = static_cast<size_t>(k);
                    const bool sells = TowerCustom::Offered(t, k) && d.towerLevel[i] >= TowerCustom::attLock[a];
                    return sells ? TowerCustom::attCost[a] : 0;
                });
            };
        FitMounts(root, "Kind" + std::to_string(t), std::clamp(d.towerLevel[i], 0, 3), d.towerPlusB[i],
                  d.towerPlus[i], "tower screen: attachment %d on defence kind " + std::to_string(t), buy);
    }
    CloseScreen("TowerScreen");
}

void CareerBot::TotemScreen() {
    if (!OpenScreen(1, "TotemScreen")) return;
    DataController& d = *DataController::instance;
    GameObject* root = Find("TotemScreen");
    // A totem is only a look: bought when the coins are plenty.
    for (int n = TotemCustom::kTotems - 1; n > 0; --n) {
        if (d.totemsB[static_cast<size_t>(n)] || d.coins < 3 * TotemCustom::Price(n)) continue;
        if (Tap("Totem" + std::to_string(n), root) && d.totemsB[static_cast<size_t>(n)]) {
            ++summary_.purchases;
            Step("totem screen: totem " + std::to_string(n) + " bought");
        }
        break;
    }
    const int open = std::clamp(d.level - 2, 0, 3);
    for (int mount = Count(d.totemUp); mount < open && !Stopped(); ++mount) {
        int best = -1;
        for (int k = 0; k < TotemCustom::kUpgrades; ++k)
            if (!d.totemUp[static_cast<size_t>(k)] && d.totemUpgrades[static_cast<size_t>(k)] > 0 &&
                (best < 0 || d.totemUpgrades[static_cast<size_t>(k)] > d.totemUpgrades[static_cast<size_t>(best)]))
                best = k;
        if (best < 0 || !Tap("Mount" + std::to_string(mount), root)) break;
        Seconds(0.5);
        if (!Tap("Upgrades/Window/Upgrade" + std::to_string(best)) || !d.totemUp[static_cast<size_t>(best)]) break;
        Step("totem screen: upgrade " + std::to_string(best) + " equipped");
    }
    CloseScreen("TotemScreen");
}

int CareerBot::PickMap(int mode) const {
    const std::string panel = "Maps" + std::to_string(mode);
    if (mode > 0) {
        const GameObject* lock = Find("Canvas/Mode" + std::to_string(mode) + "/Lock");
        if (!Find("Canvas/Mode" + std::to_string(mode)) || lock) return -1;
    }
    // A map the player's strength can hold: one further every two levels.
    int best = -1;
    for (int m = 1; m <= 8 && m <= 1 + summary_.level / 2; ++m)
        if (!Find(panel + "/Map" + std::to_string(m) + "/Lock")) best = m;
    return best;
}

void CareerBot::Battle(int mode, int map) {
    if (!Tap("Canvas/Mode" + std::to_string(mode))) return Stop("stuck: no mode button");
    Frames(2);
    if (!Tap("Maps" + std::to_string(mode) + "/Map" + std::to_string(map))) return Stop("stuck: no map button");
    for (int f = 0; f < 250 && InScene("Menu"); ++f) Frames(1);
    if (InScene("Menu")) return Stop("stuck: the battle does not start");
    AutoplayBot bot(engine_, settings_.wavesPerBattle);
    while (!bot.finished() && Frames(1)) {}
    const AutoplaySummary& s = bot.summary();
    ++played_;
    ++summary_.battles;
    if (mode == 2) ++summary_.hardBattles;
    // A battle the bot stopped between waves is left by the pause menu's way home.
    if (s.outcome == AutoplaySummary::Outcome::WavesDone && Tap("Canvas/PauseB")) {
        Frames(2);
        Tap("PauseMenu/Box/MenuB");
    }
    Step(std::string(mode == 2 ? "hard" : "normal") + " battle on map " + std::to_string(map) + ": " +
         AutoplaySummary::OutcomeName(s.outcome) + ", wave " + std::to_string(s.wave) + ", " +
         std::to_string(s.zombiesKilled) + " zombies");
    BackToMenu();
}

void CareerBot::Race(int map) {
    if (!Tap("Canvas/Mode1")) return Stop("stuck: no race button");
    Frames(2);
    if (!Tap("Maps1/Map" + std::to_string(map))) return Stop("stuck: no race map button");
    for (int f = 0; f < 250 && InScene("Menu"); ++f) Frames(1);
    if (InScene("Menu")) return Stop("stuck: the race does not start");
    RaceBot bot(engine_);
    while (!bot.finished() && Frames(1)) {}
    ++played_;
    ++summary_.races;
    Seconds(1.5);
    Step("race on map " + std::to_string(map) + ": " + RaceSummary::OutcomeName(bot.summary().outcome) + ", time " +
         std::to_string(bot.summary().raceTime));
    BackToMenu();
}

void CareerBot::BackToMenu() {
    // Whatever the end panel offers on the way home: no continue, then the menu button.
    for (int f = 0; f < 50 * 30 && !InScene("Menu") && !Stopped(); ++f) {
        if (f % 10 == 0 && (Tap("GameOverPanel/Box/CancelB") || Tap("GoodP/Box/MenuB") ||
                            Tap("GameOverPanel/Box/MenuB") || Tap("MenuB")))
            continue;
        Frames(1);
    }
    if (!InScene("Menu")) Stop("stuck: no way back to the menu");
}

void CareerBot::Fill(CareerSummary& s) const {
    s.gameSeconds = Time::time();
    s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    s.savesWritten = SaveSystem::SavesWritten() - savesAtStart_;
    s.chestsGranted = invariants_.granted();
    const std::optional<GameData> saved = SaveSystem::LoadData();
    if (!saved) return;
    const GameData& d = *saved;
    s.level = d.level;
    s.xp = d.xp;
    s.coins = d.coins;
    s.gems = d.gems;
    s.characters = Count(d.playersB);
    s.weapons = Count(d.gunsB);
    s.defenceKinds = Count(d.towersB);
    s.totems = Count(d.totemsB);
    s.camouflagesOwned = s.camouflagesWorn = 0;
    s.weaponAttachmentsOwned = s.weaponAttachmentsFitted = s.towerAttachmentsOwned = s.towerAttachmentsFitted = 0;
    for (size_t w = 0; w < 10; ++w) {
        s.camouflagesOwned += Count(d.cammosB[w]) - (d.cammosB[w][0] ? 1 : 0);
        if (d.gunsB[w] && d.gunCammo[w] > 0) ++s.camouflagesWorn;
        s.weaponAttachmentsOwned += Count(d.gunPlusB[w]);
        s.weaponAttachmentsFitted += Count(d.gunPlus[w]);
        s.towerAttachmentsOwned += Count(d.towerPlusB[w]);
        s.towerAttachmentsFitted += Count(d.towerPlus[w]);
    }
    s.playerUpgradesOwned = static_cast<int>(
        std::count_if(d.playerUpgrades.begin(), d.playerUpgrades.end(), [](int32_t v) { return v > 0; }));
    s.playerUpgradesEquipped = Count(d.playerUp);
    s.totemUpgradesOwned = static_cast<int>(
        std::count_if(d.totemUpgrades.begin(), d.totemUpgrades.end(), [](int32_t v) { return v > 0; }));
    s.totemUpgradesEquipped = Count(d.totemUp);
    s.bestWave = *std::max_element(d.waveBest.begin(), d.waveBest.end());
    s.bestHardWave = *std::max_element(d.hardBest.begin(), d.hardBest.end());
    s.bestRaceTime = 0;
    for (int32_t t : d.raceBest)
        if (t > 0 && (s.bestRaceTime == 0 || t < s.bestRaceTime)) s.bestRaceTime = t;
    for (size_t m = 0; m < s.mapWaves.size(); ++m) {
        s.mapWaves[m] = d.waveBest[m];
        s.mapHardWaves[m] = d.hardBest[m];
        s.mapRaceTimes[m] = d.raceBest[m];
    }
}

}  // namespace grim
