/*
 * Tests the player screen, where characters, upgrades, a special ability and a package are bought
 * or chosen, both by calling PlayerCustom directly and by simulated touches and keys. The fixture
 * writes a record, opens the menu and the screen, and hands back PlayerCustom::instance; checks
 * then compare the widgets, data() and the file. Calling Screen or Reopen again builds a new menu,
 * so references taken before must not be used afterwards. Refusals share one message with a
 * lockout, which is why tests wait between two of them. A last test covers the upgrade catalogue's
 * texts and picture numbers without a menu.
 */
#include "menu/player_custom.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/player_canvas.hpp"
#include "catalogue/sm.hpp"
#include "director/game_controller.hpp"
#include "menu/level_up_rewards.hpp"
#include "menu/menu_controller.hpp"
#include "menu/player_upgrade_catalogue.hpp"
#include "menu_fixture.hpp"
#include "platform/render/front_end.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {
namespace {

using Catalogue = PlayerUpgradeCatalogue;

// The player screen opened from the menu, with taps routed through the interface.
class PlayerScreenTest : public test::MenuTest {
  protected:
    // The front end is built on the engine, so the base set-up has to run first.
    void SetUp() override {
        MenuTest::SetUp();
        front_ = std::make_unique<FrontEnd>(engine(), nullptr);
    }
    // The touch list is global: a tap cut short by a failed check would otherwise reach the next
    // test. The front end goes before the base tears down the engine it was built on.
    void TearDown() override {
        Input::touches.clear();
        front_.reset();
        MenuTest::TearDown();
    }

    // The edit runs after the tutorial flags are set, so a test can still override them. The
    // returned reference lasts until the next scene load.
    PlayerCustom& Screen(const std::function<void(DataController&)>& edit = {}) {
        MenuController& m = Open([&](DataController& d) {
            d.tutC = d.tutC2 = true;  // no tutorial panels in the way
            if (edit) edit(d);
        });
        m.OpenScreen(0);
        Frames(1);
        return *PlayerCustom::instance;
    }
    // The menu as a later visit builds it again from the file.
    PlayerCustom& Reopen() {
        // No edit here, so what the new screen shows can only come from what was saved.
        engine().LoadSceneNow("Menu");
        Frames(1);
        MenuController::instance->OpenScreen(0);
        Frames(1);
        return *PlayerCustom::instance;
    }

    // Gives the centre in the canvas's own coordinates and reports the canvas through the second
    // argument. Callers pass in a null canvas and recognise an element that is not on screen by
    // its staying null.
    static Vec2 CentreOf(GameObject* o, Canvas** canvas) {
        UiFrame f;
        if (!UiEvents::FrameOf(o, f, canvas)) return {-1, -1};
        Vec2 lo, hi;
        f.Bounds(lo, hi);
        return (lo + hi) * 0.5f;
    }
    // The element a touch at the centre of `o` reaches.
    static const UiElement* Reached(GameObject* o) {
        // Null when the object has no centre on screen; otherwise the topmost taker of the touch,
        // which may belong to a panel lying over `o`.
        Vec2 at;
        return UiEvents::CentreOf(o, at) ? UiEvents::HandlerAt(at) : nullptr;
    }
    // A tap at the centre of `o`, as a mouse click gives it.
    void Tap(GameObject* o) {
        // A failed ASSERT leaves only this helper, and the calling test goes on; the checks after
        // the tap then fail as well.
        ASSERT_NE(o, nullptr);
        Canvas* canvas = nullptr;
        const Vec2 c = CentreOf(o, &canvas);
        ASSERT_NE(canvas, nullptr) << o->name << " is not on screen";
        const Vec2 screen = canvas->ToScreen(c);
        // Press and release need a frame each to be seen as two events. The last frame, with no
        // touch, ends the tap, so the next one can use id 1 again as a new touch.
        Input::touches = {Touch{1, screen, Touch::Phase::Began}};
        Frames(1);
        // The same point as for the press, even if the first frame moved or hid the element.
        Input::touches = {Touch{1, screen, Touch::Phase::Ended}};
        Frames(1);
        Input::touches.clear();
        Frames(1);
    }
    // For components: taps the object that carries the component. Callers that hold a
    // Weak<GameObject> pass get() to the overload above.
    template <class T>
    void Tap(const Weak<T>& w) {
        ASSERT_TRUE(w);
        Tap(w->gameObject);
    }

    // Every visible button under `root` takes a touch at its centre; the character list is
    // scrolled so that each of its buttons is in view in turn. Returns the buttons checked.
    int ExpectAllReachable(GameObject* root, PlayerCustom* pc = nullptr) {
        std::vector<UiButton*> buttons;
        root->GetComponentsInChildren<UiButton>(buttons);
        int checked = 0;
        for (UiButton* b : buttons) {
            // The list holds weak references, so the search compares the pointers behind them.
            // Only buttons of the character list are scrolled; without that, those outside the
            // visible part would not be reached.
            const bool listed = pc && std::find_if(pc->playerButtons.begin(),
                                                   pc->playerButtons.end(), [&](auto& w) {
                                                       return w.get() == b;
                                                   }) != pc->playerButtons.end();
            if (listed) ScrollTo(b->gameObject);
            // Names the full path on failure and carries on, so one run lists all the covered
            // buttons.
            EXPECT_EQ(Reached(b->gameObject), b) << Path(b->gameObject);
            ++checked;
        }
        // Callers compare the count with the number they expect, so that a panel without buttons
        // cannot pass unnoticed.
        return checked;
    }
    // Brings the button's centre to the centre of its scroll view. With the view's centre at y 300
    // and the button's at 100 it scrolls by 200. A button outside a scroll view stays where it is.
    void ScrollTo(GameObject* button) {
        auto* view = button->GetComponentInParent<UiScrollView>();
        if (!view) return;
        Canvas* canvas = nullptr;
        const Vec2 v = CentreOf(view->gameObject, &canvas);
        const Vec2 b = CentreOf(button, &canvas);
        view->ScrollBy({0, v.y - b.y});
        // The positions follow the scroll in the next frame, so a touch tested before it could
        // miss.
        Frames(1);
    }
    static std::string Path(GameObject* o) {
        std::string p;
        for (; o; o = o->parent()) p = "/" + o->name + p;
        return p;
    }

