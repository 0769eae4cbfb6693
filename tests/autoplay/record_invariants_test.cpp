// The table of rules a progress record keeps: the bot's own seasoned record and a fresh one
// keep them all, and each kind of broken record is stopped at its own row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoplay/autoplay_profile.hpp"
#include "autoplay/record_invariants.hpp"

namespace grim::test {
namespace {

// Marks entry 0 of the weapons, its camouflage 0, the first character and the first totem as
// owned. This has to pass every row by itself, because the tests edit such a record and put the
// fault down to that edit.
GameData Fresh() {
    GameData d;
    d.gunsB[0] = true;
    d.cammosB[0][0] = true;
    d.playersB[0] = true;
    d.totemsB[0] = true;
    return d;
}

TEST(RecordInvariants, TheSeasonedRecordAndAFreshOneKeepEveryRow) {
    for (int map = 1; map <= 8; ++map) {
        const RecordInvariants::Fault f = RecordInvariants::CheckRecord(AutoplayProfile::Record(map));
        EXPECT_FALSE(f) << "map " << map << ": " << f.row << ": " << f.detail;
    }
    EXPECT_FALSE(RecordInvariants::CheckRecord(Fresh()));
}

// CheckRecord hands back a single fault, so an edit must break its own row and no other. The mount
// and slot cases therefore set the owned entry along with the equipped one, while the ownership
// cases set just the equipped one and raise a level where room could be the problem.
TEST(RecordInvariants, EachBrokenRecordFailsOnItsRow) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> edit;
        const char* row;
    };
    const Case cases[] = {
        {"a character not owned", [](GameData& d) { d.cplayer = 3; }, "nothing equipped that is not owned"},
        {"an attachment not owned", [](GameData& d) { d.gunLevel[0] = 4; d.gunPlus[0][1] = true; },
         "nothing equipped that is not owned"},
        {"a camouflage not owned", [](GameData& d) { d.gunCammo[0] = 5; }, "nothing equipped that is not owned"},
        {"a totem upgrade not won", [](GameData& d) { d.level = 5; d.totemUp[2] = true; },
         "nothing equipped that is not owned"},
        {"three attachments at weapon level 3",
         [](GameData& d) {
             // Entries 0, 2 and 6 are owned as well as mounted, so only their number is wrong:
             // three at level 3 fail here, and two at the same level pass at the end of this test.
             d.gunLevel[0] = 3;
             for (int k : {0, 2, 6}) d.gunPlusB[0][static_cast<size_t>(k)] = d.gunPlus[0][static_cast<size_t>(k)] = true;
         },
         "weapon attachments within mounts"},
        {"an attachment the fence is not offered",
         [](GameData& d) { d.towersB[0] = true; d.towerLevel[0] = 2; d.towerPlusB[0][1] = d.towerPlus[0][1] = true; },
         "tower attachments within mounts"},
        {"an attachment on a tower at level 0",
         [](GameData& d) { d.towersB[1] = d.towerPlusB[1][0] = d.towerPlus[1][0] = true; },
         "tower attachments within mounts"},
        {"a player upgrade at level 1",
         [](GameData& d) { d.level = 1; d.playerUpgrades[4] = 1; d.playerUp[4] = true; }, "player upgrades within slots"},
        {"a totem upgrade at level 2",
         [](GameData& d) { d.level = 2; d.totemUpgrades[1] = 1; d.totemUp[1] = true; }, "totem upgrades within mounts"},
        {"coins below zero", [](GameData& d) { d.coins = -1; }, "counts never negative"},
        {"chests below zero", [](GameData& d) { d.chest[2] = -1; }, "counts never negative"},
    };
    for (const Case& c : cases) {
        GameData d = Fresh();
        c.edit(d);
        EXPECT_EQ(RecordInvariants::CheckRecord(d).row, c.row) << c.what;
    }
    // The limits themselves are allowed: two attachments at level 3, four upgrades at level 5.
    GameData d = Fresh();
    d.level = 5;
    d.gunLevel[0] = 3;
    for (int k : {0, 2}) d.gunPlusB[0][static_cast<size_t>(k)] = d.gunPlus[0][static_cast<size_t>(k)] = true;
    // playerUpgrades holds the level won and playerUp whether it is equipped, so both are set to
    // keep the ownership row satisfied.
    for (int k : {0, 1, 2, 3}) {
        d.playerUpgrades[static_cast<size_t>(k)] = 1;
        d.playerUp[static_cast<size_t>(k)] = true;
    }
    EXPECT_FALSE(RecordInvariants::CheckRecord(d));
}

