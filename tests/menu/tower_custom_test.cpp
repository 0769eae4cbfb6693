// The tower screen: unlocking defence kinds, the mounts their levels open, buying and fitting
// tower attachments, and its badges.
#include <gtest/gtest.h>

#include <algorithm>

#include "custom_fixture.hpp"
#include "menu/tower_custom.hpp"
#include "platform/ui/ui_image.hpp"

namespace grim {
namespace {

using test::CustomTest;

class TowerScreenTest : public CustomTest {
  protected:
    // The default is player level 1, set before the edit so that a test can override it. Kinds are
    // not owned unless the edit says so.
    TowerCustom& Screen(const std::function<void(DataController&)>& edit = {}) {
        Menu([&](DataController& d) {
            d.level = 1;
            if (edit) edit(d);
        });
        TowerCustom& t = *TowerCustom::instance;
        t.Open();
        return t;
    }
    // Tells whether the attachment is in the panel at all. A locked or unpaid one is still
    // offered, with a Lock or Price on it.
    static bool Offered(TowerCustom& t, int k) {
        return t.attachmentButtons[static_cast<size_t>(k)]->gameObject->activeSelf();
    }
};

TEST_F(TowerScreenTest, ANewPlayerUnlocksTheFenceAtLevelOneForFifteenCoins) {
    TowerCustom& t = Screen([](DataController& d) {
        d.level = 0;
        // One coin short of the fence's price of 15.
        d.coins = 14;
    });
    EXPECT_FALSE(t.detail->activeSelf());  // nothing to show yet
    EXPECT_TRUE(ChildShown(t.kindButtons[0], "Lock"));
    t.ChangeImage(0);
    EXPECT_EQ(Message(), "Unlock at level 1");
    // The record is changed behind the screen's back, so Open has to run again before the button
    // swaps its lock for a price.
    data().level = 1;
    t.Open();
    EXPECT_TRUE(ChildShown(t.kindButtons[0], "Price"));
    for (int i = 0; i < 12; ++i) t.ChangeImage(0);
    // One refusal for the level plus twelve for the missing coin.
    EXPECT_EQ(Refusals(), 13u);
    EXPECT_FALSE(storePages.empty());
    EXPECT_TRUE(std::all_of(storePages.begin(), storePages.end(), [](int p) { return p == 1; }));
    EXPECT_FALSE(data().towersB[0]);
    data().coins = 15;
    t.ChangeImage(0);
    EXPECT_TRUE(t.detail->activeSelf());
    EXPECT_EQ(t.nameT->text, "Fence");
    EXPECT_EQ(t.levelT->text, "1");
    EXPECT_FALSE(ChildShown(t.kindButtons[0], "Price"));
    const GameData saved = Saved();
    EXPECT_TRUE(saved.towersB[0]);
    // 15 - 15 = 0: having exactly the price is enough.
    EXPECT_EQ(saved.coins, 0);
    // The spikes wait for level 2.
    t.ChangeImage(1);
    EXPECT_EQ(Message(), "Unlock at level 2");
    // A refused kind leaves the current one selected.
    EXPECT_EQ(t.currentB, 0);
}

TEST_F(TowerScreenTest, AKindAtLevelOneUsesItsFirstMountOnly) {
    TowerCustom& t = Screen([](DataController& d) {
        d.level = 2;
        d.towersB[2] = true;
        // Tower levels are stored from 0 and shown from 1, so this reads "2" on screen. Mount 0 is
        // open at that level and mount 1 asks for a shown level 3.
        d.towerLevel[2] = 1;
        d.towerAlert[2][0] = true;
        // The flag for kind 2 as a whole, at 40 + kind; towerAlert above is the flag for one of
        // its mounts. Both must be gone from the saved record once the mount has been opened.
        d.playerAlert[42] = true;
    });
    t.ChangeImage(2);
    EXPECT_EQ(t.levelT->text, "2");
    EXPECT_FALSE(t.mountLocks[0]->activeSelf());
    EXPECT_TRUE(t.mountLocks[1]->activeSelf());
    EXPECT_TRUE(t.mountBadges[0]->activeSelf());
    t.SetattachmentsPanel(1);
    EXPECT_EQ(Message(), "Unlock at level 3");
    EXPECT_FALSE(t.attachmentPanel->activeSelf());
    t.SetattachmentsPanel(0);
    EXPECT_TRUE(t.attachmentPanel->activeSelf());
    const GameData saved = Saved();
    EXPECT_FALSE(saved.towerAlert[2][0]);
    EXPECT_FALSE(saved.playerAlert[42]);
    EXPECT_FALSE(t.mountBadges[0]->activeSelf());
    // Level 1 attachments are on sale; level 2 ones are locked.
    EXPECT_TRUE(ChildShown(t.attachmentButtons[1], "Price"));
    EXPECT_TRUE(ChildShown(t.attachmentButtons[2], "Lock"));
}

TEST_F(TowerScreenTest, TheVeteranComesAtLevelFiveOrFromAChest) {
    TowerCustom& t = Screen([](DataController& d) {
        d.level = 5;
        d.coins = 1000;
        d.towersB[7] = true;
        d.towerLevel[7] = 4;
    });
    t.ChangeImage(7);
    t.SetattachmentsPanel(2);
    t.AddAtachment(7);
    EXPECT_EQ(Message(), "Unlock at level x");
    // The refusal must leave the attachment unowned, or the chest case below would prove nothing.
    EXPECT_FALSE(data().towerPlusB[7][7]);
    // Won from a chest it is fitted without paying, on any usable mount.
    data().towerPlusB[7][7] = true;
    // Selecting the mount again refreshes the buttons after the direct change to the record, and
    // makes mount 2 the target of the next fitting.
    t.SetattachmentsPanel(2);
    EXPECT_FALSE(ChildShown(t.attachmentButtons[7], "Lock"));
    EXPECT_FALSE(ChildShown(t.attachmentButtons[7], "Price"));
    t.AddAtachment(7);
    EXPECT_EQ(t.attachmentsAdd[2], 7);
    // The head-start is bought; both together place the tower three levels up.
    t.SetattachmentsPanel(0);
    t.AddAtachment(4);
    const GameData saved = Saved();
    // 175 is the price of attachment 4 alone. Attachment 7 was owned already, so fitting it took
    // nothing from the 1000.
    EXPECT_EQ(saved.coins, 1000 - 175);
    EXPECT_TRUE(saved.towerPlus[7][4]);
    EXPECT_TRUE(saved.towerPlus[7][7]);
    EXPECT_FALSE(t.attachmentButtons[4]->interactable);
    // Replacing one leaves it owned.
    t.SetattachmentsPanel(0);
    t.AddAtachment(0);
    // towerPlus means fitted and towerPlusB means owned. Replacing clears the first and keeps the
    // second, so the attachment can be fitted again later.
    EXPECT_FALSE(Saved().towerPlus[7][4]);
    EXPECT_TRUE(Saved().towerPlusB[7][4]);
    EXPECT_TRUE(t.attachmentButtons[4]->interactable);
    // RemoveAttachment works on the selected mount; without this line it would take attachment 0
    // off mount 0.
    t.SetattachmentsPanel(2);
    t.RemoveAttachment();
    EXPECT_FALSE(Saved().towerPlus[7][7]);
    EXPECT_FALSE(t.mountIcons[2]->gameObject->activeSelf());
}

TEST_F(TowerScreenTest, TheFenceAndTheMineAreOfferedOnlyWhatTheyUse) {
    TowerCustom& t = Screen([](DataController& d) {
        d.level = 5;
        d.coins = 1000;
        d.towersB[0] = d.towersB[6] = true;
        d.towerLevel[0] = d.towerLevel[6] = 3;
    });
    struct Case {
        int kind;
        std::array<bool, 8> offered;
    };
    // The flags are in attachment order. The fence (0) lacks 1 and 5, the mine (6) lacks 0, 3 and
    // 5, and kind 2 stands for a tower that is offered all eight.
    for (const Case& c : {Case{0, {true, false, true, true, true, false, true, true}},
                          Case{6, {false, true, true, false, true, false, true, true}},
                          Case{2, {true, true, true, true, true, true, true, true}}}) {
        // Kind 2 is not owned in the starting record, so ownership and level are set here before
        // it is selected.
        data().towersB[static_cast<size_t>(c.kind)] = true;
        data().towerLevel[static_cast<size_t>(c.kind)] = 3;
        t.ChangeImage(c.kind);
        t.SetattachmentsPanel(0);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(Offered(t, k), c.offered[static_cast<size_t>(k)]) << c.kind << " " << k;
        t.CloseAttachmentPanel();
    }
    // What is not offered cannot be bought.
    t.ChangeImage(0);
    t.SetattachmentsPanel(0);
    // With 1000 coins and an owned fence, a lack of money cannot be the reason that nothing is
    // bought.
    t.AddAtachment(1);
    EXPECT_FALSE(data().towerPlusB[0][1]);
    EXPECT_EQ(data().coins, 1000);
}

TEST_F(TowerScreenTest, ARecordWithFourFittedKeepsTheFirstThree) {
    TowerCustom& t = Screen([](DataController& d) {
        d.towersB[0] = true;
        d.towerLevel[0] = 3;
        for (int k : {0, 2, 3, 6}) d.towerPlus[0][static_cast<size_t>(k)] = true;
    });
    // The fitted flags name no mount, so the three places fill in index order. Attachment 6 is the
    // one left over, and its flag is cleared in the saved record as well.
    EXPECT_EQ(t.attachmentsAdd, (std::array<int, 3>{0, 2, 3}));
    EXPECT_FALSE(Saved().towerPlus[0][6]);
}

TEST_F(TowerScreenTest, BadgesCountNewKindsAndNewMounts) {
    TowerCustom& t = Screen([](DataController& d) {
        d.level = 2;
        d.playerAlert[41] = true;
        d.towerAlert[0][0] = d.towerAlert[0][1] = true;
        d.towersB[0] = true;
    });
    // A hidden badge reads as an empty string, so a stale number in its Count text cannot be
    // mistaken for a shown one.
    auto badge = [&](int kind) {
        GameObject* b = t.kindButtons[static_cast<size_t>(kind)]->gameObject->Find("Badge");
        return b->activeSelf() ? b->Find("Count")->GetComponent<UiText>()->text : "";
    };
    // Kind 0 counts its two flagged mounts. Kind 1 has no mount flags, so its 1 comes from
    // playerAlert[41], the flag of the new kind itself.
    EXPECT_EQ(badge(0), "2");
    EXPECT_EQ(badge(1), "1");
    EXPECT_EQ(badge(2), "");
    EXPECT_TRUE(t.mountBadges[1]->activeSelf());
}

}  // namespace
}  // namespace grim
