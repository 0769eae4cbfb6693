// What a player can see, a player can press: on every screen and in every state, a touch at
// the centre of each visible, usable button (and of the on-screen joystick) reaches it and
// nothing else, and whatever a modal window covers is out of reach.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "menu/chest_controller.hpp"
#include "menu/totem_custom.hpp"
#include "menu/tower_custom.hpp"
#include "menu/weapon_custom.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "player/ability.hpp"
#include "progress/game_settings.hpp"
#include "race/race_controller.hpp"
#include "race/race_scene.hpp"
#include "screen/ui_fixture.hpp"
#include "services/house_ad_player.hpp"
#include "menu/redeem_codes.hpp"
#include "menu/store_controller.hpp"
#include "platform/system/system.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "services/browser_share_provider.hpp"
#include "services/facebook_manager.hpp"
#include "services/social_service.hpp"

namespace grim::test {
namespace {

// The fixture holds three sweeps and what they need: the geometry checks behind Faults(), helpers
// that bring a screen into a given state, and the table of those states. One test walks through
// many screens, so each sweep tears the fixture down and sets it up again between them; otherwise
// the record, scene or open window of one would leak into the next. The sweeps take a UI scale in
// percent, so the same code serves the widgets' own size and both ends of the scale range.
class ButtonReach : public UiFixture {
protected:
    // Every button drawn on screen that takes touches now, with what a touch at its centre
    // would reach, checked: the button itself, or, for a button under a modal window,
    // anything but the button. Returns the faults found, one line each.
    std::vector<std::string> Faults(int* checked = nullptr) {
        std::vector<std::string> out;
        // Read once for the whole scan. With no modal window open it is null, and then no button
        // counts as covered.
        const UiPanel* modal = UiEvents::TopModal();
        int n = 0;
        for (const auto& o : scene().objects()) {
            // The buttons, and the on-screen joystick alike.
            const UiElement* b = o->GetComponent<UiButton>();
            if (!b) b = o->GetComponent<Joystick>();
            if (!b || !b->isActiveAndEnabled() || o->destroyed()) continue;
            // Only a UiButton has this flag to check; for a joystick the pointer is null and the
            // test is passed over.
            if (const auto* button = o->GetComponent<UiButton>(); button && !button->interactable) continue;
            // What is not drawn, such as a list entry scrolled out of view, is no fault and is
            // left out of the count too.
            if (!OnScreen(o.get())) continue;
            // Counted before the checks, so that callers can tell a screen without faults from one
            // where nothing was found to check.
            ++n;
            Vec2 at;
            UiEvents::CentreOf(o.get(), at);
            // Buttons anywhere below the modal panel's own object are not covered; all others on
            // the screen are.
            const bool covered = modal && !UiEvents::Within(o.get(), modal->gameObject);
            const UiElement* reached = UiEvents::HandlerAt(at);
            // The chain reports one fault at most for each button, the first that applies. A
            // button whose left edge is at -5 is reported as sticking out, whether or not it also
            // takes its touch.
            if (!WhollyOnScreen(o.get())) {
                out.push_back(PathOf(o.get()) + ": sticks out of the screen");
            } else if (covered && reached == b) {
                out.push_back(PathOf(o.get()) + ": pressable under the window " +
                              PathOf(modal->gameObject));
            } else if (!covered && reached != b) {
                out.push_back(PathOf(o.get()) + ": a touch at its centre reaches " +
                              (reached ? PathOf(reached->gameObject) : std::string("the world")));
            } else if (const GameObject* w = WindowOf(o.get(), modal); w && !Inside(o.get(), w)) {
                // Reached only when the touch gave the right answer. WindowOf() is null without a
                // modal window and for covered buttons, so this concerns only buttons of the open
                // window.
                out.push_back(PathOf(o.get()) + ": lies outside its window " + PathOf(w));
            }
        }
        if (checked) *checked = n;
        return out;
    }

    // The window of a modal panel that holds `o`: the panel's child `o` lies in (the panel
    // itself for its direct children), or null outside the panel.
    static const GameObject* WindowOf(const GameObject* o, const UiPanel* modal) {
        if (!modal || !UiEvents::Within(o, modal->gameObject)) return nullptr;
        // Climbs to the ancestor just below the panel. For a button two levels under the panel, w
        // ends on the object between them, which is taken as the window's frame.
        const GameObject* w = o;
        while (w->parent() && w->parent() != modal->gameObject) w = w->parent();
        // Two cases fall back to the panel itself: o is its direct child, so w never moved, or o
        // is the panel's own object, so the climb ran past it up to the root.
        return w == o || w->parent() != modal->gameObject ? modal->gameObject : w;
    }
    // Whether a button's rectangle lies inside the window's (a corner button may stand out
    // by a few pixels, as close buttons do).
    static bool Inside(const GameObject* button, const GameObject* window) {
        // With a window whose right edge is at 400, a button may reach to 412; at 413 it counts as
        // outside.
        constexpr float kSlack = 12;
        UiFrame bf, wf;
        // An object without a frame counts as not inside, so it shows up as a fault instead of
        // passing unnoticed.
        if (!UiEvents::FrameOf(button, bf) || !UiEvents::FrameOf(window, wf)) return false;
        Vec2 blo, bhi, wlo, whi;
        bf.Bounds(blo, bhi);
        wf.Bounds(wlo, whi);
        return blo.x >= wlo.x - kSlack && blo.y >= wlo.y - kSlack && bhi.x <= whi.x + kSlack &&
               bhi.y <= whi.y + kSlack;
    }

