// The chest screen: its draw against the published tables and the odds panel, the taps and
// the skip, the tutorial chests, the reward draws' rules, duplicates, the equip step, and
// Done as the only way the record is saved.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "menu/chest_controller.hpp"
#include "menu/chest_tables.hpp"
#include "menu/chest_texts.hpp"
#include "menu/menu_fixture.hpp"
#include "platform/core/random.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim::test {
namespace {

using T = ChestTables;

// Drives the chest screen on a prepared record. Tests either play it through taps and timers or
// call single draw methods directly, and compare the live record, data(), with the stored one,
// Saved().
class ChestTest : public MenuTest {
  protected:
    // The chest screen on a record changed by `edit` (kind `cChest`), after its first frame.
    ChestController& Chest(const std::function<void(DataController&)>& edit = {}) {
        // The defaults suit most tests: one chest of each kind, and enough experience for the skip
        // button. The edit runs last so that a test can override any of them.
        Record([&](DataController& d) {
            d.level = 4;
            d.xp = 1200;
            d.sound = true;
            d.chest = {1, 1, 1};
            if (edit) edit(d);
        });
        // Taken before the scene loads, so it holds the stored record as it was before the chest
        // changed anything.
        before_ = Saved();
        // Loading replaces the scene, and the reference returned below belongs to the new one.
        // Finish with one controller before calling Chest again.
        engine().LoadSceneNow("Chest");
        Frames(1);
        return *ChestController::instance;
    }
    // Taps until the chest opens, then waits for the reveal.
    void OpenByTaps(ChestController& cc) {
        while (cc.ran > 0) cc.Tap();
        // The loop uses up the taps that pay coins, counted down in ran; this extra one opens the
        // chest.
        cc.Tap();
        Seconds(0.3);
    }
    // True only if the object exists and all its parents are active too, so a button in a hidden
    // panel counts as off.
    static bool On(const GameObject* o) { return o && o->activeInHierarchy(); }
    static bool On(const Weak<GameObject>& o) { return On(o.get()); }
    int FlyingCoins() {
        int n = 0;
        // Destroyed objects can still be in the scene's list, hence the second condition.
        for (const auto& o : scene().objects()) n += o->name == "FlyingCoin" && !o->destroyed() ? 1 : 0;
        return n;
    }
    GameData before_;
};

// The chances per chest kind as the game publishes them, in percent (tiers, then families
// over all tiers, before duplicates).
struct Published {
    int kind;
    std::array<double, 3> tiers;
    std::map<int, double> families;
};
// The percentages are written out here rather than computed from ChestTables, so a changed weight
// there makes the test fail. The tiers of each kind add up to 100, and so do the families, apart
// from rounding.
const std::array<Published, 3> kPublished{{
    {T::kNormal, {75, 23, 2},
     {{T::kCoins, 47.73}, {T::kCammo0, 31.87}, {T::kCammo1, 11.5}, {T::kPlayerUpgrade, 3.03},
      {T::kTotemUpgrade, 3.03}, {T::kCharacter, 2.48}, {T::kGunAttachment, 0.18}, {T::kTowerAttachment, 0.18}}},
    {T::kRare, {15, 45, 40},
     {{T::kTotemUpgrade, 26.19}, {T::kPlayerUpgrade, 22.98}, {T::kCoins, 10.03}, {T::kCharacter, 9.76},
      {T::kGunAttachment, 9.76}, {T::kCammo2, 7.31}, {T::kTowerAttachment, 6.55}, {T::kCammo1, 4.09},
      {T::kCammo3, 3.33}}},
    {T::kEpic, {10, 30, 60},
     {{T::kPlayerUpgrade, 36.43}, {T::kTotemUpgrade, 30.43}, {T::kCharacter, 10.29}, {T::kCoins, 8.83},
      {T::kCammo3, 5.45}, {T::kGunAttachment, 4.29}, {T::kTowerAttachment, 4.29}}},
}};

// Over 20 000 seeded openings per kind the share of each tier and family lies within five
// standard errors of the published chance; the odds panel shows the published figures to two
// decimals, and no family outside the published list ever comes.
TEST_F(ChestTest, DrawsMatchThePublishedChancesAndTheOddsPanel) {
    constexpr int kOpenings = 20000;
    for (const Published& pub : kPublished) {
        SCOPED_TRACE(testing::Message() << "chest kind " << pub.kind);
        ChestController& cc = Chest([&](DataController& d) { d.cChest = pub.kind; });
        std::array<int, T::kTiers> tiers{};
        std::array<int, T::kFamilies> families{};
        for (int i = 0; i < kOpenings; ++i) {
            // Opens directly, without taps. Each opening schedules its timed reveal, which is
            // cancelled at once so that thousands of them do not pile up on one controller.
            cc.OpenChest();
            cc.CancelInvoke();
            ++tiers[static_cast<size_t>(cc.tier)];
            ++families[static_cast<size_t>(cc.family)];
        }
        const auto within = [&](int seen, double percent, const std::string& what) {
            const double p = percent / 100;
            // The standard error of a share is sqrt(p(1 - p) / n). For 75 % that is about 0.0031,
            // so 73.5 to 76.5 % passes; for 0.18 % the range is roughly 0.03 to 0.33 %.
            const double tolerance = 5 * std::sqrt(p * (1 - p) / kOpenings);
            EXPECT_NEAR(static_cast<double>(seen) / kOpenings, p, tolerance) << what;
        };
        for (int t = 0; t < T::kTiers; ++t) {
            within(tiers[static_cast<size_t>(t)], pub.tiers[static_cast<size_t>(t)], "tier " + std::to_string(t));
            EXPECT_EQ(cc.tierOdds[static_cast<size_t>(t)]->text,
                      ChestTexts::Percent(pub.tiers[static_cast<size_t>(t)] / 100));
        }
        for (int f = 0; f < T::kFamilies; ++f) {
            const auto it = pub.families.find(f);
            if (it == pub.families.end()) {
                // A family that is not published for this kind gets no tolerance: one single draw
                // fails the test.
                EXPECT_EQ(families[static_cast<size_t>(f)], 0) << "family " << f;
                continue;
            }
            within(families[static_cast<size_t>(f)], it->second, "family " + std::to_string(f));
        }
        // The panel lists the published families, most likely first, with their figures.
        size_t rows = 0;
        // Above any percentage, so the first row always passes the order check.
        double last = 101;
        for (size_t row = 0; row < cc.familyOdds.size(); ++row) {
            // The panel has a fixed set of rows and switches off those it does not need.
            if (!cc.familyOdds[row]->gameObject->activeSelf()) continue;
            ++rows;
            // A row shows only a name, so the family is found by comparing texts. If none matches,
            // -1 remains and the assertion below stops the test.
            int family = -1;
            for (int f = 0; f < T::kFamilies; ++f)
                if (ChestTexts::FamilyName(f, pub.kind, 0) == cc.familyNames[row]->text) family = f;
            ASSERT_TRUE(pub.families.count(family)) << cc.familyNames[row]->text;
            const double percent = pub.families.at(family);
            EXPECT_EQ(cc.familyOdds[row]->text, ChestTexts::Percent(percent / 100));
            // Equal neighbours are allowed, as two families can share a chance, such as 3.03 % in
            // the normal chest.
            EXPECT_LE(percent, last);
            last = percent;
        }
        // The loop checks only rows that are shown; the count catches a published family without a
        // row.
        EXPECT_EQ(rows, pub.families.size());
    }
}

TEST_F(ChestTest, TapsPayACoinEachAndTheNextTapOpens) {
    ChestController& cc = Chest([](DataController& d) { d.coins = 10; });
    // Fixes the number of paying taps so that the coins can be predicted.
    cc.ran = 3;
    for (int i = 0; i < 3; ++i) cc.Tap();
    EXPECT_EQ(data().coins, 13);
    EXPECT_EQ(FlyingCoins(), 3);
    // After the last coin the tap hint is gone, but the button has to stay usable for the opening
    // tap.
    EXPECT_FALSE(On(cc.clickG));
    EXPECT_TRUE(cc.bc->interactable);
    cc.Tap();
    EXPECT_EQ(data().coins, 13) << "the opening tap pays nothing";
    EXPECT_FALSE(cc.bc->interactable);
    EXPECT_FALSE(On(cc.skipB));
    Seconds(0.3);
    EXPECT_TRUE(On(cc.giftP));
    // The family is -1 until something has been drawn.
    EXPECT_GE(cc.family, 0);
    // Three sounds for four taps: the opening tap does not play the click.
    EXPECT_EQ(Played("Sounds/clickaud"), 3u);
    // Further taps do nothing.
    const int coins = data().coins;
    cc.Tap();
    EXPECT_EQ(data().coins, coins);
}

TEST_F(ChestTest, SkipAfterOneTapPaysTheRestAtOnce) {
    ChestController& cc = Chest([](DataController& d) { d.coins = 10; });
    ASSERT_TRUE(On(cc.skipB));
    cc.ran = 3;
    cc.Tap();
    cc.Skip();
    // The tap pays 1 and the skip the 2 that were left, which makes 10 + 3. The skip shows a
    // single coin however many it pays.
    EXPECT_EQ(data().coins, 13);
    EXPECT_EQ(FlyingCoins(), 2) << "one for the tap, one of the skip";
    EXPECT_TRUE(cc.skip);
    EXPECT_FALSE(On(cc.skipB));
    EXPECT_FALSE(cc.bc->interactable);
    Seconds(1.2);
    EXPECT_TRUE(On(cc.giftP));
    // The draw is random here, and a duplicate shows Done later, after its coins have been paid.
    if (!cc.dupli) {
        EXPECT_TRUE(On(cc.doneB)) << "1.1 s after a skip";
    }
}

TEST_F(ChestTest, SkipNeedsExperience) {
    // Checks both sides of the limit: 124 is too little, 125 is enough.
    EXPECT_FALSE(On(Chest([](DataController& d) { d.xp = 124; }).skipB));
    EXPECT_TRUE(On(Chest([](DataController& d) { d.xp = 125; }).skipB));
}

TEST_F(ChestTest, TheTwoTutorialChests) {
    ChestController& cc = Chest([](DataController& d) {
        d.cChest = 1;
        d.coins = 0;
        d.tutC = d.tutC2 = true;
    });
    // Four taps pay 4 coins, and the first tutorial chest adds a fixed 30 without drawing.
    cc.ran = 4;
    OpenByTaps(cc);
    EXPECT_EQ(data().coins, 4 + 30);
    EXPECT_EQ(cc.plusCoins->text, "+30");
    EXPECT_TRUE(data().tut1);
    EXPECT_FALSE(data().tutC);
    EXPECT_EQ(cc.family, -1) << "no draw";
    Seconds(2.2);
    cc.Done();
    Frames(2);
    EXPECT_TRUE(Active(MenuController::instance->tutPanel)) << "the first follow-up tutorial";
    EXPECT_EQ(Saved().chest[1], 0);

    // The edit does not set tutC2: it is still true from the first part, so this opening gets the
    // second tutorial, which grants the first player upgrade.
    ChestController& second = Chest([](DataController& d) { d.chest = {1, 0, 0}; });
    EXPECT_TRUE(data().tutC2);
    OpenByTaps(second);
    EXPECT_EQ(data().playerUpgrades[0], 1);
    EXPECT_TRUE(data().tut2);
    EXPECT_FALSE(data().tutC2);
    EXPECT_EQ(second.title->text, "Plus life");
    EXPECT_EQ(second.levelI->text, "Level 1");
    EXPECT_EQ(second.family, -1);
    Seconds(2.2);
    second.Done();
    Frames(2);
    EXPECT_TRUE(Active(MenuController::instance->tutPanel2));
    EXPECT_FALSE(Saved().tut2) << "shown once";
}

// A record holding the first upgrade at a higher level keeps it.
TEST_F(ChestTest, TheUpgradeTutorialNeverLowersALevel) {
    // The tutorial would grant level 1, which must not overwrite the 3 already there.
    ChestController& cc = Chest([](DataController& d) {
        d.tutC2 = true;
        d.playerUpgrades[0] = 3;
    });
    OpenByTaps(cc);
    EXPECT_EQ(data().playerUpgrades[0], 3);
}

TEST_F(ChestTest, AnUnownedGoldCharacterIsNeverDrawnFromAnEpicChest) {
    ChestController& cc = Chest([](DataController& d) { d.cChest = 2; });
    std::set<int> granted;
    for (int i = 0; i < 2000; ++i) {
        // Emptied before every draw, so each grant is new and the one flag set afterwards shows
        // which character came.
        data().playersB.fill(false);
        cc.GetPlayer();
        cc.CancelInvoke();
        EXPECT_FALSE(cc.dupli);
        EXPECT_NE(cc.title->text, "Gold");
        for (int n = 0; n < 50; ++n)
            if (data().playersB[static_cast<size_t>(n)]) granted.insert(n);
    }
    // Over 2000 draws all eight other characters turn up. Gold, number 22, stays out while it is
    // not owned.
    EXPECT_EQ(granted, (std::set<int>{14, 15, 16, 17, 18, 19, 20, 21}));
    // Owned, it is drawn and is a duplicate.
    bool gold = false;
    for (int i = 0; i < 500 && !gold; ++i) {
        data().playersB.fill(false);
        data().playersB[22] = true;
        // Cleared by hand so that a mark seen below comes from this draw and not from an earlier
        // one.
        cc.dupli = false;
        cc.GetPlayer();
        cc.CancelInvoke();
        gold = cc.title->text == "Gold";
        if (gold) {
            EXPECT_TRUE(cc.dupli);
        }
    }
    EXPECT_TRUE(gold);
}

// Rare chest, player upgrade kind 3 drawn at level 2: a raise from level 1, a duplicate at
// level 2 that becomes 50, 90 or 150 coins.
TEST_F(ChestTest, APlayerUpgradeRaisesALevelOrTurnsIntoCoins) {
    for (int owned : {1, 2}) {
        SCOPED_TRACE(owned);
        ChestController& cc = Chest([&](DataController& d) {
            d.cChest = 1;
            d.playerUpgrades[3] = owned;
        });
        bool drawn = false;
        // Tries seeds until the wanted upgrade and level come up. The levels, the duplicate mark
        // and the equip type are reset each time, so a rejected draw cannot influence the next.
        for (uint64_t seed = 1; seed < 5000 && !drawn; ++seed) {
            Random::Seed(seed);
            data().playerUpgrades.fill(0);
            data().playerUpgrades[3] = owned;
            cc.dupli = false;
            cc.etype = -1;
            cc.GetPlayerUp();
            drawn = cc.title->text == "Plus damage" && cc.levelI->text == "Level 2";
            // Only rejected draws lose their timers. The accepted one needs them, since the
            // exchange into coins below runs on them.
            if (!drawn) cc.CancelInvoke();
        }
        ASSERT_TRUE(drawn);
        EXPECT_EQ(cc.description->text, "Do 80% more damage in general");
        const int coins = data().coins;
        if (owned == 1) {
            EXPECT_FALSE(cc.dupli);
            EXPECT_EQ(data().playerUpgrades[3], 2);
            // Type 1 is the number SetEquip takes for player upgrades.
            EXPECT_EQ(cc.etype, 1) << "offered to equip at player level 4";
            continue;
        }
        EXPECT_TRUE(cc.dupli);
        EXPECT_EQ(data().playerUpgrades[3], 2);
        EXPECT_EQ(cc.etype, -1) << "a duplicate is never offered";
        EXPECT_TRUE(Log::Contains("Duplicated"));
        // A duplicate goes in two steps: by 3.1 s the item's picture and title are gone, and by
        // 3.6 s the coins are paid and Done is shown.
        Seconds(3.1);
        EXPECT_FALSE(On(cc.upgradeI->gameObject));
        EXPECT_EQ(cc.title->text, "");
        Seconds(0.5);
        const int paid = data().coins - coins;
        EXPECT_TRUE(paid == 50 || paid == 90 || paid == 150) << paid;
        EXPECT_EQ(cc.plusCoins->text, "+" + std::to_string(paid));
        EXPECT_TRUE(On(cc.doneB));
    }
}

TEST_F(ChestTest, CamouflagesGoToTheFirstFiveWeaponsUpToLevelTwo) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        ChestController& cc = Chest([&](DataController& d) { d.level = level; });
        std::set<int> weapons, cammos;
        for (int i = 0; i < 600; ++i) {
            // With all flags cleared, whatever is set after the draw was granted by it.
            for (auto& row : data().cammosB) row.fill(false);
            cc.GetCammos(3);
            cc.CancelInvoke();
            for (int w = 0; w < 10; ++w)
                for (int a = 0; a < 30; ++a)
                    if (data().cammosB[static_cast<size_t>(w)][static_cast<size_t>(a)]) {
                        weapons.insert(w);
                        cammos.insert(a);
                    }
        }
        // The set is sorted, so its last element is the highest weapon drawn: index 4 at level 2,
        // and index 9, the last of ten, at level 3. 600 draws are ample to reach it.
        EXPECT_EQ(*weapons.rbegin(), level == 2 ? 4 : 9);
        EXPECT_EQ(cammos, (std::set<int>{16, 17, 18, 19, 20, 23})) << "21 and 22 only from weapon levels";
    }
}