    // True only if the object and all its parents are on. Active looks at the object's own switch
    // instead, which matters for badges inside a closed panel.
    static bool Shown(const Weak<GameObject>& o) { return o && o->activeInHierarchy(); }
    // Null for a button without a "Price" child, as for character 0.
    static GameObject* PriceOf(PlayerCustom& pc, int n) {
        return pc.playerButtons[static_cast<size_t>(n)]->gameObject->Find("Price");
    }
    // Looked up through the current instance, so it stays right after the menu has been built
    // again. Picture 0 stands for an empty or locked slot.
    const Sprite* Upgrade(int i) {
        return PlayerCustom::instance->upgradeSprite[static_cast<size_t>(i)];
    }
    std::string Message() { return MenuController::instance->unlockText->text; }
    // Waits out the unlock message's lockout so that the next one shows.
    void NextMessage() { Seconds(0.85); }

    std::unique_ptr<FrontEnd> front_;
};

TEST_F(PlayerScreenTest, TheMenuShowsItsScreenButtonsAndThePlayersOpensTheScreen) {
    MenuController& m = Open([](DataController& d) {
        d.tutC = d.tutC2 = true;
        d.cplayer = 5;
        d.playersB[5] = true;
    });
    // Every screen has come: player, totem, weapon and tower.
    for (int i = 0; i < MenuController::kScreens; ++i)
        EXPECT_TRUE(Active(m.screenButtons[static_cast<size_t>(i)])) << i;
    // Screen 0 is the player's, the same number that OpenScreen(0) takes.
    EXPECT_EQ(m.buttonsText[0]->text, "Player");
    // The button's preview shows the chosen character.
    EXPECT_EQ(m.player2->parts[0]->sprite, SM::instance->players[5][0]);

    Tap(m.screenButtons[0].get());
    PlayerCustom& pc = *PlayerCustom::instance;
    EXPECT_TRUE(Shown(pc.screen));
    EXPECT_EQ(pc.playerName->text, "Baseball");
    // The screen covers the menu: a tap on the settings button behind it reaches the screen.
    GameObject* settings = scene().Find("Canvas/Open");
    ASSERT_NE(settings, nullptr);
    // The settings button still exists behind the screen; the touch at its place just must not end
    // there.
    EXPECT_NE(Reached(settings), settings->GetComponent<UiButton>());
    Tap(pc.screen->Find("Window/Close"));
    EXPECT_FALSE(Shown(pc.screen));
}

TEST_F(PlayerScreenTest, ANewRecordShowsCharacterZeroAndEverythingLocked) {
    PlayerCustom& pc = Screen();
    EXPECT_EQ(data().cplayer, 0);
    EXPECT_EQ(pc.playerName->text, "Joe");
    // On the character buttons "not interactable" marks the one already chosen. Characters not yet
    // bought stay pressable, since pressing is how they are bought.
    EXPECT_FALSE(pc.playerButtons[0]->interactable);
    EXPECT_FLOAT_EQ(pc.playerButtons[0]->gameObject->GetComponent<UiImage>()->color.a, 0.25f);
    EXPECT_TRUE(pc.playerButtons[1]->interactable);
    EXPECT_FLOAT_EQ(pc.playerButtons[1]->gameObject->GetComponent<UiImage>()->color.a, 0.1f);
    EXPECT_EQ(PriceOf(pc, 0), nullptr) << "character 0 has no price";
    for (int n = 1; n < PlayerCustom::kCharacters; ++n)
        EXPECT_TRUE(PriceOf(pc, n)->activeSelf()) << n;
    for (const auto& lock : pc.locks) EXPECT_TRUE(Shown(lock));
    EXPECT_TRUE(Shown(pc.abilityLock));
    EXPECT_EQ(pc.abiltyI->sprite, pc.abilitySprite[Catalogue::kNoAbilityIcon]);
    for (int s = 0; s < PlayerCustom::kSlots; ++s)
        EXPECT_EQ(pc.imagesUp[static_cast<size_t>(s)]->sprite, Upgrade(0));
    EXPECT_TRUE(Shown(pc.packageButton));

    // Level 1 still has every slot and the ability list locked.
    PlayerCustom& one = Screen([](DataController& d) { d.level = 1; });
    // From here on `pc` refers to a screen that is gone, as the second Screen call built a new
    // menu.
    for (const auto& lock : one.locks) EXPECT_TRUE(Shown(lock));
    EXPECT_TRUE(Shown(one.abilityLock));
    const size_t errors = Played("Sounds/error");
    // The picture is a child of the slot's button, so the tap goes to its parent.
    Tap(one.imagesUp[0]->gameObject->parent());
    EXPECT_EQ(Message(), "Unlock at level 2");
    EXPECT_FALSE(Shown(one.upgradePanel));
    // Without the wait the second refusal would fall into the first one's lockout, and the equal
    // text below would prove nothing about it.
    NextMessage();
    Tap(one.abiltyI->gameObject->parent());
    EXPECT_EQ(Message(), "Unlock at level 2");
    EXPECT_FALSE(Shown(one.anilityPanel));
    EXPECT_EQ(Played("Sounds/error"), errors + 2);
}

TEST_F(PlayerScreenTest, SlotsOpenOneALevelFromLevelTwo) {
    // Slot s opens at level s + 2. At level 3 slots 0 and 1 are open, while 2 and 3 refuse with
    // "Unlock at level 4" and "Unlock at level 5".
    for (int level = 2; level <= 5; ++level) {
        PlayerCustom& pc = Screen([&](DataController& d) { d.level = level; });
        for (int s = 0; s < PlayerCustom::kSlots; ++s)
            EXPECT_EQ(Shown(pc.locks[static_cast<size_t>(s)]), s >= level - 1) << level << "/" << s;
        EXPECT_FALSE(Shown(pc.abilityLock));
        for (int s = 0; s < PlayerCustom::kSlots; ++s) {
            pc.UpgradeSelect(s);
            const bool open = s < level - 1;
            EXPECT_EQ(Shown(pc.upgradePanel), open) << level << "/" << s;
            if (open) {
                EXPECT_EQ(pc.currentUpgrade, s);
                // Closed again, so that the next slot's check sees a panel opened by its own call.
                pc.CloseUpgradePanel();
            } else {
                EXPECT_EQ(Message(), "Unlock at level " + std::to_string(s + 2)) << level;
                NextMessage();
            }
        }
    }
}

TEST_F(PlayerScreenTest, BuyingCharacterThreeWithExactlyItsPrice) {
    // Exactly the price: 100 coins must be enough and leave 0, so the comparison with the price
    // has to include equality.
    PlayerCustom& pc = Screen([](DataController& d) { d.coins = 100; });
    Tap(pc.playerButtons[3]);
    EXPECT_EQ(data().coins, 0);
    EXPECT_EQ(data().cplayer, 3);
    EXPECT_TRUE(data().playersB[3]);
    EXPECT_EQ(Played("Sounds/chaChing"), 1u);
    EXPECT_FALSE(PriceOf(pc, 3)->activeSelf());
    EXPECT_EQ(pc.playerName->text, "Nerd");
    EXPECT_FALSE(pc.playerButtons[3]->interactable);
    EXPECT_TRUE(pc.playerButtons[0]->interactable);
    EXPECT_EQ(MenuController::instance->coinsText->text, "0");
    EXPECT_EQ(pc.player1->parts[0]->sprite, SM::instance->players[3][0]);
    // Parts and pictures do not share their numbers throughout: part 0 takes picture 0 of the
    // character, but part 7 takes picture 6.
    EXPECT_EQ(MenuController::instance->player->parts[7]->sprite, SM::instance->players[3][6]);
    const GameData saved = Saved();
    EXPECT_EQ(saved.coins, 0);
    EXPECT_EQ(saved.cplayer, 3);
    EXPECT_TRUE(saved.playersB[3]);

    // Owned now: choosing it again costs nothing.
    Tap(pc.playerButtons[0]);
    Tap(pc.playerButtons[3]);
    // With 0 coins left, a second charge would have been refused and character 0 would still be
    // chosen.
    EXPECT_EQ(data().cplayer, 3);
    EXPECT_EQ(Played("Sounds/chaChing"), 1u);
}

TEST_F(PlayerScreenTest, ShortOfCoinsRefusesAndSometimesAsksForTheCharacterStorePage) {
    // One coin short of the price of 100.
    PlayerCustom& pc = Screen([](DataController& d) { d.coins = 99; });
    std::vector<int> pages;
    MenuController::instance->openStorePage = [&](int p) { pages.push_back(p); };
    // The store opens by a one-in-two chance. Over 24 tries, the two checks on the number of pages
    // fail by bad luck about once in 8.4 million runs (2 in 2 to the 24th).
    constexpr int kTries = 24;
    for (int i = 0; i < kTries; ++i) pc.ChangePlayer(3);
    EXPECT_EQ(Played("Sounds/error"), static_cast<size_t>(kTries));
    EXPECT_EQ(data().coins, 99);
    EXPECT_FALSE(data().playersB[3]);
    EXPECT_EQ(data().cplayer, 0);
    EXPECT_GT(pages.size(), 0u);
    EXPECT_LT(pages.size(), static_cast<size_t>(kTries)) << "one chance in two";
    for (int p : pages) EXPECT_EQ(p, PlayerCustom::kCharacterStorePage);

    // Without a store in the build nothing opens: the refusal is all the player meets.
    Show(MenuController::instance->storePanel, false);
    MenuController::instance->openStorePage = nullptr;
    // Six tries give the one-in-two chance 63 in 64 odds of coming up, so the missing callback is
    // very likely to be met.
    for (int i = 0; i < 6; ++i) pc.ChangePlayer(3);
    EXPECT_FALSE(Active(MenuController::instance->storePanel));
}

TEST_F(PlayerScreenTest, GemCharactersNeedTheirGemsAndNeverSendToTheStore) {
    struct Case {
        int character, gems;
        bool bought;
        int left;
    };
    // Each price is tested one gem short and exact: character 23 costs 5 gems and 21 costs 3. The
    // last row has no gems at all.
    for (const Case& c : {Case{23, 4, false, 4}, Case{23, 5, true, 0}, Case{21, 2, false, 2},
                          Case{21, 3, true, 0}, Case{18, 1, true, 0}, Case{31, 0, false, 0}}) {
        PlayerCustom& pc = Screen([&](DataController& d) {
            d.gems = c.gems;
            // Plenty of coins, so that a price wrongly taken in coins would show.
            d.coins = 1000;
            // Reset by hand, because the record carries over from case to case: a character bought
            // in one row would still be chosen in the next.
            d.cplayer = 0;
            d.playersB[static_cast<size_t>(c.character)] = false;
        });
        int opened = 0;
        MenuController::instance->openStorePage = [&](int) { ++opened; };
        // Refused rows run all eight tries, enough for a one-in-two visit to the store to show
        // itself in 255 of 256 runs. Bought rows stop at the purchase.
        for (int i = 0; i < 8 && !data().playersB[static_cast<size_t>(c.character)]; ++i)
            pc.ChangePlayer(c.character);
        EXPECT_EQ(data().playersB[static_cast<size_t>(c.character)], c.bought) << c.character;
        EXPECT_EQ(data().gems, c.left) << c.character;
        EXPECT_EQ(data().coins, 1000) << "gems only";
        EXPECT_EQ(data().cplayer, c.bought ? c.character : 0);
        EXPECT_EQ(opened, 0);
    }
}

TEST_F(PlayerScreenTest, CharacterTwentyTwoIsNotForSaleButComesWithTheTopLevel) {
    PlayerCustom& pc = Screen([](DataController& d) {
        d.level = 5;
        d.coins = 5000;
        d.gems = 50;
    });
    // Money does not matter here: with 5000 coins and 50 gems the answer is still a level message,
    // whose x stands for level 6.
    pc.ChangePlayer(22);
    EXPECT_EQ(Message(), "Unlock at level x");
    EXPECT_FALSE(data().playersB[22]);
    EXPECT_EQ(data().gems, 50);
    EXPECT_EQ(data().coins, 5000);
    EXPECT_EQ(data().cplayer, 0);

    // The top level's grant, handed out by the menu, owns it and lights its badge.
    MenuController& m = Open([](DataController& d) {
        d.tutC = d.tutC2 = true;
        d.level = 6;
        d.levelUp = true;
    });
    // Level 6 together with the levelUp flag makes the menu hand out the grant while it opens,
    // before the player screen is touched.
    EXPECT_TRUE(data().playersB[22]);
    EXPECT_TRUE(Active(m.unlockAlerts[0]));
    // Copied as text now, because choosing the character below changes the badge.
    const std::string before = m.unlockAlerts[0]->GetComponentInChildren<UiText>()->text;
    m.OpenScreen(0);
    PlayerCustom& top = *PlayerCustom::instance;
    EXPECT_FALSE(PriceOf(top, 22)->activeSelf());
    EXPECT_TRUE(Shown(top.unlockAlerts[12]));
    top.ChangePlayer(22);
    EXPECT_EQ(data().cplayer, 22);
    EXPECT_FALSE(data().playerAlert[LevelUpRewards::kCharacter22Alert]);
    EXPECT_FALSE(Shown(top.unlockAlerts[12]));
    EXPECT_FALSE(Saved().playerAlert[LevelUpRewards::kCharacter22Alert]);
    // Compares the change, not a fixed total, as the grant may light other alerts too. A hidden
    // badge stands for 0: from 1 it must vanish, from 3 it must read 2.
    EXPECT_EQ(std::stoi(before) - 1,
              Active(m.unlockAlerts[0])
                  ? std::stoi(m.unlockAlerts[0]->GetComponentInChildren<UiText>()->text)
                  : 0);
}

TEST_F(PlayerScreenTest, TheSquadPackageOwnsTheLastEightForThreeGems) {
    // One gem short of the package's price of 3.
    PlayerCustom& poor = Screen([](DataController& d) { d.gems = 2; });
    poor.BuyPackage();
    EXPECT_EQ(Played("Sounds/error"), 1u);
    EXPECT_TRUE(Shown(poor.packageButton));
    EXPECT_FALSE(data().playersB[24]);

    PlayerCustom& pc = Screen([](DataController& d) {
        d.gems = 3;
        // One of the eight is owned beforehand. That neither lowers the price, since all three
        // gems go, nor blocks the purchase.
        d.playersB[26] = true;
    });
    Tap(pc.packageButton.get());
    EXPECT_EQ(data().gems, 0);
    // Characters 24 to 31. Ownership is read from the file, so the purchase must have been saved
    // in full.
    for (int n = PlayerCustom::kFirstSquad; n < PlayerCustom::kCharacters; ++n) {
        EXPECT_TRUE(Saved().playersB[static_cast<size_t>(n)]) << n;
        EXPECT_FALSE(PriceOf(pc, n)->activeSelf()) << n;
    }
    EXPECT_FALSE(Shown(pc.packageButton));
    EXPECT_EQ(data().cplayer, 0) << "the package buys, it does not choose";
    // The offer stays away because all eight are owned in the record, not merely because the
    // button was hidden on the first screen.
    EXPECT_FALSE(Shown(Reopen().packageButton));
}

// A level-5 player owning the weapon upgrades of the Uzi and the Clock and the poison
// bullets.
void Armoury(DataController& d) {
    // Level 5 is the lowest that opens all four slots.
    d.level = 5;
    // The value is the upgrade's level, and 0 would mean not owned. Kinds 6, 7 and 8 are start
    // weapons, and a second-weapon kind is its start kind plus 12: 7 and 19 are the Uzi, 8 and 20
    // the AK-17. 6 + 12 is 18, the poison bullets, so the Clock has no such twin. Kind 2 is extra
    // speed.
    for (int k : {6, 7, 8, 18, 19, 20, 2}) d.playerUpgrades[static_cast<size_t>(k)] = 2;
}

// Three rules hold across the slots: at most one start weapon, at most one second weapon, and
// never the same weapon as both. The newest choice wins, and whatever clashes with it leaves its
// slot. Kinds that are not weapons, such as 18 and 2, take no part in this.
TEST_F(PlayerScreenTest, StartAndSecondWeaponsNeverClash) {
    PlayerCustom& pc = Screen(Armoury);
    // SetUpgrade fills the slot last selected, so the two calls belong together and in this order.
    const auto equip = [&](int slot, int kind) {
        pc.UpgradeSelect(slot);
        pc.SetUpgrade(kind);
    };
    equip(0, 19);  // the Uzi as second weapon
    equip(1, 18);  // poison bullets
    equip(2, 7);   // the Uzi as start weapon empties the slot of its second-weapon twin
    // 30 marks an empty slot in upgradesAdd.
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{30, 18, 7, 30}));
    EXPECT_FALSE(data().playerUp[19]);
    EXPECT_EQ(pc.imagesUp[0]->sprite, Upgrade(0));
    EXPECT_FALSE(pc.weaponUp[0]->gameObject->activeSelf());
    EXPECT_EQ(pc.levelUpT[0]->text, "");
    // The kind that was pushed out can be chosen again, while the equipped one is blocked.
    EXPECT_TRUE(pc.upgradeButtons[19]->interactable);
    EXPECT_FALSE(pc.upgradeButtons[7]->interactable);
    EXPECT_TRUE(pc.weaponUp[2]->gameObject->activeSelf());
    EXPECT_EQ(pc.weaponUp[2]->sprite, SM::instance->uzi[0]);

    equip(3, 6);  // the Clock: another start weapon leaves, the poison stays
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{30, 18, 30, 6}));
    EXPECT_TRUE(data().playerUp[18]);
    equip(0, 20);  // the AK-17 as second weapon beside the Clock
    equip(2, 19);  // another second weapon replaces it
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{30, 18, 19, 6}));
    equip(0, 8);  // the AK-17 start weapon replaces the Clock, the Uzi stays second
    // Only the start weapon changes: 6 leaves slot 3 for 8 in slot 0. Kind 19 stays, because a Uzi
    // beside an AK-17 is no clash.
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{8, 18, 19, 30}));

    // A slot emptied by a clash forgets its kind: equipping there later leaves the kind
    // where it went since.
    equip(3, 7);  // the Uzi start weapon clears slot 2 (Uzi second) and slot 0 (AK-17 start)
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{30, 18, 30, 7}));
    equip(1, 19);  // the Uzi second weapon moves to slot 1 and clears the Uzi start
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{30, 19, 30, 30}));
    equip(2, 2);  // into the slot the Uzi second left
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{30, 19, 2, 30}));
    // Slot 2 was the Uzi's before the clash. If it still remembered kind 19, filling it with kind
    // 2 would switch off the Uzi now sitting in slot 1.
    EXPECT_TRUE(data().playerUp[19]);
    EXPECT_FALSE(pc.upgradeButtons[19]->interactable);
    const GameData saved = Saved();
    std::vector<int> equipped;
    // Collected from the file in ascending order, so the result shows which kinds are equipped but
    // not in which slots.
    for (int k = 0; k < Catalogue::kKinds; ++k)
        if (saved.playerUp[static_cast<size_t>(k)]) equipped.push_back(k);
    EXPECT_EQ(equipped, (std::vector<int>{2, 19}));
}

