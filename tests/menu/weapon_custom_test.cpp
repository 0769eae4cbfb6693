// The weapon screen: buying weapons, the mounts their levels open, attachments, camouflages,
// the statistics panel and its badges.
#include <gtest/gtest.h>

#include <algorithm>

#include "custom_fixture.hpp"
#include "menu/weapon_custom.hpp"
#include "platform/ui/ui_image.hpp"

namespace grim {
namespace {

using test::CustomTest;

class WeaponScreenTest : public CustomTest {
  protected:
    // The default is player level 1, which is enough to buy weapon 1 but not weapon 2. The edit
    // runs after it and may raise it.
    WeaponCustom& Screen(const std::function<void(DataController&)>& edit = {}) {
        Menu([&](DataController& d) {
            d.level = 1;
            if (edit) edit(d);
        });
        WeaponCustom& w = *WeaponCustom::instance;
        w.Open();
        return w;
    }
    // The text of one line of the statistics panel; tests compare it as shown, with its percent
    // sign.
    static std::string Stat(WeaponCustom& w, int i) { return w.statTexts[static_cast<size_t>(i)]->text; }
};

TEST_F(WeaponScreenTest, AnUnownedWeaponWithEnoughCoinsIsBoughtAndShownInOneTap) {
    WeaponCustom& w = Screen([](DataController& d) {
        d.coins = 20;
        d.playerAlert[30] = true;  // the Uzi became buyable
    });
    EXPECT_TRUE(ChildShown(w.weaponButtons[1], "Price"));
    EXPECT_FALSE(ChildShown(w.weaponButtons[1], "Lock"));
    EXPECT_TRUE(ChildShown(w.weaponButtons[2], "Lock"));  // the AK-17 needs level 2
    // Counted just before the tap, so that the check below sees the one confirmation of this
    // purchase and nothing earlier.
    const size_t ok = Confirmations();
    w.ChangeW(1);
    EXPECT_EQ(w.currentW, 1);
    EXPECT_EQ(w.nameT->text, "Uzi");
    EXPECT_EQ(Confirmations(), ok + 1);
    EXPECT_FALSE(ChildShown(w.weaponButtons[1], "Price"));
    const GameData saved = Saved();
    EXPECT_TRUE(saved.gunsB[1]);
    // Buying a weapon also gives its camouflage 0, so the weapon has something to wear from the
    // start.
    EXPECT_TRUE(saved.cammosB[1][0]);
    // The Uzi costs 15: 20 - 15 = 5. The same 5 must reach the menu's own coin label, not just the
    // record.
    EXPECT_EQ(saved.coins, 5);
    EXPECT_FALSE(saved.playerAlert[30]);  // seen
    EXPECT_EQ(MenuController::instance->coinsText->text, "5");
}

TEST_F(WeaponScreenTest, LockedAndUnaffordableWeaponsAreRefused) {
    // One coin below the Uzi's price.
    WeaponCustom& w = Screen([](DataController& d) { d.coins = 14; });
    w.ChangeW(2);
    EXPECT_EQ(Message(), "Unlock at level 2");
    EXPECT_EQ(Refusals(), 1u);
    // Short of coins, the store opens on its coin page about every other time.
    for (int i = 0; i < 20; ++i) w.ChangeW(1);
    // The one level refusal above plus these twenty. The refusal happens on each tap, whether or
    // not the store opens with it.
    EXPECT_EQ(Refusals(), 21u);
    // The store opens by chance, so the count is only held between wide bounds around the expected
    // ten; an exact number would make the test fail at random.
    EXPECT_GT(storePages.size(), 2u);
    EXPECT_LT(storePages.size(), 18u);
    EXPECT_TRUE(std::all_of(storePages.begin(), storePages.end(), [](int p) { return p == 1; }));
    EXPECT_FALSE(data().gunsB[1]);
    EXPECT_EQ(data().coins, 14);
    EXPECT_EQ(w.currentW, 0);
}

TEST_F(WeaponScreenTest, MountsOpenWithTheWeaponLevel) {
    WeaponCustom& w = Screen([](DataController& d) {
        d.gunLevel[0] = 1;  // shown as 2
        d.weaponAlert[0][0] = true;
    });
    // Mount 0 asks for a shown level 3, which is stored as 2, so a stored 1 is one short.
    EXPECT_TRUE(w.mountLocks[0]->activeSelf());
    w.SelectAddAtachment(0);
    EXPECT_EQ(Message(), "Unlock at level 3");
    EXPECT_FALSE(w.attachmentPanel->activeSelf());
    data().gunLevel[0] = 2;
    // Choosing the weapon again redraws the mounts after the direct change to its level.
    w.ChangeW(0);
    EXPECT_FALSE(w.mountLocks[0]->activeSelf());
    EXPECT_TRUE(w.mountLocks[1]->activeSelf());
    EXPECT_TRUE(w.mountBadges[0]->activeSelf());
    w.SelectAddAtachment(0);
    EXPECT_TRUE(w.attachmentPanel->activeSelf());
    EXPECT_FALSE(Saved().weaponAlert[0][0]);
    EXPECT_FALSE(w.mountBadges[0]->activeSelf());
    w.SelectAddAtachment(1);
    EXPECT_EQ(Message(), "Unlock at level 4");
}

TEST_F(WeaponScreenTest, FittingOnAFullMountReplacesItAndTheOldOneStaysOwned) {
    WeaponCustom& w = Screen([](DataController& d) {
        // A stored level of 2 opens the first mount and no other, so both attachments below have
        // to compete for it.
        d.gunLevel[0] = 2;
        d.coins = 320;
    });
    w.SelectAddAtachment(0);
    w.AddAtachment(0);  // bought and fitted
    EXPECT_FALSE(w.attachmentPanel->activeSelf());
    EXPECT_EQ(w.attachmentsAdd[0], 0);
    EXPECT_FALSE(w.attachmentButtons[0]->interactable);
    EXPECT_EQ(Stat(w, 0), "30");  // the damage attachment's value, in green
    // Fitting closed the panel, so the mount is selected again before the next attachment is
    // chosen.
    w.SelectAddAtachment(0);
    w.AddAtachment(2);
    EXPECT_EQ(w.attachmentsAdd[0], 2);
    EXPECT_TRUE(w.attachmentButtons[0]->interactable);
    // The damage falls from 30 back to 15: the replaced attachment must stop counting as soon as
    // it leaves the mount.
    EXPECT_EQ(Stat(w, 0), "15");
    EXPECT_EQ(Stat(w, 2), "80%");
    GameData saved = Saved();
    // The two attachments took 300 of the 320 coins, which leaves too little for attachment 5
    // further down.
    EXPECT_EQ(saved.coins, 20);
    // gunPlusB means owned and gunPlus means fitted; replacing an attachment clears the second
    // flag only.
    EXPECT_TRUE(saved.gunPlusB[0][0]);
    EXPECT_FALSE(saved.gunPlus[0][0]);
    EXPECT_TRUE(saved.gunPlus[0][2]);
    // Back on the mount costs nothing the second time; short of coins a new one is refused.
    w.SelectAddAtachment(0);
    w.AddAtachment(0);
    EXPECT_EQ(data().coins, 20);
    EXPECT_TRUE(data().gunPlus[0][0]);
    w.SelectAddAtachment(0);
    w.AddAtachment(5);
    EXPECT_FALSE(data().gunPlusB[0][5]);
    EXPECT_TRUE(w.attachmentPanel->activeSelf());
    // The refusal left the panel open with mount 0 still selected, so the removal acts on that
    // mount without another selection.
    w.RemoveAttachment();
    EXPECT_EQ(w.attachmentsAdd[0], WeaponCustom::kEmpty);
    EXPECT_FALSE(Saved().gunPlus[0][0]);
    EXPECT_TRUE(Saved().gunPlusB[0][0]);
}

TEST_F(WeaponScreenTest, ARecordWithFourFittedKeepsTheFirstThree) {
    WeaponCustom& w = Screen([](DataController& d) {
        d.gunLevel[0] = 4;
        for (int k : {1, 3, 4, 6}) {
            d.gunPlusB[0][static_cast<size_t>(k)] = true;
            d.gunPlus[0][static_cast<size_t>(k)] = true;
        }
    });
    // The fitted flags carry no mount, so the three places go to the lowest numbers: 1, 3 and 4.
    // Attachment 6 comes off in the saved record but stays owned.
    EXPECT_EQ(w.attachmentsAdd, (std::array<int, 3>{1, 3, 4}));
    EXPECT_FALSE(Saved().gunPlus[0][6]);
    EXPECT_TRUE(Saved().gunPlusB[0][6]);
}

TEST_F(WeaponScreenTest, CamouflagesByCoinsGemsAndLevels) {
    WeaponCustom& w = Screen([](DataController& d) {
        d.gunLevel[0] = 0;
        d.coins = 30;
        d.gems = 0;
    });
    // Weapon level 0: the panel stays shut.
    EXPECT_TRUE(w.cammoLock->activeSelf());
    w.OpenCammoPanel();
    EXPECT_EQ(Message(), "Unlock at level 2");
    EXPECT_FALSE(w.cammoPanel->activeSelf());

    // Stored 4 is shown as level 5. The player stays at level 1, and that is what the refusals
    // below turn on: camouflage 13 asks for level 4, which the weapon has already passed.
    data().gunLevel[0] = 4;
    data().cammosB[0][22] = true;  // from weapon level 5, with its flag
    data().weaponAlert[0][9] = true;
    data().weaponAlert[0][3] = true;
    w.ChangeW(0);
    w.OpenCammoPanel();
    ASSERT_TRUE(w.cammoPanel->activeSelf());
    EXPECT_EQ(w.cammoBadge->Find("Count")->GetComponent<UiText>()->text, "2");
    struct Case {
        int cammo;
        const char* message;  // the refusal's, or nothing when it is worn
    };
    // The first three are refused for the level, with a message. Camouflage 18 is refused for want
    // of gems, with no message.
    for (const Case& c : {Case{21, "Unlock at level 5"}, Case{13, "Unlock at level 4"},
                          Case{1, "Unlock at level 2"}, Case{18, ""}}) {
        // Taken anew on each pass, so every case must add exactly one refusal of its own.
        const size_t refusals = Refusals();
        w.ChangeCammo(c.cammo);
        EXPECT_EQ(Message(), c.message) << c.cammo;
        EXPECT_EQ(Refusals(), refusals + 1) << c.cammo;
        EXPECT_NE(data().gunCammo[0], c.cammo);
    }
    EXPECT_TRUE(storePages.empty());  // lack of gems never opens the store
    w.ChangeCammo(7);  // 25 coins
    EXPECT_EQ(data().gunCammo[0], 7);
    // 30 - 25 = 5. One tap both buys the camouflage and puts it on.
    EXPECT_EQ(Saved().coins, 5);
    EXPECT_TRUE(Saved().cammosB[0][7]);
    EXPECT_FALSE(ChildShown(w.cammoButtons[7], "Lock"));
    // Wearing the top level's camouflage clears its own flag; camouflage 2 clears flag 3.
    w.ChangeCammo(22);
    EXPECT_FALSE(Saved().weaponAlert[0][9]);
    // Ownership is set directly because the 5 coins left and the player's level are not what this
    // step is about; wearing is what clears the flag.
    data().cammosB[0][2] = true;
    w.ChangeCammo(2);
    EXPECT_FALSE(Saved().weaponAlert[0][3]);
    // Flags 9 and 3 were the two behind the badge's earlier "2", so with both cleared it goes
    // away.
    EXPECT_FALSE(w.cammoBadge->activeSelf());
    EXPECT_EQ(Saved().gunCammo[0], 2);
}

TEST_F(WeaponScreenTest, ThePanelShowsPlusValuesOnlyWhereTheyAreLarger) {
    WeaponCustom& w = Screen([](DataController& d) {
        d.level = 5;
        d.gunsB[7] = true;
        d.gunPlus[7][0] = true;  // the Bazooka's damage attachment
        d.gunPlus[7][1] = true;
        d.gunLevel[7] = 3;
    });
    w.ChangeW(7);
    EXPECT_EQ(w.nameT->text, "Bazooka");
    EXPECT_EQ(Stat(w, 0), "400");
    // Statistic 1 shows its raised value in green, from the fitted attachment 1. Statistic 2 has
    // no attachment fitted here.
    EXPECT_EQ(Stat(w, 1), "96%");
    EXPECT_EQ(Stat(w, 2), "60%");
    EXPECT_EQ(w.statTexts[1]->color.g, 1);
    // A quarter of the bar per unit makes 0.25 a bullet life of 1.
    EXPECT_FLOAT_EQ(w.baseBars[4]->fillAmount, 0.25f);  // bullet life at a quarter a unit
    EXPECT_EQ(w.levelT->text, "4");
    // The Bazooka's picture is its loaded one, in the worn camouflage.
    EXPECT_EQ(w.bigPicture->sprite, WeaponCustom::WeaponSprite(7, 0));
    // Shows that the camouflage number matters to the picture; otherwise the check above could
    // pass with any camouflage worn.
    EXPECT_NE(WeaponCustom::WeaponSprite(7, 0), WeaponCustom::WeaponSprite(7, 1));
}

TEST_F(WeaponScreenTest, BadgesCountTheNewThingsOfEachWeapon) {
    WeaponCustom& w = Screen([](DataController& d) {
        d.level = 2;
        d.playerAlert[31] = true;  // the AK-17 became buyable
        d.playerAlert[32] = true;
        d.weaponAlert[0][0] = true;
        d.weaponAlert[0][4] = true;
        d.weaponAlert[0][5] = true;
    });
    // Gives an empty string for a hidden badge, so "no badge" and a number are told apart in one
    // comparison.
    auto badge = [&](int weapon) {
        GameObject* b = w.weaponButtons[static_cast<size_t>(weapon)]->gameObject->Find("Badge");
        return b->activeSelf() ? b->Find("Count")->GetComponent<UiText>()->text : "";
    };
    // Weapon 0 counts one mount flag and two camouflage flags. The camouflage badge counts just
    // the latter two, flags 4 and 5, which mark buttons 5 and 9: flag numbers are not camouflage
    // numbers.
    EXPECT_EQ(badge(0), "3");
    EXPECT_EQ(badge(2), "1");
    EXPECT_EQ(badge(1), "");
    EXPECT_EQ(w.cammoBadge->Find("Count")->GetComponent<UiText>()->text, "2");
    EXPECT_TRUE(ChildShown(w.cammoButtons[5], "Badge"));
    EXPECT_TRUE(ChildShown(w.cammoButtons[9], "Badge"));
    EXPECT_FALSE(ChildShown(w.cammoButtons[13], "Badge"));
}

}  // namespace
}  // namespace grim