    // Whether the object's rectangle lies on the screen, give or take a few pixels.
    static bool WhollyOnScreen(const GameObject* o) {
        // Tighter than the slack for windows: on a canvas 1000 wide, a right edge at 1004 passes
        // and one at 1005 does not.
        constexpr float kSlack = 4;
        UiFrame f;
        Canvas* canvas = nullptr;
        // The canvas pointer starts null and is read only after FrameOf() has succeeded.
        if (!UiEvents::FrameOf(o, f, &canvas)) return false;
        Vec2 lo, hi;
        f.Bounds(lo, hi);
        const Vec2 size = canvas->size();
        return lo.x >= -kSlack && lo.y >= -kSlack && hi.x <= size.x + kSlack && hi.y <= size.y + kSlack;
    }

    // Whether any of the object's rectangle is drawn: on a live canvas, overlapping the
    // screen, and inside every clipping scroll view above it.
    static bool OnScreen(const GameObject* o) {
        UiFrame f;
        Canvas* canvas = nullptr;
        if (!UiEvents::FrameOf(o, f, &canvas)) return false;
        Vec2 lo, hi;
        f.Bounds(lo, hi);
        const Vec2 size = canvas->size();
        // Sharing just an edge with the screen is not enough: hi.x at 0, or lo.x equal to the
        // width, leaves nothing to see. A button that is partly visible passes, so that
        // WhollyOnScreen() can report it.
        if (hi.x <= 0 || hi.y <= 0 || lo.x >= size.x || lo.y >= size.y || hi.x - lo.x < 1) return false;
        // Only the centre is tested against the scroll views, as that is the point the touch goes
        // to. An entry from 90 to 130 has its centre at 110: in a view that ends at 100 it counts
        // as hidden, in one that ends at 115 as drawn.
        const Vec2 mid = (lo + hi) * 0.5f;
        // Starts at the parent, as a scroll view does not clip its own object, and goes up to the
        // root, so that with nested views the centre must lie in each of them. Views that are
        // disabled or do not clip are passed over.
        for (const GameObject* p = o->parent(); p; p = p->parent()) {
            const auto* sv = p->GetComponent<UiScrollView>();
            UiFrame pf;
            if (sv && sv->isActiveAndEnabled() && sv->clip && UiEvents::FrameOf(p, pf) && !pf.Contains(mid))
                return false;
        }
        return true;
    }

    // Shows one modal window of the scene on its own (every other one hidden).
    void OnlyWindow(GameObject* window) {
        // Panels that are not modal keep their state, so the buttons beneath the window stay in
        // the scene and are checked as covered ones.
        for (const auto& o : scene().objects())
            if (auto* p = o->GetComponent<UiPanel>(); p && p->modal) o->SetActive(o.get() == window);
        Frames(1);
    }

    // The chest screen of kind `kind`, opened from the menu's chest button.
    void ChestScreen(int kind, const std::function<void(DataController&)>& edit = {}) {
        // The row's own edit runs last, on top of the values set here, so it can override any of
        // them.
        Menu(4, [&](DataController& d) {
            d.xp = 1200;
            d.chest = {1, 1, 1};
            d.tutC = d.tutC2 = false;
            if (edit) edit(d);
        });
        // The menu numbers its chest buttons the other way round: kind 0 is Chest2, kind 1 is
        // Chest1 and kind 2 is Chest0.
        TapOn("Canvas/Chest" + std::to_string(2 - kind));
        Frames(1);
        // A failed ASSERT leaves only this helper, not the row that called it; the sweeps look at
        // HasFatalFailure() after the row to stop there.
        ASSERT_EQ(scene().name(), "Chest");
    }
    void OpenChestByTaps() {
        // Taps once more than ran says, since the loop includes 0: with ran at 2 it taps three
        // times. The value is read once, before the first tap.
        for (int i = ChestController::instance->ran; i >= 0; --i) TapOn("Canvas/ChestHolder/Chest");
    }
    void BattleAt(int level) {
        Start({.level = level});
        Frames(1);
    }
    void Tutorial() {
        BattleAt(0);
        ASSERT_TRUE(Shown(gc().tutoP));
    }
    // Between waves at shop spot `n`, its list open.
    void AtShop(bool weapons) {
        BattleAt(1);
        // A long pause between waves, so that the countdown does not run out while the list is
        // being looked at.
        gc().timeBtwWaves = 1000;
        // Where the avatar stands decides which list opens. Both kinds are shown in the same
        // shopList object, so the check below holds for either.
        StandAt(weapons ? gc().weaponShopN : PlaceOnSide(1));
        Frames(2);
        ASSERT_TRUE(Shown(gc().shopList));
    }
    // Steps the game one at a time until the countdown is over, so the race has only just begun
    // when this returns. A row that wants the countdown itself calls Race() directly.
    RaceController& RaceRunning(int map) {
        RaceController& rc = Race(map);
        while (!rc.startRace) Steps(1);
        Frames(1);
        return rc;
    }
    // Ends a battle on its game-over panel. Setting wave 5 is what separates the loss with a
    // continue offer from the one without, and it has to be in place before the hearts run out.
    // The wait at the end gives the panel time to come up before the buttons are checked.
    void Lost(bool offer) {
        BattleAt(1);
        if (offer) gc().wave = 5;
        gc().PlusCoins(5);
        LoseByHearts(gc());
        Seconds(1.3);
    }