TEST_F(ChestTest, TowerAttachmentsFitTheirDefence) {
    ChestController& cc = Chest();
    std::set<std::pair<int, int>> seen;
    std::array<int, 8> byAttachment{};
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) {
        for (auto& row : data().towerPlusB) row.fill(false);
        cc.GetAttTower();
        cc.CancelInvoke();
        for (int t = 0; t < 10; ++t)
            for (int p = 0; p < 8; ++p)
                if (data().towerPlusB[static_cast<size_t>(t)][static_cast<size_t>(p)]) {
                    seen.insert({t, p});
                    ++byAttachment[static_cast<size_t>(p)];
                }
    }
    // Defence 0 never gets attachments 1 and 6, and defence 6 never gets 0, 3 and 5. Those are the
    // 5 pairs taken off the total below.
    for (int p : {1, 6}) EXPECT_FALSE(seen.count({0, p})) << "fence " << p;
    for (int p : {0, 3, 5}) EXPECT_FALSE(seen.count({6, p})) << "mine " << p;
    // Eight defences times eight attachments make 64 pairs. 8000 draws give an average of about
    // 135 for each of the 59 allowed ones, so the less frequent pairs turn up as well.
    EXPECT_EQ(seen.size(), 64u - 5u) << "every other pair comes";
    // Thrift and veteran come less often (drawn a second time when first drawn).
    EXPECT_LT(byAttachment[7] * 3, byAttachment[2]);
}