TEST_F(PlayerScreenTest, TheListShowsOwnedKindsAndRefusesTheOthers) {
    PlayerCustom& pc = Screen(Armoury);
    std::vector<int> pages;
    MenuController::instance->openStorePage = [&](int p) { pages.push_back(p); };
    pc.UpgradeSelect(0);
    ASSERT_TRUE(Shown(pc.upgradePanel));
    UiButton* owned = pc.upgradeButtons[19].get();
    UiButton* missing = pc.upgradeButtons[3].get();
    // Picture 11 is the shared icon of the second-weapon kinds; the weapon itself is shown by the
    // separate WeaponImage.
    EXPECT_EQ(owned->gameObject->Find("Icon")->GetComponent<UiImage>()->sprite, Upgrade(11));
    EXPECT_EQ(owned->gameObject->Find("Text/Level")->GetComponent<UiText>()->text, "2");
    EXPECT_TRUE(owned->gameObject->Find("Text/AskButton")->activeSelf());
    EXPECT_TRUE(owned->gameObject->Find("Text/WeaponImage")->activeSelf());
    EXPECT_EQ(missing->gameObject->Find("Icon")->GetComponent<UiImage>()->sprite, Upgrade(0));
    EXPECT_EQ(missing->gameObject->Find("Text/Level")->GetComponent<UiText>()->text, "");
    EXPECT_FALSE(missing->gameObject->Find("Text/AskButton")->activeSelf());
    EXPECT_FALSE(missing->gameObject->Find("Text/WeaponImage")->activeSelf());

    // Twenty tries, so that the random visit to the store both happens and fails to happen at
    // least once; the odds against it are about 1 in 500,000.
    for (int i = 0; i < 20; ++i) pc.SetUpgrade(3);
    EXPECT_FALSE(data().playerUp[3]);
    EXPECT_EQ(Played("Sounds/error"), 20u);
    EXPECT_GT(pages.size(), 0u);
    EXPECT_LT(pages.size(), 20u);
    for (int p : pages) EXPECT_EQ(p, PlayerCustom::kUpgradeStorePage);
    Show(MenuController::instance->storePanel, false);  // the store window lay over the list

    // A tap on an owned kind equips it, tints it and goes back to the slots.
    Tap(owned->gameObject);
    EXPECT_TRUE(data().playerUp[19]);
    EXPECT_FALSE(Shown(pc.upgradePanel));
    EXPECT_FALSE(owned->interactable);
    const Color tint = owned->gameObject->GetComponent<UiImage>()->color;
    // A red of 0.5 with full green is the tint that marks a kind as equipped.
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_FLOAT_EQ(tint.g, 1);
    EXPECT_EQ(pc.levelUpT[0]->text, "2");

    // The info panel of the kind, in the record's language.
    pc.UpgradeSelect(0);
    Tap(owned->gameObject->Find("Text/AskButton"));
    EXPECT_TRUE(Shown(pc.askingPanel));
    EXPECT_EQ(pc.upgradeTitle->text, "Uzi X2 start");
    EXPECT_EQ(pc.askingLevel->text, "Level 2");
    EXPECT_EQ(pc.askingText->text, "Start with the uzi as second weapon at level 2");
    EXPECT_TRUE(pc.askI2->gameObject->activeSelf());
    // The second picture belongs to kinds with a weapon; for the poison bullets it has to be
    // switched off again.
    pc.AskUpgrade(18);
    EXPECT_FALSE(pc.askI2->gameObject->activeSelf());
    pc.CloseAskingPanel();

    // Removing empties the slot and frees the kind.
    pc.RemoveUpgrade();
    // RemoveUpgrade works on the slot last selected, still slot 0: looking at other kinds in the
    // info panel does not change it.
    EXPECT_FALSE(Saved().playerUp[19]);
    EXPECT_EQ(pc.imagesUp[0]->sprite, Upgrade(0));
    EXPECT_TRUE(owned->interactable);
}