    // The menu with a customisation screen opened by `open`, for a player who has things
    // to see on it: weapons, defences, attachments and totem upgrades.
    void Custom(int level, const std::function<void()>& open) {
        // Some rows lean on these values: the row for the mine selects tower 6 and the totem info
        // row asks about upgrade 6, so take care when changing the indices.
        Menu(level, [](DataController& d) {
            d.coins = 1000;
            d.gunLevel[0] = 4;
            d.gunsB[3] = true;
            d.towersB[0] = d.towersB[6] = d.towersB[7] = true;
            d.towerLevel[0] = d.towerLevel[6] = d.towerLevel[7] = 3;
            d.totemUpgrades[1] = d.totemUpgrades[6] = 2;
            d.totemUp[6] = true;
        });
        // Called only after Menu(), because the screen instances that the callers reach through
        // their static pointers belong to the menu scene just loaded.
        open();
        Frames(1);
    }

    // The label is more than text for the failure trace: the keyboard sweep checks a row without a
    // modal window only if its label starts with "menu", so renaming a row can change what is
    // tested. The action receives the fixture as an argument because the table is built in a
    // static method.
    struct Row {
        const char* screen;
        std::function<void(ButtonReach&)> open;
    };
    // The screens and states of the game. A new screen or panel adds its row here (the
    // menu's windows are also swept one by one below, whoever builds them).
    static std::vector<Row> Rows() {
        // The rows capture this array and the lambda below by value, since they are opened after
        // Rows() has returned and its locals are gone. All five links are needed: the credits row
        // asserts Link4, the fifth counted from 0.
        const std::array<std::string, 5> links{"https://a.example/one", "https://b.example/two",
                                               "https://c.example/three", "https://d.example/four",
                                               "https://e.example/five"};
        // A record with a level-up to show: its cards and a weapon's.
        const auto levelUp = [](DataController& d) {
            d.levelUp = true;
            d.gunLevelUp[2] = true;
            d.gunLevel[2] = 2;
        };
        std::vector<Row> rows = {
            {"menu at level 0", [](ButtonReach& t) { t.Menu(0); }},
            {"menu at level 0, first-start tutorial", [](ButtonReach& t) {
                 t.Menu(0, {}, 1.2);
                 ASSERT_TRUE(t.Named("Tutorial/Window/Go"));
             }},
            {"menu at level 5", [](ButtonReach& t) { t.Menu(5); }},
            {"menu at level 5, race maps", [](ButtonReach& t) { t.Menu(5); t.TapOn("Canvas/Mode1"); }},
            {"menu at level 5, hard maps", [](ButtonReach& t) { t.Menu(5); t.TapOn("Canvas/Mode2"); }},
            {"menu at level 5, leaderboards", [](ButtonReach& t) { t.Menu(5); t.TapOn("Canvas/Mode3"); }},
            {"menu at level 5, all leaderboards", [](ButtonReach& t) {
                 t.Menu(5, [](DataController& d) { d.waveBest[0] = 4; d.typeLdb = 1; }, 1.0);
                 t.TapOn("Canvas/Mode3");
                 t.TapOn("Online/All");
                 ASSERT_TRUE(t.Named("Leaderboards/Window/Body/Board24"));
             }},
            {"menu at level 5, one leaderboard", [](ButtonReach& t) {
                 t.Menu(5, [](DataController& d) { d.raceBest[1] = 7000; d.typeLdb = 10; }, 1.0);
                 t.TapOn("Canvas/Mode3");
                 t.TapOn("Online/All");
                 t.TapOn("Leaderboards/Window/Body/Board10");
                 ASSERT_TRUE(t.Named("Leaderboard/Window/Body/Row0"));
                 ASSERT_TRUE(t.Named("Leaderboard/Window/Back"));
             }},
            {"menu at level 5, leaderboards that cannot be read", [](ButtonReach& t) {
                 // A directory with the database's name cannot be opened as a file, so reading the
                 // boards fails and the window offers Retry. It has to exist before the menu
                 // opens.
                 std::filesystem::create_directory(t.dataDir() / "leaderboards.sqlite");
                 t.Menu(5);
                 t.TapOn("Canvas/Mode3");
                 t.TapOn("Online/Normal/Map3");
                 ASSERT_TRUE(t.Named("Leaderboard/Window/Retry"));
             }},
            {"menu at level 5, settings", [](ButtonReach& t) { t.Menu(5); t.TapOn("Canvas/Open"); }},
            {"menu at level 5, all settings", [](ButtonReach& t) {
                 t.Menu(5);
                 t.TapOn("Canvas/Open");
                 t.TapOn("Settings/Window/AllSettingsButton");
             }},
            {"menu at level 5, credits with all five links", [links](ButtonReach& t) {
                 // The links are static state of the menu's controller and are set before the menu
                 // is loaded.
                 MenuController::SetLinks(links);
                 t.Menu(5);
                 t.TapOn("Canvas/Open");
                 t.TapOn("Settings/Window/CreditsButton");
                 ASSERT_TRUE(t.Named("Credits/Window/Link4"));
             }},
            {"menu at level 5, controls", [](ButtonReach& t) {
                 t.Menu(5);
                 t.TapOn("Canvas/Open");
                 t.TapOn("Settings/Window/ControlsButton");
             }},
            {"menu at level 5, level-up cards", [levelUp](ButtonReach& t) {
                 t.Menu(5, levelUp);
                 ASSERT_TRUE(t.Named("LevelUp/Window/Next"));
             }},
            {"menu at level 5, level-up cards, the last one", [levelUp](ButtonReach& t) {
                 t.Menu(5, levelUp);
                 // The record's level-up makes more than one card, so Next must be tapped before
                 // Close can show. The waits come before each button is used or looked for.
                 t.RealSeconds(0.6);
                 t.TapOn("LevelUp/Window/Next");
                 t.RealSeconds(0.6);
                 ASSERT_TRUE(t.Named("LevelUp/Window/Close"));
             }},
            {"menu at level 2, player screen", [](ButtonReach& t) {
                 t.Menu(2);
                 t.TapOn("Canvas/Screen0");
                 ASSERT_TRUE(t.Named("PlayerScreen/Window/Close"));
             }},
            {"menu at level 5, player screen, the end of the character list", [](ButtonReach& t) {
                 t.Menu(5);
                 t.TapOn("Canvas/Screen0");
                 for (int i = 0; i < 5; ++i) t.TapOn("PlayerScreen/Window/Down");
             }},
            {"menu at level 5, player screen, upgrade list", [](ButtonReach& t) {
                 t.Menu(5, [](DataController& d) {
                     for (int k : {0, 7, 19}) d.playerUpgrades[static_cast<size_t>(k)] = 2;
                     d.playerUp[7] = true;
                 });
                 t.TapOn("Canvas/Screen0");
                 t.TapOn("PlayerScreen/Window/Slot1");
                 ASSERT_TRUE(t.Named("UpgradeList/Window/Remove"));
             }},
            {"menu at level 5, player screen, upgrade info", [](ButtonReach& t) {
                 // The path tapped below names Upgrade19, so this entry must be in the record for
                 // the list to offer it.
                 t.Menu(5, [](DataController& d) { d.playerUpgrades[19] = 2; });
                 t.TapOn("Canvas/Screen0");
                 t.TapOn("PlayerScreen/Window/Slot0");
                 t.TapOn("UpgradeList/Window/Upgrade19/Text/AskButton");
                 ASSERT_TRUE(t.Named("UpgradeInfo/Window/Close"));
             }},
            {"menu at level 5, player screen, abilities", [](ButtonReach& t) {
                 t.Menu(5);
                 t.TapOn("Canvas/Screen0");
                 t.TapOn("PlayerScreen/Window/Ability");
                 ASSERT_TRUE(t.Named("Abilities/Window/Ability7"));
             }},
            {"menu at level 5, store, chests", [](ButtonReach& t) {
                 t.Menu(5);
                 t.TapOn("Canvas/StoreB");
                 ASSERT_TRUE(t.Named("Store/Window/View/Page0/Offer11"));
             }},
            {"menu at level 5, store, coins with the coin video", [](ButtonReach& t) {
                 t.Menu(5);
                 t.TapOn("Canvas/StoreB");
                 t.TapOn("Store/Window/Tab1");
                 ASSERT_TRUE(t.Named("Store/Window/View/Page1/Video/VideoB"));
             }},
            {"menu at level 5, store, coins with the countdown", [](ButtonReach& t) {
                 t.Menu(5, [](DataController& d) {
                     // Stamping the coin video as taken just now starts its wait, so the page
                     // shows the countdown where the row above, without the stamp, finds the video
                     // button.
                     d.coinsTime = static_cast<uint64_t>(LocalClock::NowTicks());
                 });
                 t.TapOn("Canvas/StoreB");
                 t.TapOn("Store/Window/Tab1");
                 ASSERT_TRUE(t.Named("Store/Window/View/Page1/Video/Wait"));
             }},
            {"menu at level 5, store, gems", [](ButtonReach& t) {
                 t.Menu(5);
                 t.TapOn("Canvas/StoreB");
                 t.TapOn("Store/Window/Tab2");
             }},
            {"menu at level 5, store, redeem codes", [](ButtonReach& t) {
                 // The codes are shared state outside the saved record, so a new fixture alone is
                 // not relied on to drop them; the touch sweep calls RedeemCodes::Reset() after
                 // the row.
                 RedeemCodes::Use(RedeemCodes::Make({"ROW-CODE"}, "reach", 100));
                 t.Menu(5);
                 t.TapOn("Canvas/StoreB");
                 t.TapOn("Store/Window/Tab3");
                 ASSERT_TRUE(t.Named("Store/Window/View/Page3/Form/RedeemB"));
             }},
            {"menu at level 5, store, a code accepted", [](ButtonReach& t) {
                 RedeemCodes::Use(RedeemCodes::Make({"ROW-CODE"}, "reach", 100));
                 t.Menu(5);
                 t.TapOn("Canvas/StoreB");
                 t.TapOn("Store/Window/Tab3");
                 // The text goes straight into the field instead of being typed, and must be the
                 // same code as the one made above to be accepted.
                 StoreController::instance->input->SetText("ROW-CODE");
                 t.TapOn("Store/Window/View/Page3/Form/RedeemB");
                 t.Seconds(0.7);
                 ASSERT_TRUE(t.Named("Store/Window/View/Page3/AnotherB"));
             }},
            {"menu at level 5, store, a build without codes", [](ButtonReach& t) {
                 // An empty code list stands for a build without codes: the page then shows its
                 // NoCodes notice and not the form.
                 RedeemCodes::Use(RedeemCodes::Make({}, "reach", 100));
                 t.Menu(5);
                 t.TapOn("Canvas/StoreB");
                 t.TapOn("Store/Window/Tab3");
                 ASSERT_TRUE(t.Named("Store/Window/View/Page3/NoCodes"));
             }},
            {"menu at level 5, the gift waiting", [](ButtonReach& t) {
                 t.Menu(5, [](DataController& d) {
                     // Same idea as the coin video: with the gift stamped as taken now, the menu
                     // shows it waiting, with the video button on it.
                     d.giftTime = static_cast<uint64_t>(LocalClock::NowTicks());
                 });
                 ASSERT_TRUE(t.Named("Canvas/Gift/Video"));
             }},
            {"menu at level 5, the gift opened", [](ButtonReach& t) {
                 t.Menu(5);
                 t.TapOn("Canvas/Gift");
                 t.Seconds(2.1);
                 ASSERT_TRUE(t.Named("Canvas/Gift/Display"));
             }},
            {"menu at level 5, the share window", [](ButtonReach& t) {
                 // Provider and store link are both static and are set before the menu opens. The
                 // touch sweep puts them back once the row is open, so later rows start without
                 // them.
                 SocialService::SetShared(
                     std::make_unique<BrowserShareProvider>("https://social.example/share?u="));
                 FacebookManager::SetStoreLink("https://store.example/grimstake");
                 t.Menu(5, [](DataController& d) { d.xp = 5000; });
                 t.Seconds(1.6);
                 t.TapOn("Canvas/Share");
                 ASSERT_TRUE(t.Named("ShareWindow/Back/Window/ShareB"));
             }},
            {"menu at level 1, the follow-up tutorial", [](ButtonReach& t) {
                 t.Menu(1, [](DataController& d) { d.tut1 = true; });
             }},
            {"chest screen, closed", [](ButtonReach& t) { t.ChestScreen(0); }},
            {"chest screen, odds", [](ButtonReach& t) {
                 t.ChestScreen(1);
                 t.TapOn("Canvas/OddsB");
                 ASSERT_TRUE(t.Named("Odds/Window/Close"));
             }},
            {"chest screen, a new item with Equip and Done", [](ButtonReach& t) {
                 t.ChestScreen(2, [](DataController& d) { d.gunLevel.fill(2); d.towerLevel.fill(1); });
                 t.OpenChestByTaps();
                 t.RealSeconds(2.5);
                 // The chest's content is not fixed by this row. Equip is demanded only for an
                 // item that is no duplicate and has an etype of 0 or more, while Done has to be
                 // there whatever came out.
                 if (!ChestController::instance->dupli && ChestController::instance->etype >= 0) {
                     ASSERT_TRUE(t.Named("Canvas/EquipB"));
                 }
                 ASSERT_TRUE(t.Named("Canvas/DoneB"));
             }},
            {"chest screen, a duplicate paid", [](ButtonReach& t) {
                 t.ChestScreen(2, [](DataController& d) {
                     // With these collections filled to the brim, whatever the chest draws is
                     // already owned, which leads to the payout for a duplicate.
                     d.playersB.fill(true);
                     d.playerUpgrades.fill(3);
                     d.totemUpgrades.fill(3);
                     for (auto& row : d.cammosB) row.fill(true);
                     for (auto* g : {&d.gunPlusB, &d.towerPlusB})
                         for (auto& row : *g) row.fill(true);
                 });
                 t.OpenChestByTaps();
                 t.RealSeconds(4);
                 ASSERT_TRUE(t.Named("Canvas/DoneB"));
             }},
            {"menu at level 1, weapon screen", [](ButtonReach& t) { t.Custom(1, [] { WeaponCustom::instance->Open(); }); }},
            {"menu at level 5, weapon screen", [](ButtonReach& t) { t.Custom(5, [] { WeaponCustom::instance->Open(); }); }},
            {"menu at level 5, weapon camouflages", [](ButtonReach& t) {
                 t.Custom(5, [] {
                     WeaponCustom::instance->Open();
                     WeaponCustom::instance->OpenCammoPanel();
                 });
             }},
            {"menu at level 5, weapon attachments", [](ButtonReach& t) {
                 t.Custom(5, [] {
                     WeaponCustom::instance->Open();
                     WeaponCustom::instance->SelectAddAtachment(0);
                 });
             }},
            {"menu at level 1, tower screen", [](ButtonReach& t) { t.Custom(1, [] { TowerCustom::instance->Open(); }); }},
            {"menu at level 5, tower screen", [](ButtonReach& t) { t.Custom(5, [] { TowerCustom::instance->Open(); }); }},
            {"menu at level 5, tower attachments of the mine", [](ButtonReach& t) {
                 t.Custom(5, [] {
                     TowerCustom::instance->Open();
                     // The tower has to be selected first, as the attachments panel opened next is
                     // for the tower then shown.
                     TowerCustom::instance->ChangeImage(6);
                     TowerCustom::instance->SetattachmentsPanel(0);
                 });
             }},
            {"menu at level 1, totem screen", [](ButtonReach& t) { t.Custom(1, [] { TotemCustom::instance->Open(); }); }},
            {"menu at level 5, totem upgrades", [](ButtonReach& t) {
                 t.Custom(5, [] {
                     TotemCustom::instance->Open();
                     TotemCustom::instance->UpgradeSelect(2);
                 });
             }},
            {"menu at level 5, totem upgrade info", [](ButtonReach& t) {
                 t.Custom(5, [] {
                     TotemCustom::instance->Open();
                     TotemCustom::instance->UpgradeSelect(2);
                     TotemCustom::instance->AskPanel(6);
                 });
             }},
            {"battle", [](ButtonReach& t) { t.BattleAt(1); }},
            {"battle, the largest UI and touch controls", [](ButtonReach& t) {
                 // This row replaces the scale the sweep has just set, so it runs at the largest
                 // size in each sweep. Settings and canvas scale are both set before the battle
                 // loads, and the next row's UseUiScale() undoes them.
                 GameSettings::Set([] {
                     GameSettings g;
                     g.uiScale = GameSettings::kMaxUiScale;
                     g.touchSize = GameSettings::kMaxTouchSize;
                     return g;
                 }());
                 Canvas::uiScale = static_cast<float>(GameSettings::kMaxUiScale) / 100.0f;
                 t.BattleAt(1);
             }},
            {"battle, pause menu", [](ButtonReach& t) {
                 t.BattleAt(1);
                 t.TapOn("Canvas/PauseB");
                 ASSERT_TRUE(t.gc().pause);
             }},
            {"battle, cheat button", [](ButtonReach& t) {
                 t.Start({.level = 1});
                 t.gc().MegaHack();
                 t.Frames(1);
             }},
            {"battle, defence shop list", [](ButtonReach& t) { t.AtShop(false); }},
            {"battle, weapon shop list", [](ButtonReach& t) { t.AtShop(true); }},
            {"battle, second weapon slot", [](ButtonReach& t) {
                 t.AtShop(true);
                 // Enough points to cover the price, so that the purchase goes through and the
                 // second slot fills.
                 t.gc().points = 100000;
                 t.gc().BuyGun(1);
                 t.Frames(1);
             }},
            {"battle, the ability button ready", [](ButtonReach& t) {
                 // An ability must be chosen here, because a setup that names none starts the
                 // battle without one and the button would stay hidden.
                 t.Start({.level = 2, .ability = 4});
                 t.Frames(1);
                 ASSERT_TRUE(Shown(t.gc().abilityButton));
             }},
            {"battle, the first-ability hint over the ability button", [](ButtonReach& t) {
                 t.Start({.level = 5, .ability = 0});
                 t.gc().timeBtwWaves = 1000;
                 Ability::instance->TryThisActive();
                 t.Frames(1);
                 ASSERT_TRUE(Shown(Ability::instance->trythis));
             }},
            {"battle, level-up banner", [](ButtonReach& t) {
                 t.BattleAt(1);
                 t.gc().SetLevelUp(2, 7);
                 t.Frames(1);
             }},
            {"battle, game over", [](ButtonReach& t) { t.Lost(false); }},
            {"battle, game over with the continue offer", [](ButtonReach& t) { t.Lost(true); }},
            {"battle, continue declined, triple coins", [](ButtonReach& t) {
                 t.Lost(true);
                 t.TapOn("GameOverPanel/Box/CancelB");
                 t.Seconds(0.5);
             }},
            {"battle, house-ad player", [](ButtonReach& t) {
                 auto ads = std::make_unique<HouseAdProvider>();
                 // Ownership moves to the shared video service; the plain pointer kept here is
                 // only for looking at the provider, and is good as long as that provider stays
                 // the shared one.
                 HouseAdProvider* p = t.UseVideos(std::move(ads));
                 t.Lost(true);
                 t.TapOn("GameOverPanel/Box/ContinueB");
                 ASSERT_NE(p->player(), nullptr);
             }},
            {"race, countdown", [](ButtonReach& t) { t.Race(2); }},
            {"race", [](ButtonReach& t) { t.RaceRunning(2); }},
            {"race, pause menu", [](ButtonReach& t) {
                 t.RaceRunning(2);
                 t.TapOn("Canvas/PauseB");
                 ASSERT_TRUE(RaceController::instance->pause);
             }},
            {"race, finish", [](ButtonReach& t) {
                 RaceController& rc = t.RaceRunning(5);
                 // One left to hit, so the single DianaHit() below finishes the race.
                 rc.dianas = 1;
                 rc.DianaHit();
                 t.RealSeconds(3.5);  // 0.6 s of game time in slow motion
                 ASSERT_TRUE(Shown(rc.raceOverPanel));
             }},
            {"race, time-out", [](ButtonReach& t) {
                 RaceController& rc = t.RaceRunning(8);
                 // The clock is put just short of ten minutes, at 9:59 and 99, so that it runs
                 // over within the two frames and the race times out.
                 rc.min = 9;
                 rc.seg = 59;
                 rc.mili = 99;
                 t.Frames(2);
                 ASSERT_TRUE(Shown(rc.gameOverPanel));
             }},
            {"tutorial battle, pause menu", [](ButtonReach& t) {
                 t.Tutorial();
                 t.TapOn("Canvas/PauseB");
             }},
            {"tutorial battle, Good Job!", [](ButtonReach& t) {
                 t.Tutorial();
                 t.gc().TutoEnd();
                 t.Seconds(0.6);
                 ASSERT_TRUE(Shown(t.gc().goodP));
             }},
        };
        // Adds seven rows, for steps 0 to 6. The row for step 3 taps Next three times and then
        // expects tutoStep to be 3. They share one label, so the row number in the trace is what
        // tells them apart.
        for (int step = 0; step < 7; ++step)
            rows.push_back({"tutorial battle, step", [step](ButtonReach& t) {
                                t.Tutorial();
                                for (int i = 0; i < step; ++i) t.TapOn("TutoP/NextB");
                                ASSERT_EQ(t.screen().tutoStep, step);
                            }});
        return rows;
    }