TEST(RecordInvariants, StepsKeepChestsBestsAndWhatIsOwned) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> edit;
        // Chests opened during the step, by kind. With chest[1] going from 2 to 1, one reported
        // opening makes the step fine and none makes it a fault. An opening of kind 0 reported
        // while its count stays at 1 is a fault too.
        std::array<int, 3> opened;
        const char* row;  // empty: the step is fine
    };
    // Better means higher for waves but lower for races: from a best wave of 5, 9 passes and 3
    // fails; from a race of 5000, 4000 passes and 6000 fails. A race best of 0 fails as well,
    // although it is the lower number. An upgrade level may not drop even if it stays above zero,
    // as 2 to 1 shows.
    const Case cases[] = {
        {"a chest granted", [](GameData& d) { d.chest[0] += 1; }, {0, 0, 0}, ""},
        {"a chest opened", [](GameData& d) { d.chest[1] -= 1; }, {0, 1, 0}, ""},
        {"a chest lost", [](GameData& d) { d.chest[1] -= 1; }, {0, 0, 0}, "chest counts are granted minus opened"},
        {"an opening that kept the chest", [](GameData&) {}, {1, 0, 0}, "chest counts are granted minus opened"},
        {"a better wave", [](GameData& d) { d.waveBest[0] = 9; }, {0, 0, 0}, ""},
        {"a worse wave", [](GameData& d) { d.waveBest[0] = 3; }, {0, 0, 0}, "bests never go down"},
        {"a worse hard wave", [](GameData& d) { d.hardBest[2] = 0; }, {0, 0, 0}, "bests never go down"},
        {"a faster race", [](GameData& d) { d.raceBest[1] = 4000; }, {0, 0, 0}, ""},
        {"a slower race", [](GameData& d) { d.raceBest[1] = 6000; }, {0, 0, 0}, "bests never go down"},
        {"a race best wiped", [](GameData& d) { d.raceBest[1] = 0; }, {0, 0, 0}, "bests never go down"},
        // What was bought or won stays; weapons and defence kinds may go (the tutorial's loan).
        {"a camouflage", [](GameData& d) { d.cammosB[0][7] = false; }, {0, 0, 0}, "nothing owned is lost"},
        {"a weapon attachment", [](GameData& d) { d.gunPlusB[0][4] = false; }, {0, 0, 0}, "nothing owned is lost"},
        {"a tower attachment", [](GameData& d) { d.towerPlusB[2][1] = false; }, {0, 0, 0}, "nothing owned is lost"},
        {"a character", [](GameData& d) { d.playersB[5] = false; }, {0, 0, 0}, "nothing owned is lost"},
        {"a totem", [](GameData& d) { d.totemsB[2] = false; }, {0, 0, 0}, "nothing owned is lost"},
        {"a used redeem code", [](GameData& d) { d.codes[3] = false; }, {0, 0, 0}, "nothing owned is lost"},
        {"a player upgrade's level", [](GameData& d) { d.playerUpgrades[6] = 1; }, {0, 0, 0}, "nothing owned is lost"},
        {"a totem upgrade's level", [](GameData& d) { d.totemUpgrades[1] = 0; }, {0, 0, 0}, "nothing owned is lost"},
        {"the tutorial's weapons and defence kinds", [](GameData& d) { d.gunsB[3] = d.towersB[4] = false; },
         {0, 0, 0}, ""},
        {"more of everything", [](GameData& d) { d.cammosB[0][8] = d.playersB[6] = d.codes[4] = true; }, {0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        GameData d = Fresh();
        // Whatever a case lowers or takes away must be present first, or its edit would change
        // nothing and no fault could come back.
        d.chest = {1, 2, 0};
        d.waveBest[0] = 5;
        d.hardBest[2] = 4;
        d.raceBest[1] = 5000;
        d.cammosB[0][7] = d.gunPlusB[0][4] = d.playersB[5] = d.totemsB[2] = d.codes[3] = true;
        d.gunsB[3] = d.cammosB[3][0] = d.towersB[4] = d.towersB[2] = d.towerPlusB[2][1] = true;
        d.playerUpgrades[6] = 2;
        d.totemUpgrades[1] = 1;
        RecordInvariants inv;
        // Start takes the baseline that Step compares with, so it must run before the edit. A
        // baseline already at fault ends the test, since the steps after it would prove nothing.
        ASSERT_FALSE(inv.Start(d));
        c.edit(d);
        EXPECT_EQ(inv.Step(d, c.opened).row, c.row) << c.what;
    }
    // Grants and openings add up over steps.
    GameData d = Fresh();
    RecordInvariants inv;
    inv.Start(d);
    d.chest = {2, 0, 1};
    // Without a second argument no openings are reported, so the rise from zero to {2, 0, 1}
    // counts as grants. The next step takes kind 0 from 2 to 1 against one opening and grants
    // nothing; granted minus opened is then {1, 0, 1}, the record's own counts.
    EXPECT_FALSE(inv.Step(d));
    d.chest = {1, 0, 1};
    EXPECT_FALSE(inv.Step(d, {1, 0, 0}));
    EXPECT_EQ(inv.granted(), (std::array<int, 3>{2, 0, 1}));
    EXPECT_EQ(inv.opened(), (std::array<int, 3>{1, 0, 0}));
}

}  // namespace
}  // namespace grim::test