TEST_F(PlayerScreenTest, MoreEquippedKindsThanSlotsComeOffAtTheStart) {
    Log::Clear();
    PlayerCustom& pc = Screen([](DataController& d) {
        // Five equipped kinds for four slots. They are laid out in ascending order, so 17 finds no
        // place; it is taken off, saved that way and logged.
        d.level = 5;
        for (int k : {0, 1, 5, 16, 17}) {
            d.playerUpgrades[static_cast<size_t>(k)] = 1;
            d.playerUp[static_cast<size_t>(k)] = true;
        }
    });
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{0, 1, 5, 16}));
    EXPECT_FALSE(Saved().playerUp[17]);
    EXPECT_TRUE(Log::Contains("Fallo en 17"));
    EXPECT_EQ(pc.levelUpT[1]->text, "") << "the triple jump has no level";
    EXPECT_EQ(pc.levelUpT[0]->text, "1");

    // Equipping into a full set of slots swaps the slot's kind.
    pc.UpgradeSelect(3);
    pc.SetUpgrade(17);
    // Slot 3 held 16, so 16 goes and the number of equipped kinds stays at four.
    EXPECT_EQ(pc.upgradesAdd, (std::array<int, 4>{0, 1, 5, 17}));
    EXPECT_FALSE(data().playerUp[16]);
    int equipped = 0;
    for (bool on : Saved().playerUp) equipped += on ? 1 : 0;
    EXPECT_EQ(equipped, 4);
}

