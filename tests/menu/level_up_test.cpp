/*
 * Tests what the menu does with level-ups left pending in the record. The fixture tests raise a
 * level, set its mark (levelUp, gunLevelUp or towerLevelUp) and open the menu, whose start-up
 * builds one card per mark, grants the rewards, clears the marks and saves. The two table tests
 * call the grant functions on a bare GameData instead, so they cover the levels without a scene.
 * The remaining tests page through the cards, open the menu with nothing pending and read the
 * Spanish texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu/level_up_rewards.hpp"
#include "menu/menu_controller.hpp"
#include "menu_fixture.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {
namespace {

using test::MenuTest;

// Takes any range of flags, so it serves guns, towers, camouflages and alerts alike. Next to a
// check of single slots, the count shows that no other slot was set.
int Count(const auto& flags) {
    int n = 0;
    for (bool f : flags) n += f ? 1 : 0;
    return n;
}

TEST_F(MenuTest, PlayerToLevelTwoWithWeaponThreeToLevelTwo) {
    MenuController& m = Open([](DataController& d) {
        d.level = 2;
        d.levelUp = true;
        d.gunLevel[3] = 2;
        d.gunLevelUp[3] = true;
    });
    ASSERT_EQ(m.levelUpCount, 2);
    // luType is the kind of card (0 player, 1 weapon, 2 defence) and luType2 the weapon or defence
    // it is for. The player's card comes first, and a card's picture sits at level - 1, so level 2
    // takes index 1.
    EXPECT_EQ(m.luType[0], 0);
    EXPECT_EQ(m.luType[1], 1);
    EXPECT_EQ(m.luType2[1], 3);
    EXPECT_EQ(m.levelImages[0], m.levelP[1]);
    EXPECT_EQ(m.levelImages[1], m.levelPG[1]);
    EXPECT_TRUE(Log::Contains("WeaponLevelUp: 3"));

    // Read back from the save, not from the live record, so this also proves that the rewards and
    // the cleared marks were written out.
    const GameData d = Saved();
    EXPECT_FALSE(d.levelUp);
    EXPECT_FALSE(d.gunLevelUp[3]);
    EXPECT_EQ(d.chest, (std::array<int32_t, 3>{2, 1, 0}));
    EXPECT_TRUE(d.cammosB[3][5]);
    EXPECT_TRUE(d.cammosB[3][9]);
    EXPECT_EQ(Count(d.cammosB[3]), 2);
    EXPECT_TRUE(d.weaponAlert[3][0] && d.weaponAlert[3][4] && d.weaponAlert[3][5]);
    // Weapons 2 and 3, defence kinds 1 and 2, upgrade slot 0, ability 0.
    std::vector<int> alerts;
    for (int i = 0; i < 50; ++i)
        if (d.playerAlert[static_cast<size_t>(i)]) alerts.push_back(i);
    EXPECT_EQ(alerts, (std::vector<int>{0, 4, 31, 32, 41, 42}));
    EXPECT_TRUE(d.tutC2);
    EXPECT_TRUE(d.firsAbil);
    EXPECT_TRUE(Active(m.tutChes));
    EXPECT_TRUE(Active(m.levelUpPanel));
}

TEST_F(MenuTest, LevelOneAfterTheTutorialTakesTheLoanBack) {
    MenuController& m = Open([](DataController& d) {
        d.level = 1;
        d.levelUp = true;
        d.gunLevel[0] = 2;
        // Four guns and all the towers are held, as if lent. Reaching level 1 must leave only gun
        // 0, with gun and tower levels back at zero.
        d.gunsB = {true, true, true, false, true};
        d.gunLevel[4] = 3;
        d.towersB.fill(true);
        d.towerLevel[5] = 2;
    });
    const GameData d = Saved();
    EXPECT_TRUE(d.gunsB[0]);
    EXPECT_EQ(d.gunLevel[0], 0);
    EXPECT_EQ(Count(d.gunsB), 1);
    EXPECT_EQ(Count(d.towersB), 0);
    for (int level : d.gunLevel) EXPECT_EQ(level, 0);
    for (int level : d.towerLevel) EXPECT_EQ(level, 0);
    EXPECT_EQ(d.chest, (std::array<int32_t, 3>{0, 1, 0}));
    EXPECT_TRUE(d.tutC);
    EXPECT_TRUE(d.playerAlert[30]);
    EXPECT_TRUE(d.playerAlert[40]);
    EXPECT_TRUE(Active(m.tutChes));
    EXPECT_TRUE(Active(m.levelLucas));
}

TEST_F(MenuTest, DefenceLevelsOpenMountsUpToThree) {
    MenuController& m = Open([](DataController& d) {
        d.level = 3;
        d.towerLevel[2] = 4;
        d.towerLevelUp[2] = true;
        d.towerLevel[6] = 2;
        d.towerLevelUp[6] = true;
    });
    // The player's level is 3 but levelUp is not set, so only the two defences get cards, in index
    // order.
    ASSERT_EQ(m.levelUpCount, 2);
    EXPECT_EQ(m.luType[0], 2);
    EXPECT_EQ(m.luType2[0], 2);
    EXPECT_EQ(m.levelImages[0], m.levelPT[3]);
    EXPECT_EQ(m.luType2[1], 6);
    const GameData d = Saved();
    EXPECT_EQ(Count(d.towerAlert[2]), 0) << "level 4 brings only its card";
    // A defence at level 2 raises the alert at index level - 1, here 1; at level 4 there is no
    // alert left to raise.
    EXPECT_TRUE(d.towerAlert[6][1]);
    EXPECT_EQ(Count(d.towerAlert[6]), 1);
    EXPECT_FALSE(d.towerLevelUp[2] || d.towerLevelUp[6]);
    EXPECT_TRUE(Log::Contains("TowerLevelUp: 6"));
}

TEST_F(MenuTest, LevelSixGrantsTheGoldCharacter) {
    Open([](DataController& d) {
        d.level = 6;
        d.levelUp = true;
        d.chest = {1, 0, 0};
    });
    const GameData d = Saved();
    EXPECT_TRUE(d.playersB[22]);
    EXPECT_TRUE(d.playerAlert[11]);
    // Chests are added to those already held: {1, 0, 0} plus level 6's {3, 3, 2}.
    EXPECT_EQ(d.chest, (std::array<int32_t, 3>{4, 3, 2}));
}

// Every player level's chests and alerts, on a bare record.
TEST(LevelUpRewards, PlayerLevelTable) {
    struct Case {
        int level;
        std::array<int32_t, 3> chests;
        std::vector<int> playerAlerts;
        std::vector<int> totemAlerts;
    };
    // A row holds what that one level grants, not a running total, which is why the loop starts
    // each case from a fresh record. Totem alerts come at levels 3 to 5, at index level - 3. Level
    // 7 is past the last reward and must grant nothing.
    const Case cases[] = {
        {1, {0, 1, 0}, {30, 40}, {}},
        {2, {2, 1, 0}, {0, 4, 31, 32, 41, 42}, {}},
        {3, {1, 2, 0}, {1, 5, 6, 33, 34, 43, 44}, {0}},
        {4, {0, 0, 1}, {2, 7, 8, 35, 36, 37, 45, 46}, {1}},
        {5, {0, 2, 1}, {3, 9, 10, 38, 47}, {2}},
        {6, {3, 3, 2}, {11}, {}},
        {7, {0, 0, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        GameData d;
        LevelUpRewards::GrantPlayerLevel(d, c.level);
        EXPECT_EQ(d.chest, c.chests) << c.level;
        std::vector<int> pa, ta;
        for (int i = 0; i < 50; ++i)
            if (d.playerAlert[static_cast<size_t>(i)]) pa.push_back(i);
        for (int i = 0; i < 5; ++i)
            if (d.totemAlert[static_cast<size_t>(i)]) ta.push_back(i);
        EXPECT_EQ(pa, c.playerAlerts) << c.level;
        EXPECT_EQ(ta, c.totemAlerts) << c.level;
    }
}

TEST(LevelUpRewards, WeaponLevelTable) {
    struct Case {
        int n;
        std::vector<int> cammos, alerts;
    };
    const Case cases[] = {{1, {1}, {3}},     {2, {5, 9}, {0, 4, 5}}, {3, {13, 17}, {1, 6, 7}},
                          {4, {21}, {2, 8}}, {5, {22}, {9}},         {6, {}, {}}};
    for (const Case& c : cases) {
        GameData d;
        // Weapon 7 is just an example; the loops below must read the same row. The level 2 case
        // matches what the menu test finds for weapon 3: camouflages 5 and 9, alerts 0, 4 and 5.
        LevelUpRewards::GrantWeaponLevel(d, 7, c.n);
        std::vector<int> cammos, alerts;
        for (int i = 0; i < 30; ++i)
            if (d.cammosB[7][static_cast<size_t>(i)]) cammos.push_back(i);
        for (int i = 0; i < 10; ++i)
            if (d.weaponAlert[7][static_cast<size_t>(i)]) alerts.push_back(i);
        EXPECT_EQ(cammos, c.cammos) << c.n;
        EXPECT_EQ(alerts, c.alerts) << c.n;
    }
}

TEST_F(MenuTest, FastPagingSkipsNothing) {
    MenuController& m = Open([](DataController& d) {
        d.level = 3;
        d.levelUp = true;
        d.gunLevel[1] = 1;
        d.gunLevelUp[1] = true;
        d.towerLevel[0] = 1;
        d.towerLevelUp[0] = true;
    });
    ASSERT_EQ(m.levelUpCount, 3);
    // Which card is on show, frame by frame, while the next button is pressed every 0.1 s.
    std::vector<int> shown;
    // Notes a card only when it differs from the last one noted, so frames with no card on show
    // add nothing: 0, 0, none, 1, 1, 2 becomes {0, 1, 2}. A skipped or repeated card would change
    // the list. Two cards on show in one frame also fail.
    const auto visible = [&] {
        int on = -1, count = 0;
        for (int k = 0; k < m.levelUpCount; ++k)
            if (Active(m.levelImages[static_cast<size_t>(k)])) {
                on = k;
                ++count;
            }
        EXPECT_LE(count, 1);
        if (on >= 0 && (shown.empty() || shown.back() != on)) shown.push_back(on);
    };
    // Thirty presses for three cards: many come while a card is still changing or after the last
    // one is reached, and none of them may skip a card or run past the end.
    for (int press = 0; press < 30; ++press) {
        m.SetLevelUpPanel();
        for (int f = 0; f < 5; ++f) {
            Frames(1);
            visible();
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    // lcount counts from 1, so 3 is the last card. There the next button gives way to the close
    // button.
    EXPECT_EQ(m.lcount, 3);
    EXPECT_FALSE(Active(m.rightB));
    EXPECT_TRUE(Active(m.xb));
    EXPECT_TRUE(Active(m.leftB));
    // The weapon card shows the Uzi's icon on the weapon backdrop, the defence card the fence.
    EXPECT_TRUE(Active(m.imageLevel));
    EXPECT_EQ(m.levelUpI->sprite, m.towerS[0]);

    // Back to the first card, pressing fast: never past it.
    shown.clear();
    for (int press = 0; press < 30; ++press) {
        m.SetPreviousLevel();
        for (int f = 0; f < 5; ++f) {
            Frames(1);
            visible();
        }
    }
    // The list begins with 2 because the last card was still on show when it was cleared.
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(m.lcount, 1);
    EXPECT_FALSE(Active(m.leftB));
    EXPECT_TRUE(Active(m.rightB));
    EXPECT_FALSE(Active(m.xb));
    EXPECT_FALSE(Active(m.imageLevel)) << "a player card has no item icon";
}

TEST_F(MenuTest, NoPendingMarksNoPanel) {
    MenuController& m = Open([](DataController& d) { d.level = 4; });
    // Gives a late panel or sound time to appear before its absence is checked.
    Seconds(1);
    EXPECT_EQ(m.levelUpCount, 0);
    EXPECT_FALSE(Active(m.levelUpPanel));
    EXPECT_EQ(Played("Sounds/levelUpClip"), 0u);
}

TEST_F(MenuTest, SpanishCardTexts) {
    MenuController& m = Open([](DataController& d) {
        d.level = 2;
        d.levelUp = true;
        d.idiom = 1;
    });
    EXPECT_EQ(Played("Sounds/levelUpClip"), 1u);
    // Stops the test here if the list is short, since the next lines index up to 7.
    ASSERT_EQ(m.levelToName.size(), 8u);
    EXPECT_EQ(m.levelToName[1]->text, "Púas");
    EXPECT_EQ(m.levelToName[7]->text, "Torre de Misiles");
    EXPECT_EQ(m.abilityT[6]->text, "Onda de choque");
    EXPECT_EQ(m.levelUpT[0]->text, "Mejora 1");
    EXPECT_EQ(m.lupWeaponT[3]->text, "Mejora a nivel 5 dentro del juego");
    EXPECT_EQ(m.tUpT[2]->text, "Mejora totem 3");
    EXPECT_EQ(m.levelUpNameTower[5]->text, "Mas dos niveles en juego");
    // Every card says what it is; a new upgrade slot is shown open, not padlocked.
    std::vector<std::string> headings;
    // Only a player level is pending, yet all three kinds of heading must be found: the cards'
    // texts exist whether or not the card is due.
    for (auto& [t, kind] : m.cardHeadings) headings.push_back(t->text);
    EXPECT_NE(std::find(headings.begin(), headings.end(), "Level Up!"), headings.end());
    EXPECT_NE(std::find(headings.begin(), headings.end(), "Level Up Arma!"), headings.end());
    EXPECT_NE(std::find(headings.begin(), headings.end(), "Level Up Torre!"), headings.end());
    // The icon has no handle of its own here, so it is found by name beside the slot's text.
    const UiImage* slotIcon = m.levelUpT[0]->gameObject->parent()->Find("Icon")->GetComponent<UiImage>();
    EXPECT_NE(slotIcon->sprite, UiBuilder::SpriteAt("Icons/PlayerUpgrades", 0));
    EXPECT_EQ(m.GetTowerName(3), "Torre de Hielo");
    EXPECT_EQ(m.GetTowerName(8), "");
    // The name follows the language at the time of the call, with no reload of the menu. Index 8,
    // one past the last defence, gave an empty string above.
    data().idiom = 0;
    EXPECT_EQ(m.GetTowerName(7), "Misile Tower");
}

}  // namespace
}  // namespace grim
