// The totem screen: buying and choosing totems, the mounts the player level opens, equipping
// totem upgrades and what their descriptions say.
#include <gtest/gtest.h>

#include <algorithm>

#include "custom_fixture.hpp"
#include "menu/totem_custom.hpp"
#include "platform/ui/ui_image.hpp"

namespace grim {
namespace {

using test::CustomTest;

class TotemScreenTest : public CustomTest {
  protected:
    // Level 3 is set before the caller's edit runs, so a test that needs another level overrides
    // it there. The instance is fetched after Menu and opened last, so the screen shows the edited
    // record.
    TotemCustom& Screen(const std::function<void(DataController&)>& edit = {}) {
        Menu([&](DataController& d) {
            d.level = 3;
            if (edit) edit(d);
        });
        TotemCustom& t = *TotemCustom::instance;
        t.Open();
        return t;
    }
};

TEST_F(TotemScreenTest, TotemsAreBoughtWithCoinsAndChosen) {
    // 149 coins cover totem 1, which costs 100, but not totem 2. The dearer one is tried first,
    // while the purse is still full.
    TotemCustom& t = Screen([](DataController& d) { d.coins = 149; });
    EXPECT_EQ(t.totemName->text, "Ukaluka");
    EXPECT_FALSE(ChildShown(t.totemButtons[0], "Price"));
    EXPECT_TRUE(ChildShown(t.totemButtons[2], "Price"));
    for (int i = 0; i < 12; ++i) t.ChangeTotem(2);
    EXPECT_EQ(Refusals(), 12u);
    // all_of is true for an empty list, so the page check below means something only once at least
    // one store visit is known.
    EXPECT_FALSE(storePages.empty());
    EXPECT_TRUE(std::all_of(storePages.begin(), storePages.end(), [](int p) { return p == 1; }));
    EXPECT_EQ(data().ctotem, 0);
    t.ChangeTotem(1);
    EXPECT_EQ(t.totemName->text, "Rolulu");
    EXPECT_FALSE(ChildShown(t.totemButtons[1], "Price"));
    EXPECT_EQ(t.totemI2->sprite, t.totems[1]);
    EXPECT_EQ(MenuController::instance->totemI->sprite, t.totems[1]);  // the menu's own stage
    // Read back from the saved record, so this shows the purchase was written out: 149 - 100 = 49.
    GameData saved = Saved();
    EXPECT_EQ(saved.coins, 49);
    EXPECT_TRUE(saved.totemsB[1]);
    EXPECT_EQ(saved.ctotem, 1);
    // An owned one is chosen for nothing.
    t.ChangeTotem(0);
    EXPECT_EQ(Saved().ctotem, 0);
    EXPECT_EQ(Saved().coins, 49);
    EXPECT_EQ(TotemCustom::Price(3), 200);
}

TEST_F(TotemScreenTest, AtLevelThreeOnlyTheFirstMountOpens) {
    TotemCustom& t = Screen([](DataController& d) { d.totemAlert[0] = true; });
    EXPECT_FALSE(t.mountLocks[0]->activeSelf());
    EXPECT_TRUE(t.mountLocks[1]->activeSelf());
    EXPECT_TRUE(t.mountBadges[0]->activeSelf());
    // The locked mount is tried first. After mount 0 has opened the panel, an open panel would no
    // longer tell whether mount 1 was refused.
    t.UpgradeSelect(1);
    EXPECT_EQ(Message(), "Unlock at level 4");
    EXPECT_FALSE(t.upgradePanel->activeSelf());
    t.UpgradeSelect(0);
    EXPECT_TRUE(t.upgradePanel->activeSelf());
    // Opening a mount counts as seeing its news: the flag goes from the saved record and the badge
    // from the screen.
    EXPECT_FALSE(Saved().totemAlert[0]);
    EXPECT_FALSE(t.mountBadges[0]->activeSelf());
}

TEST_F(TotemScreenTest, EquippingOnAFullMountUnequipsTheOldOne) {
    TotemCustom& t = Screen([](DataController& d) {
        d.level = 5;
        // totemUpgrades holds the level won for an upgrade, 0 meaning not won; totemUp tells
        // whether it is equipped.
        d.totemUpgrades[2] = 1;
        d.totemUpgrades[6] = 3;
    });
    t.UpgradeSelect(1);
    // Only what was won is shown, with its level and its question mark.
    EXPECT_TRUE(ChildShown(t.upgradeButtons[6], "Text/AskButton"));
    EXPECT_FALSE(ChildShown(t.upgradeButtons[5], "Text/AskButton"));
    EXPECT_EQ(t.upgradeButtons[6]->gameObject->Find("Text/Level")->GetComponent<UiText>()->text, "3");
    t.SetUpgrade(2);
    // upgradesAdd maps a mount to the upgrade on it, while mountLevels shows that upgrade's level,
    // so mount 1 holds 2 but reads "1".
    EXPECT_EQ(t.upgradesAdd[1], 2);
    EXPECT_EQ(t.mountLevels[1]->text, "1");
    // The button of an equipped upgrade is disabled, so it cannot be picked again for a second
    // mount. Replacing it has to enable the button again, as checked below.
    EXPECT_FALSE(t.upgradeButtons[2]->interactable);
    t.UpgradeSelect(1);
    t.SetUpgrade(6);
    EXPECT_EQ(t.upgradesAdd[1], 6);
    EXPECT_EQ(t.mountLevels[1]->text, "3");
    EXPECT_TRUE(t.upgradeButtons[2]->interactable);
    GameData saved = Saved();
    EXPECT_FALSE(saved.totemUp[2]);
    EXPECT_TRUE(saved.totemUp[6]);
    // One not won is refused; now and then the store opens on its chest page.
    t.UpgradeSelect(0);
    for (int i = 0; i < 12; ++i) t.SetUpgrade(4);
    EXPECT_EQ(Refusals(), 12u);
    EXPECT_FALSE(data().totemUp[4]);
    EXPECT_FALSE(storePages.empty());
    EXPECT_TRUE(std::all_of(storePages.begin(), storePages.end(), [](int p) { return p == 0; }));
    // RemoveUpgrade takes no mount and works on the selected one, so mount 1 must be selected
    // again after the visit to mount 0.
    t.UpgradeSelect(1);
    t.RemoveUpgrade();
    EXPECT_FALSE(Saved().totemUp[6]);
    EXPECT_FALSE(t.mountIcons[1]->gameObject->activeSelf());
    EXPECT_EQ(t.mountLevels[1]->text, "");
}

TEST_F(TotemScreenTest, ARecordWithFourEquippedLosesTheFourth) {
    TotemCustom& t = Screen([](DataController& d) {
        d.level = 5;
        for (int k : {0, 3, 5, 7}) {
            d.totemUpgrades[static_cast<size_t>(k)] = 1;
            d.totemUp[static_cast<size_t>(k)] = true;
        }
    });
    // totemUp has a flag per upgrade but names no mount, so places are given in index order: 0, 3
    // and 5 are kept, and 7 loses its flag in the saved record too.
    EXPECT_EQ(t.upgradesAdd, (std::array<int, 4>{0, 3, 5, TotemCustom::kEmpty}));
    EXPECT_FALSE(Saved().totemUp[7]);
    EXPECT_TRUE(Saved().totemUp[5]);
}

TEST_F(TotemScreenTest, DescriptionsFollowTheLevel) {
    struct Case {
        int kind, level, idiom;
        const char* text;
    };
    // The percentages are not a plain multiple of the level: kinds 1 and 6 read 66 at level 2 but
    // 100 at level 3. The starting money is, at 200 a level: 400, then 600.
    const Case cases[] = {
        {6, 3, 0, "Get 100% more coins"},
        {6, 2, 0, "Get 66% more coins"},
        {1, 2, 0, "Get 66% more game money and start with 400"},
        {1, 3, 1, "Consigue 100% mas dinero de juego y empieza con 600"},
        {0, 2, 0, "Get 50% more life in the Totem"},
        {2, 1, 1, "Ten 4 mas segundos entre cada ronda"},
        {3, 3, 0, "Buy any ammo 45% cheaper"},
        {7, 1, 0, "Get 15% chances of recovering 5 lifes on each wave (Depends on your max life)"},
    };
    for (const Case& c : cases) EXPECT_EQ(TotemCustom::Description(c.kind, c.level, c.idiom), c.text);
    EXPECT_EQ(TotemCustom::Title(5, 1), "-Costo de mejora");
    EXPECT_EQ(TotemCustom::LevelLine(2, 1), "Nivel 2");

    // The language is set before the screen opens, so the fixed labels checked at the end are
    // already Spanish.
    TotemCustom& t = Screen([](DataController& d) {
        d.idiom = 1;
        d.totemUpgrades[1] = 2;
    });
    t.AskPanel(1);
    EXPECT_TRUE(t.askPanel->activeSelf());
    EXPECT_EQ(t.askTitle->text, "Mas Dinero");
    EXPECT_EQ(t.askLevel->text, "Nivel 2");
    EXPECT_EQ(t.askText->text, "Consigue 66% mas dinero de juego y empieza con 400");
    EXPECT_EQ(t.upgradesT->text, "Mejoras");
    EXPECT_EQ(t.quitarT->text, "Quitar\nActual");
}

}  // namespace
}  // namespace grim