TEST_F(PlayerScreenTest, AbilitiesOpenWithTheirLevels) {
    // The level at which each ability opens, by its index: one at level 2, then two more at each
    // of the levels 3, 4 and 5.
    const std::array<int, 7> needs{2, 3, 3, 4, 4, 5, 5};
    for (int level = 2; level <= 5; ++level) {
        PlayerCustom& pc = Screen([&](DataController& d) {
            d.level = level;
            d.cAbility = PlayerCustom::kNoAbility;
        });
        pc.SetAbilityPanel();
        ASSERT_TRUE(Shown(pc.anilityPanel));
        // The list of marks has one entry more than there are abilities; the last stands for
        // "none".
        EXPECT_TRUE(Shown(pc.abilityChosen[PlayerCustom::kAbilities])) << "none, marked";
        for (int a = 0; a < PlayerCustom::kAbilities; ++a) {
            const bool open = level >= needs[static_cast<size_t>(a)];
            EXPECT_EQ(Shown(pc.abilityLocks[static_cast<size_t>(a)]), !open) << level << "/" << a;
            // Kept to show that a refused choice leaves the earlier one in place.
            const int before = data().cAbility;
            pc.SetAbility(a);
            if (open) {
                EXPECT_EQ(data().cAbility, a);
                EXPECT_EQ(Saved().cAbility, a);
                EXPECT_EQ(pc.abiltyI->sprite, pc.abilitySprite[static_cast<size_t>(a)]);
                EXPECT_FALSE(Shown(pc.anilityPanel));
                // A successful choice closes the list, so it is opened again to check that exactly
                // one mark is lit.
                pc.SetAbilityPanel();
                for (int k = 0; k <= PlayerCustom::kAbilities; ++k)
                    EXPECT_EQ(Shown(pc.abilityChosen[static_cast<size_t>(k)]), k == a);
            } else {
                EXPECT_EQ(data().cAbility, before);
                EXPECT_EQ(Message(),
                          "Unlock at level " + std::to_string(needs[static_cast<size_t>(a)]));
                // The next ability may be refused too, and its message would be dropped during the
                // lockout.
                NextMessage();
            }
        }
        // And back to none.
        pc.SetAbility(PlayerCustom::kNoAbility);
        EXPECT_EQ(Saved().cAbility, PlayerCustom::kNoAbility);
        EXPECT_EQ(pc.abiltyI->sprite, pc.abilitySprite[Catalogue::kNoAbilityIcon]);
    }
}