    // The player's UI scale, in percent (0: the widgets' own size), for what opens next.
    static void UseUiScale(int percent) {
        // Starts from default settings, not from the current ones, so this also clears a touch
        // size that an earlier row has set.
        GameSettings g;
        g.uiScale = percent;
        GameSettings::Set(g);
        // The setting is a percentage and the canvas takes a factor: 125 becomes 1.25, while 0
        // becomes 1.
        Canvas::uiScale = percent == 0 ? 1 : static_cast<float>(percent) / 100.0f;
    }
    void TouchesReachEveryButton(int percent);
    void TheKeyboardReachesEveryButton(int percent);
    void EveryMenuWindowOnItsOwn(int percent);
    void EverythingAtUiScale(int percent);
};

// Opens each row on a fresh fixture and demands that Faults() finds nothing. The order counts: the
// scale is set after SetUp() and before the row opens, so the screen is built with it.
void ButtonReach::TouchesReachEveryButton(int percent) {
    int index = 0;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(testing::Message() << row.screen << " (row " << index++ << ")");
        // The test framework has already called SetUp() before the test body, so each round begins
        // by undoing the round before. The last row is torn down by the framework itself.
        TearDown();
        SetUp();
        UseUiScale(percent);
        row.open(*this);
        // The shared services are put back before the check for failure, so they are restored even
        // when the row could not be opened.
        RedeemCodes::Reset();
        SocialService::SetShared(nullptr);
        FacebookManager::ResetStoreLink();
        // A failed ASSERT inside the row ends only the row's own function. Without this check the
        // sweep would go on to judge a screen that is half open; with it, the remaining rows are
        // not run.
        if (HasFatalFailure()) return;
        int checked = 0;
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print each fault line.
        EXPECT_EQ(Faults(&checked), std::vector<std::string>{});
        EXPECT_GT(checked, 0);
    }
}

TEST_F(ButtonReach, EveryVisibleButtonOfEveryScreenTakesATouchAtItsCentre) { TouchesReachEveryButton(0); }

// Without a mouse: on every menu screen of the table, and in every window of a battle or
// race, Tab takes the highlight to each button a touch could press there (Enter presses
// the highlighted one: UiKeyboard's own tests).
void ButtonReach::TheKeyboardReachesEveryButton(int percent) {
    int index = 0;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(testing::Message() << row.screen << " (row " << index++ << ")");
        TearDown();
        SetUp();
        UseUiScale(percent);
        row.open(*this);
        if (HasFatalFailure()) return;
        const UiPanel* modal = UiEvents::TopModal();
        // In battle the arrows steer the avatar; there the keyboard serves the windows.
        const bool menu = std::string(row.screen).rfind("menu", 0) == 0;
        // Skips a row when its label does not start with "menu" and no modal window is open. The
        // battle's pause menu, for one, is still checked through its modal window.
        if (!menu && !modal) continue;
        std::vector<std::string> touchable;
        for (const auto& o : scene().objects()) {
            auto* b = o->GetComponent<UiButton>();
            if (!b || !b->isActiveAndEnabled() || !b->interactable || o->destroyed()) continue;
            if (!OnScreen(o.get()) || (modal && !UiEvents::Within(o.get(), modal->gameObject))) continue;
            Vec2 at;
            // The touch result defines what is expected, so the keyboard is not asked to reach a
            // button that something else covers at its centre.
            if (UiEvents::CentreOf(o.get(), at) && UiEvents::HandlerAt(at) == b) touchable.push_back(PathOf(o.get()));
        }
        // Only a menu row must have something to press; for a window in battle or race an empty
        // list is accepted.
        if (menu) {
            EXPECT_FALSE(touchable.empty());
        }
        std::set<std::string> visited;
        const size_t n = UiKeyboard::Buttons().size();
        // One press more than there are buttons: with 4 buttons Tab is pressed 5 times, a full
        // round and one to spare.
        for (size_t i = 0; i < n + 1; ++i) {
            // These calls make one complete key stroke without running a game frame. The release
            // has to come before the next round, so that Tab goes down anew each time.
            Input::Press(Key::Tab);
            UiKeyboard::Process();
            Input::EndFrame();
            Input::Release(Key::Tab);
            if (UiButton* t = UiKeyboard::Target()) visited.insert(PathOf(t->gameObject));
        }
        std::vector<std::string> missed;
        // Checked in one direction only: stopping at a button that a touch could not press is not
        // a failure.
        for (const std::string& p : touchable)
            if (!visited.count(p)) missed.push_back(p);
        EXPECT_EQ(missed, std::vector<std::string>{});
    }
}