TEST_F(ChestTest, TheBazookaShowsItsOwnAttachmentPictures) {
    ChestController& cc = Chest();
    bool blast = false;
    // Draws until weapon 7 receives attachment 4, clearing the flags each time. The loop stops on
    // that draw, so the texts and the picture checked below belong to it.
    for (int i = 0; i < 4000 && !blast; ++i) {
        for (auto& row : data().gunPlusB) row.fill(false);
        cc.GetAttGun();
        cc.CancelInvoke();
        blast = data().gunPlusB[7][4];
    }
    ASSERT_TRUE(blast);
    // The picture index differs from the attachment number: attachment 4 uses entry 8 for this
    // weapon.
    EXPECT_EQ(cc.attI->sprite, cc.gunAttS[8]);
    EXPECT_EQ(cc.title->text, "Gun attachment \n(Bazooka)");
    EXPECT_EQ(cc.description->text, "Blast Size");
}

// When the equip offer comes: by item and the level of what it belongs to.
TEST_F(ChestTest, TheEquipOfferFollowsTheLevels) {
    struct Case {
        const char* what;
        // May be empty, as in the character case; Chest tests it before calling.
        std::function<void(DataController&)> edit;
        std::function<void(ChestController&)> draw;
        bool offered;
    };
    // Captures the level by value because the returned function is called long after this one has
    // ended.
    const auto gunLevels = [](int l) { return [l](DataController& d) { d.gunLevel.fill(l); }; };
    const std::vector<Case> cases = {
        {"camouflage, weapons at level 0", gunLevels(0), [](ChestController& c) { c.GetCammos(1); }, false},
        {"camouflage, weapons at level 1", gunLevels(1), [](ChestController& c) { c.GetCammos(1); }, true},
        {"gun attachment, weapons at level 1", gunLevels(1), [](ChestController& c) { c.GetAttGun(); }, false},
        {"gun attachment, weapons at level 2", gunLevels(2), [](ChestController& c) { c.GetAttGun(); }, true},
        {"tower attachment, defences at level 0", [](DataController& d) { d.towerLevel.fill(0); },
         [](ChestController& c) { c.GetAttTower(); }, false},
        {"tower attachment, defences at level 1", [](DataController& d) { d.towerLevel.fill(1); },
         [](ChestController& c) { c.GetAttTower(); }, true},
        {"player upgrade at player level 1", [](DataController& d) { d.level = 1; },
         [](ChestController& c) { c.GetPlayerUp(); }, false},
        {"player upgrade at player level 2", [](DataController& d) { d.level = 2; },
         [](ChestController& c) { c.GetPlayerUp(); }, true},
        {"totem upgrade at player level 2", [](DataController& d) { d.level = 2; },
         [](ChestController& c) { c.TotemUpgrade(); }, false},
        {"totem upgrade at player level 3", [](DataController& d) { d.level = 3; },
         [](ChestController& c) { c.TotemUpgrade(); }, true},
        {"character", {}, [](ChestController& c) { c.GetPlayer(); }, true},
        {"duplicate character", [](DataController& d) { d.playersB.fill(true); },
         [](ChestController& c) { c.GetPlayer(); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ChestController& cc = Chest(k.edit);
        // Calls the grant method directly, so the case does not depend on which family the chest
        // would draw.
        k.draw(cc);
        // A negative type means no offer. The button follows the same decision but appears only
        // after a delay, hence the wait before it is checked.
        EXPECT_EQ(cc.etype >= 0, k.offered);
        Seconds(1.7);
        EXPECT_EQ(On(cc.equipB), k.offered);
    }
}

TEST_F(ChestTest, EquipResolvesWeaponConflictsAndSlotLimits) {
    struct Case {
        const char* what;
        int level;
        std::set<int> equipped;
        int k;
        std::set<int> after;
    };
    // Conflicts between weapons are settled first, then the slots. In the first case 19 removes 7
    // and 20 but keeps 0. When only slots are short, the lowest number goes: at level 3, {0, 16}
    // with 5 leaves {5, 16}, and at level 6, {0, 2, 3, 4} with 5 loses the 0.
    const std::vector<Case> cases = {
        {"Uzi second weapon drops the Uzi start and the other second weapon", 5, {0, 7, 20}, 19, {0, 19}},
        {"a start weapon drops the other start weapon and its own second weapon", 5, {8, 19, 20}, 7, {7, 20}},
        {"the clock keeps every second weapon", 5, {19, 8}, 6, {6, 19}},
        {"third upgrade at level 3 keeps the higher-numbered of the other two", 3, {0, 16}, 5, {5, 16}},
        {"level 2 keeps the new one alone", 2, {3}, 4, {4}},
        {"four slots at level 5", 6, {0, 2, 3, 4}, 5, {3, 4, 5, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ChestController& cc = Chest([&](DataController& d) {
            d.level = k.level;
            // Clears what the record already had equipped, so that exactly the case's set is in
            // place.
            d.playerUp.fill(false);
            for (int e : k.equipped) d.playerUp[static_cast<size_t>(e)] = true;
        });
        // The arguments are the item's type, its owner and its number. A player upgrade has no
        // owner and passes 0; attachments and camouflages pass the weapon or defence.
        cc.SetEquip(1, 0, k.k);
        cc.Equip();
        std::set<int> after;
        for (int i = 0; i < 30; ++i)
            if (Saved().playerUp[static_cast<size_t>(i)]) after.insert(i);
        EXPECT_EQ(after, k.after);
        EXPECT_EQ(Saved().chest[0], 0) << "Equip ends with Done";
    }
}

// Here the lowest numbers keep their places beside the new item, the opposite of player upgrades.
// Totem {1, 5} with 3 becomes {1, 3}, weapon {0, 6} with 2 becomes {0, 2}, and defence {1, 4, 7}
// with 0 becomes {0, 1, 4}.
TEST_F(ChestTest, EquipLimitsOfTotemUpgradesAndAttachments) {
    // Totem upgrades at level 4: two mounts, the lowest kept with the new one.
    ChestController& totem = Chest([](DataController& d) {
        d.level = 4;
        d.totemUp[1] = d.totemUp[5] = true;
    });
    totem.SetEquip(2, 0, 3);
    totem.Equip();
    EXPECT_TRUE(Saved().totemUp[1]);
    EXPECT_FALSE(Saved().totemUp[5]);
    EXPECT_TRUE(Saved().totemUp[3]);
    // A weapon at level 3: two mounts.
    ChestController& gun = Chest([](DataController& d) {
        d.gunLevel[4] = 3;
        d.gunPlus[4][0] = d.gunPlus[4][6] = true;
    });
    gun.SetEquip(3, 4, 2);
    gun.Equip();
    EXPECT_EQ(Saved().gunPlus[4], (std::array<bool, 8>{true, false, true, false, false, false, false, false}));
    // A defence at level 5: three mounts.
    ChestController& tower = Chest([](DataController& d) {
        d.towerLevel[2] = 5;
        d.towerPlus[2][1] = d.towerPlus[2][4] = d.towerPlus[2][7] = true;
    });
    tower.SetEquip(4, 2, 0);
    tower.Equip();
    EXPECT_EQ(Saved().towerPlus[2], (std::array<bool, 8>{true, true, false, false, true, false, false, false}));
    // Camouflage, character.
    ChestController& cammo = Chest();
    cammo.SetEquip(0, 6, 14);
    cammo.Equip();
    // A weapon holds one camouflage number instead of a row of flags, so equipping simply replaces
    // it and there is no limit to check.
    EXPECT_EQ(Saved().gunCammo[6], 14);
    ChestController& character = Chest();
    character.SetEquip(5, 0, 9);
    character.Equip();
    EXPECT_EQ(Saved().cplayer, 9);
}

// The grants of the reveal reach the file only through Done; leaving the scene any other way
// (the game closed, another scene loaded) keeps the record as it was before the chest.
TEST_F(ChestTest, OnlyDoneSaves) {
    ChestController& cc = Chest([](DataController& d) { d.chest = {2, 0, 0}; });
    OpenByTaps(cc);
    // Long enough for a duplicate's coins as well, so every grant has been made in memory before
    // the file is compared.
    Seconds(4);
    EXPECT_EQ(Saved(), before_);
    scene().LoadScene("Menu");
    Frames(2);
    EXPECT_EQ(Saved(), before_);
    EXPECT_EQ(data().chest[0], 2) << "the menu reads the file again";

    ChestController& again = Chest([](DataController& d) { d.chest = {2, 0, 0}; });
    OpenByTaps(again);
    Seconds(4);
    // A copy of the live record with all its grants. After Done the file must equal it except for
    // the chest count.
    GameData live = data();
    again.Done();
    // The second call must neither take another chest nor change the record again.
    again.Done();
    live.chest[0] = 1;
    EXPECT_EQ(Saved(), live) << "one chest taken, the grants saved";
    Frames(2);
    EXPECT_EQ(scene().name(), "Menu");
    // The menu's counters run the other way round: entry 2 shows the number of chests of kind 0.
    EXPECT_EQ(MenuController::instance->chestC[2]->text, "1");
}

// A duplicate's Done comes only with its coin prize.
TEST_F(ChestTest, ADuplicateIsPaidBeforeDoneShows) {
    // Everything is owned and all upgrades stand at level 3, so any item drawn is a duplicate.
    // Only coins can come out as a regular prize, and the loop below passes over those.
    const auto ownsAll = [](DataController& d) {
        d.cChest = 2;
        for (auto& row : d.cammosB) row.fill(true);
        for (auto& row : d.gunPlusB) row.fill(true);
        for (auto& row : d.towerPlusB) row.fill(true);
        d.playersB.fill(true);
        d.playerUpgrades.fill(3);
        d.totemUpgrades.fill(3);
    };
    for (bool skipping : {false, true}) {
        SCOPED_TRACE(skipping);
        // The first seed whose draw is an item (every item is owned).
        ChestController* cc = nullptr;
        for (uint64_t seed = 1; !cc || cc->family == T::kCoins; ++seed) {
            // Each attempt opens a new chest, so sounds of earlier attempts are dropped to keep
            // the counts below to the last one.
            if (AudioRecorder* r = Audio::recorder()) r->Clear();
            Random::Seed(seed);
            cc = &Chest(ownsAll);
            if (skipping)
                cc->Skip();
            else
                OpenByTaps(*cc);
            Seconds(0.2);
        }
        EXPECT_TRUE(cc->dupli);
        ASSERT_EQ(Played("Sounds/dupliAud"), 1u);
        // Skipping plays the duplicate sound at double pitch. The reveal of the replacement,
        // checked at the end, is at normal pitch either way.
        EXPECT_EQ(Audio::recorder()->Plays("Sounds/dupliAud")[0].pitch, skipping ? 2 : 1);
        EXPECT_EQ(Played("Sounds/appl"), 0u);
        // Coins and gems are added together because the replacement may be either. Taken after the
        // opening, so the coins from taps or the skip are already included.
        const int wealth = data().coins + data().gems;
        // The waiting time is shorter after a skip. In both cases this stops just before the
        // prize, and the further second below goes past it.
        Seconds(skipping ? 1.0 : 2.6);
        EXPECT_FALSE(On(cc->doneB)) << "not before the prize";
        EXPECT_EQ(data().coins + data().gems, wealth);
        Seconds(1.0);
        EXPECT_TRUE(On(cc->doneB));
        EXPECT_GT(data().coins + data().gems, wealth);
        EXPECT_FALSE(On(cc->equipB));
        ASSERT_EQ(Played("Sounds/appl"), 1u) << "the replacement's reveal";
        EXPECT_EQ(Audio::recorder()->Plays("Sounds/appl")[0].pitch, 1);
    }
}

TEST_F(ChestTest, SpanishTexts) {
    ChestController& cc = Chest([](DataController& d) {
        d.idiom = 1;
        d.cChest = 2;
    });
    EXPECT_EQ(cc.doneT->text, "Hecho");
    EXPECT_EQ(cc.equipT->text, "Equipar");
    EXPECT_EQ(cc.chestName->text, "Cofre Épico");
    cc.GetAttTower();
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. The defence named after it depends on the draw.
    EXPECT_EQ(cc.title->text.rfind("Mejora de torre  \n(", 0), 0u) << cc.title->text;
    cc.TotemUpgrade();
    EXPECT_EQ(cc.levelI->text.rfind("Nivel ", 0), 0u);
    EXPECT_EQ(ChestTexts::CammoTitle(19, 3), "Zombie cammo\n(Shotgun)");
}

}  // namespace
}  // namespace grim::test