TEST_F(PlayerScreenTest, BadgesCountTheNewThingsUntilTheyAreSeen) {
    PlayerCustom& pc = Screen([](DataController& d) {
        d.level = 3;
        // Three alerts on this screen: one for slot 1 and one each for abilities 1 and 2.
        d.playerAlert[LevelUpRewards::kUpgradeSlotAlert + 1] = true;
        d.playerAlert[LevelUpRewards::kAbilityAlert + 1] = true;
        d.playerAlert[LevelUpRewards::kAbilityAlert + 2] = true;
    });
    MenuController& m = *MenuController::instance;
    // Gives "-" for a hidden badge, which keeps "hidden" apart from "shows 0".
    const auto count = [](const Weak<GameObject>& badge) {
        return Shown(badge) ? badge->GetComponentInChildren<UiText>()->text : std::string("-");
    };
    EXPECT_EQ(count(m.unlockAlerts[0]), "3");
    // The screen's badges run in one list: 0 to 3 for the slots, 4 for the ability button with its
    // total, 5 to 11 for the seven abilities, and 12 for character 22.
    EXPECT_TRUE(Shown(pc.unlockAlerts[1]));
    EXPECT_FALSE(Shown(pc.unlockAlerts[0]));
    EXPECT_EQ(count(pc.unlockAlerts[4]), "2");
    // The ability list's own badges (the list is closed: their own switches).
    EXPECT_TRUE(Active(pc.unlockAlerts[5 + 1]));
    EXPECT_FALSE(Active(pc.unlockAlerts[5 + 0]));

    pc.UpgradeSelect(1);
    // Opening a slot counts as having seen it, whereas an ability's alert goes out when that
    // ability is chosen. The menu's own badge follows both.
    EXPECT_FALSE(Shown(pc.unlockAlerts[1]));
    EXPECT_EQ(count(m.unlockAlerts[0]), "2");
    pc.SetAbility(2);
    EXPECT_EQ(count(pc.unlockAlerts[4]), "1");
    EXPECT_FALSE(Active(pc.unlockAlerts[5 + 2]));
    pc.SetAbility(1);
    EXPECT_EQ(count(pc.unlockAlerts[4]), "-");
    EXPECT_EQ(count(m.unlockAlerts[0]), "-");
    for (bool on : Saved().playerAlert) EXPECT_FALSE(on);
}

TEST_F(PlayerScreenTest, EveryChoiceIsSavedAndAFreshMenuShowsIt) {
    PlayerCustom& pc = Screen([](DataController& d) {
        Armoury(d);
        d.coins = 200;
    });
    pc.ChangePlayer(12);
    pc.UpgradeSelect(1);
    pc.SetUpgrade(7);
    pc.UpgradeSelect(3);
    pc.SetUpgrade(20);
    pc.SetAbility(4);
    // Watches the first screen without keeping it alive, so the check below can prove that Reopen
    // really built another.
    const Weak<PlayerCustom> first(&pc);

    PlayerCustom& again = Reopen();
    EXPECT_FALSE(first) << "a screen built anew";
    EXPECT_EQ(data().cplayer, 12);
    // Character 12 costs 175 of the 200 coins.
    EXPECT_EQ(data().coins, 25);
    EXPECT_EQ(again.playerName->text, "Cowboy");
    EXPECT_FALSE(again.playerButtons[12]->interactable);
    EXPECT_FALSE(PriceOf(again, 12)->activeSelf());
    // Laid out again from the record: ascending kinds in the first slots.
    EXPECT_EQ(again.upgradesAdd, (std::array<int, 4>{7, 20, 30, 30}));
    // The upgrades were put into slots 1 and 3 but return in 0 and 1: the record stores which
    // kinds are equipped, not where.
    EXPECT_EQ(again.imagesUp[0]->sprite, Upgrade(7));
    EXPECT_EQ(again.weaponUp[1]->sprite, SM::instance->ak17[0]);
    EXPECT_FALSE(again.upgradeButtons[20]->interactable);
    EXPECT_EQ(again.abiltyI->sprite, again.abilitySprite[4]);
    EXPECT_EQ(MenuController::instance->player->parts[0]->sprite, SM::instance->players[12][0]);
}

TEST_F(PlayerScreenTest, TheNextBattleTakesTheCharacterUpgradesAndAbility) {
    PlayerCustom& pc = Screen([](DataController& d) {
        Armoury(d);
        d.playerUpgrades[0] = 2;  // plus life at level 2: two hearts a level
        // Exactly the price of character 12, which is chosen below.
        d.coins = 175;
    });
    pc.ChangePlayer(12);
    pc.UpgradeSelect(0);
    pc.SetUpgrade(0);
    pc.UpgradeSelect(1);
    pc.SetUpgrade(7);
    pc.UpgradeSelect(2);
    pc.SetUpgrade(20);
    pc.SetAbility(3);
    pc.Close();
    MenuController::instance->LoadGame(0);
    // Passes the 0.45 s between the map button and the scene change.
    Seconds(0.5);
    ASSERT_EQ(scene().name(), "Prueba");
    // The battle needs its first frames before the values below can be read.
    Frames(2);
    GameController& gc = *GameController::instance;
    // Six hearts to start with, and two for each of the upgrade's two levels: 6 + 4 = 10.
    EXPECT_EQ(gc.startLife, 6 + 2 * 2);
    EXPECT_EQ(gc.gunType, 1) << "the Uzi starts";
    // The gun levels come from the levels of the equipped kinds, 2 for both 7 and 20 in Armoury's
    // record.
    EXPECT_EQ(gc.gunlevel1, 2);
    EXPECT_EQ(gc.gunlevel2, 2) << "the AK-17 as second weapon";
    EXPECT_EQ(SM::instance->currenPlayer, SM::instance->players[12]);
    EXPECT_EQ(data().cAbility, 3) << "read by the ability button when the battle has one";
}