TEST_F(ButtonReach, TheKeyboardReachesEveryButtonATouchCould) { TheKeyboardReachesEveryButton(0); }

// The menu's windows, each shown on its own at levels 0 and 5: whatever screen adds a window
// to the menu joins this sweep without a row of its own.
void ButtonReach::EveryMenuWindowOnItsOwn(int percent) {
    for (int level : {0, 5}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        TearDown();
        SetUp();
        UseUiScale(percent);
        // Set before the menu loads, so that the credits window is swept with all its link
        // buttons.
        MenuController::SetLinks({"https://a.example/one", "https://b.example/two",
                                  "https://c.example/three", "https://d.example/four",
                                  "https://e.example/five"});
        Menu(level);
        // The windows are collected before any is shown, and hidden ones count too, since the
        // search does not ask whether an object is active. OnlyWindow() then changes just that.
        std::vector<Weak<GameObject>> windows;
        for (const auto& o : scene().objects())
            if (auto* p = o->GetComponent<UiPanel>(); p && p->modal) windows.emplace_back(o.get());
        // A lower bound, so new windows need no change here, while a menu that came up with too
        // few fails instead of passing on a short loop.
        ASSERT_GE(windows.size(), 6u);
        for (const auto& w : windows) {
            SCOPED_TRACE(w->name);
            // Hides the window of the previous round as well, so each is judged without another
            // modal one beside it.
            OnlyWindow(w.get());
            int checked = 0;
            EXPECT_EQ(Faults(&checked), std::vector<std::string>{});
            EXPECT_GT(checked, 0);
        }
    }
}