TEST_F(PlayerScreenTest, EveryVisibleButtonTakesATouchAtItsCentre) {
    PlayerCustom& pc = Screen([](DataController& d) {
        Armoury(d);
        d.playerUp[7] = true;
    });
    // The screen (the character list scrolled to each of its 32 buttons), then each panel
    // over it.
    EXPECT_GE(ExpectAllReachable(pc.screen.get(), &pc), 32 + 4 + 5);
    pc.UpgradeSelect(0);
    // A lower bound: the 28 kinds and two more buttons are certain, and owned kinds add an ask
    // button each.
    EXPECT_GE(ExpectAllReachable(pc.upgradePanel.get()), 28 + 2);
    pc.AskUpgrade(7);
    // Exactly one, the button that closes the panel.
    EXPECT_EQ(ExpectAllReachable(pc.askingPanel.get()), 1);
    // What a panel covers, nobody presses.
    EXPECT_NE(Reached(pc.upgradeButtons[7]->gameObject), pc.upgradeButtons[7].get());
    pc.CloseUpgradePanel();
    pc.SetAbilityPanel();
    // Seven abilities and "none" make eight, and the button that closes the list is the ninth.
    EXPECT_EQ(ExpectAllReachable(pc.anilityPanel.get()), 8 + 1);
    EXPECT_NE(Reached(pc.playerButtons[0]->gameObject), pc.playerButtons[0].get());
}

TEST_F(PlayerScreenTest, PlayedWithTheMouseAlone) {
    PlayerCustom& pc = Screen([](DataController& d) {
        Armoury(d);
        // Exactly the price of character 9.
        d.coins = 150;
    });
    // Down the list to the Agent, buy and choose it.
    GameObject* window = pc.screen->Find("Window");
    // Scrolls with the screen's own button, since Tap does not scroll by itself and character 9
    // has to be in view.
    Tap(window->Find("Down"));
    Tap(pc.playerButtons[9]);
    EXPECT_EQ(data().cplayer, 9);
    EXPECT_EQ(data().coins, 0);
    // A slot, an upgrade from the list, its info and back.
    Tap(pc.imagesUp[0]->gameObject->parent());
    ASSERT_TRUE(Shown(pc.upgradePanel));
    // The ask button lies inside the kind's own button. The touch must go to the inner one,
    // otherwise the kind would be equipped instead of explained.
    Tap(pc.upgradeButtons[8]->gameObject->Find("Text/AskButton"));
    EXPECT_EQ(pc.upgradeTitle->text, "AK-17 start");
    Tap(pc.askingPanel->Find("Window/Close"));
    Tap(pc.upgradeButtons[8]);
    EXPECT_TRUE(data().playerUp[8]);
    // The ability list and the bomber.
    Tap(pc.abiltyI->gameObject->parent());
    ASSERT_TRUE(Shown(pc.anilityPanel));
    Tap(pc.anilityPanel->Find("Window/Ability0"));
    // Ability 0 is the first button of the list and the one that needs the lowest level.
    EXPECT_EQ(data().cAbility, 0);
    // Remove the upgrade again and leave.
    Tap(pc.imagesUp[0]->gameObject->parent());
    Tap(pc.upgradePanel->Find("Window/Remove"));
    EXPECT_FALSE(data().playerUp[8]);
    Tap(pc.upgradePanel->Find("Window/Close"));
    Tap(window->Find("Close"));
    EXPECT_FALSE(Shown(pc.screen));
    EXPECT_TRUE(Active(MenuController::instance->screenButtons[0]));
}

TEST_F(PlayerScreenTest, PlayedWithTheKeyboardAlone) {
    MenuController& m = Open([](DataController& d) {
        d.tutC = d.tutC2 = true;
        Armoury(d);
        d.coins = 100;
    });
    // Press and release take a frame each, so that a repeated key counts as a new press.
    const auto key = [&](Key k) {
        Input::Press(k);
        Frames(1);
        Input::Release(k);
        Frames(1);
    };
    // Tab goes round the buttons on screen until `b` is the one Enter presses.
    const auto tabTo = [&](UiButton* b) {
        // The limit of 80 lies above the number of buttons on any of these panels, so a button
        // that Tab cannot reach ends in a failed check rather than an endless loop.
        for (int i = 0; i < 80 && UiKeyboard::Target() != b; ++i) key(Key::Tab);
        ASSERT_EQ(UiKeyboard::Target(), b) << b->gameObject->name;
    };
    tabTo(m.screenButtons[0]->GetComponent<UiButton>());
    key(Key::Enter);
    PlayerCustom& pc = *PlayerCustom::instance;
    ASSERT_TRUE(Shown(pc.screen));
    tabTo(pc.playerButtons[3].get());
    key(Key::Enter);
    EXPECT_EQ(data().cplayer, 3);
    EXPECT_EQ(data().coins, 0);
    tabTo(pc.imagesUp[0]->gameObject->parent()->GetComponent<UiButton>());
    key(Key::Enter);
    ASSERT_TRUE(Shown(pc.upgradePanel));
    tabTo(pc.upgradeButtons[7].get());
    key(Key::Enter);
    EXPECT_TRUE(data().playerUp[7]);
    // Equipping closes the list, which puts the screen's own buttons back within reach of Tab.
    EXPECT_FALSE(Shown(pc.upgradePanel));
    tabTo(pc.abiltyI->gameObject->parent()->GetComponent<UiButton>());
    key(Key::Enter);
    ASSERT_TRUE(Shown(pc.anilityPanel));
    tabTo(pc.anilityPanel->Find("Window/Ability0")->GetComponent<UiButton>());
    key(Key::Enter);
    EXPECT_EQ(data().cAbility, 0);
    key(Key::Escape);
    EXPECT_FALSE(Shown(pc.screen));
    EXPECT_EQ(Saved().cplayer, 3);
}