TEST_F(ButtonReach, EveryWindowOfTheMenuOnItsOwn) { EveryMenuWindowOnItsOwn(0); }

// Every screen of the table and every window of the menu at the smallest and the largest UI
// scale: all on screen, each button taking its touch and reached by the keyboard.
void ButtonReach::EverythingAtUiScale(int percent) {
    // A fatal failure in one sweep returns from that sweep only, so the others still run and the
    // scale is restored at the end in any case.
    TouchesReachEveryButton(percent);
    TheKeyboardReachesEveryButton(percent);
    EveryMenuWindowOnItsOwn(percent);
    // The canvas scale is static and would otherwise carry over into whatever test runs next in
    // this process.
    UseUiScale(0);
}

TEST_F(ButtonReach, EveryScreenAtTheSmallestUiScale) { EverythingAtUiScale(GameSettings::kMinUiScale); }
TEST_F(ButtonReach, EveryScreenAtTheLargestUiScale) { EverythingAtUiScale(GameSettings::kMaxUiScale); }

}  // namespace
}  // namespace grim::test

namespace grim::test {
namespace {

// A pad in battle: its Back button walks the shop list and A presses what it highlighted;
// Start opens the pause menu, whose buttons the direction buttons and A then reach.
TEST_F(ButtonReach, ThePadPlaysTheShopListAndThePauseMenu) {
    AtShop(true);
    PressKey(Key::PadBack);
    UiButton* target = UiKeyboard::Target();
    ASSERT_NE(target, nullptr);
    // The highlight has to be in the list itself, since the battle has other buttons on screen
    // that it could have landed on.
    EXPECT_TRUE(UiEvents::Within(target->gameObject, gc().shopList.get()));
    int pressed = 0;
    // Counting on the highlighted button shows that A pressed this very button, and exactly once.
    target->AddListener([&pressed] { ++pressed; });
    PressKey(Key::PadA);
    EXPECT_EQ(pressed, 1);

    PressKey(Key::PadStart);
    ASSERT_TRUE(gc().pause);
    ASSERT_NE(UiEvents::TopModal(), nullptr);
    UiButton* resume = UiKeyboard::Target();  // the pause menu's default button
    ASSERT_NE(resume, nullptr);
    PressKey(Key::PadDown);
    // Moving away first gives the loop below something to prove: the highlight has to travel back
    // to the default button.
    EXPECT_NE(UiKeyboard::Target(), resume);
    // RB steps through the buttons until the default one comes round again. The limit of 20 turns
    // a highlight that never returns into a failed assertion instead of an endless loop.
    for (int i = 0; i < 20 && UiKeyboard::Target() != resume; ++i) PressKey(Key::PadRB);
    ASSERT_EQ(UiKeyboard::Target(), resume);
    PressKey(Key::PadA);
    EXPECT_FALSE(gc().pause);
}

}  // namespace
}  // namespace grim::test