TEST_F(PlayerScreenTest, EscapeClosesTheTopmostPanel) {
    PlayerCustom& pc = Screen(Armoury);
    pc.UpgradeSelect(0);
    pc.AskUpgrade(6);
    // The key is released before the next call, so each call is one press and closes one layer:
    // the info panel, then the list, then the screen.
    const auto escape = [&] {
        Input::Press(Key::Escape);
        Frames(1);
        Input::Release(Key::Escape);
        Frames(1);
    };
    escape();
    EXPECT_FALSE(Shown(pc.askingPanel));
    EXPECT_TRUE(Shown(pc.upgradePanel));
    escape();
    EXPECT_FALSE(Shown(pc.upgradePanel));
    EXPECT_TRUE(Shown(pc.screen));
    escape();
    EXPECT_FALSE(Shown(pc.screen));
}

TEST_F(PlayerScreenTest, TheScreenSpeaksSpanish) {
    PlayerCustom& pc = Screen([](DataController& d) {
        Armoury(d);
        // Overrides Armoury's level 5, so that slot 3 is still locked and can give the Spanish
        // refusal at the end.
        d.level = 4;
        d.idiom = 1;
    });
    EXPECT_EQ(pc.titleT->text, "Jugador");
    EXPECT_EQ(pc.upgradeT->text, "Mejoras");
    EXPECT_EQ(pc.abilT->text, "Habilidades");
    EXPECT_EQ(pc.quitarT->text, "Quitar\nActual");
    EXPECT_EQ(pc.packageText->text, "Todo");
    EXPECT_EQ(MenuController::instance->buttonsText[0]->text, "Jugador");
    pc.SetAbilityPanel();
    EXPECT_EQ(pc.abilityT[0]->text, "Bombardero");
    EXPECT_EQ(pc.abilityT[6]->text, "Onda de choque");
    pc.UpgradeSelect(0);
    pc.AskUpgrade(6);
    EXPECT_EQ(pc.upgradeTitle->text, "Nivel Clock");
    EXPECT_EQ(pc.askingLevel->text, "Nivel 2");
    // The Clock's text names one level more than the upgrade has: upgrade level 2 reads "nivel 3".
    EXPECT_EQ(pc.askingText->text, "Empezar con la clock a nivel 3");
    NextMessage();
    pc.UpgradeSelect(3);
    EXPECT_EQ(Message(), "Desbloqueo a nivel 5");
}

// The catalogue's texts: composed numbers, the triple jump without a level, the chest's
// singular heart.
TEST(PlayerUpgradeCatalogue, TextsPicturesAndWeapons) {
    struct Case {
        int kind, level, idiom;
        const char* title;
        const char* description;
        const char* levelLine;
    };
    // The numbers in the texts follow different rules per kind: the Clock at level 1 reads "level
    // 2", while the Bazooka at level 4 reads "nivel 4". Kinds 28 and -1 lie just outside the range
    // 0 to 27 and give empty texts instead of failing.
    const Case cases[] = {
        {0, 3, 0, "Plus life", "Get an extra 3 hearts", "Level 3"},
        {0, 1, 1, "Mas Vida", "Tener 1 corazones extra", "Nivel 1"},
        {1, 1, 0, "Triple Jump", "Do triple jumps", ""},
        {2, 2, 1, "Mas Velocidad", "Se %100 mas rapido", "Nivel 2"},
        {3, 2, 0, "Plus damage", "Do 80% more damage in general", "Level 2"},
        {5, 2, 0, "Recovering life",
         "Get 30% chances of recovering a heart in each wave (Depends on your max hearts)",
         "Level 2"},
        {6, 1, 0, "Clock level", "Start with the clock at level 2", "Level 1"},
        {13, 4, 1, "Empezar Bazooka", "Empezar con el Bazooka a nivel 4", "Nivel 4"},
        {17, 3, 0, "Fire Bullet", "Get 30% chances of shooting fire bullets with any weapon",
         "Level 3"},
        {25, 2, 1, "Empezar X2 Bazooka", "Empezar con la Bazooka como segunda arma a nivel 2",
         "Nivel 2"},
        {28, 1, 0, "", "", ""},
        {-1, 1, 1, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Catalogue::Title(c.kind, c.idiom), c.title) << c.kind;
        EXPECT_EQ(Catalogue::Description(c.kind, c.level, c.idiom), c.description) << c.kind;
        EXPECT_EQ(Catalogue::LevelLine(c.kind, c.level, c.idiom), c.levelLine) << c.kind;
    }
    // Differs from Description only in the Spanish singular: one heart is "corazon" here and
    // "corazones" in the table above. The English text stays "hearts" for one.
    EXPECT_EQ(Catalogue::ChestDescription(0, 1, 1), "Tener 1 corazon extra");
    EXPECT_EQ(Catalogue::ChestDescription(0, 2, 1), "Tener 2 corazones extra");
    EXPECT_EQ(Catalogue::ChestDescription(0, 1, 0), "Get an extra 1 hearts");

    // The pairs test the ends of each range. Kinds 0 to 5 have icons of their own, 6 to 15 share
    // icon 7 and 19 to 27 share 11, while an unknown kind such as 40 falls back to picture 0.
    const std::vector<std::pair<int, int>> icons{{0, 1},   {5, 6},   {6, 7},   {15, 7}, {16, 8},
                                                 {18, 10}, {19, 11}, {27, 11}, {40, 0}};
    for (const auto& [kind, icon] : icons) EXPECT_EQ(Catalogue::Icon(kind), icon) << kind;
    // A start kind's weapon is the kind less 6, a second-weapon kind's is the kind less 18: 15 and
    // 27 both give weapon 9. Kinds without a weapon give -1.
    const std::vector<std::pair<int, int>> weapons{{5, -1},  {6, 0},  {7, 1}, {15, 9},
                                                   {18, -1}, {19, 1}, {27, 9}};
    for (const auto& [kind, w] : weapons) EXPECT_EQ(Catalogue::Weapon(kind), w) << kind;
    // GunSize takes the weapon number, not the kind. The last weapon is 9, so 10 is out of range
    // and has no width.
    EXPECT_FLOAT_EQ(Catalogue::GunSize(6).x, 180);
    EXPECT_FLOAT_EQ(Catalogue::GunSize(3).y, 26);
    EXPECT_FLOAT_EQ(Catalogue::GunSize(10).x, 0);
}

}  // namespace
}  // namespace grim
