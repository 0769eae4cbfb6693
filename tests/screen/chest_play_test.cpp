// The chest screen played from the menu as a player does, with touches alone and with keys
// alone: every kind opens, pays and comes back to the menu with the record saved.
#include <gtest/gtest.h>

#include "menu/chest_controller.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "screen/ui_fixture.hpp"

namespace grim::test {
namespace {

enum class Way { Touches, Keys };

class ChestPlay : public UiFixture, public testing::WithParamInterface<Way> {
  protected:
    bool keys() const { return GetParam() == Way::Keys; }

    // A tap at the button's centre, or Tab until the highlight is on it and Enter.
    void Press(GameObject* o) {
        ASSERT_NE(o, nullptr);
        UiButton* b = o->GetComponent<UiButton>();
        ASSERT_NE(b, nullptr) << PathOf(o);
        if (!keys()) {
            TapOn(o);
            return;
        }
        for (int tabs = 0; UiKeyboard::Target() != b; ++tabs) {
            ASSERT_LT(tabs, 60) << "Tab never reaches " << PathOf(o);
            PressKey(grim::Key::Tab);
        }
        PressKey(grim::Key::Enter);
    }
};

TEST_P(ChestPlay, EveryKindOpensPaysAndGoesBackToTheMenu) {
    Menu(3, [](DataController& d) {
        d.xp = 400;
        d.chest = {1, 1, 1};
        d.tutC = d.tutC2 = false;
        d.gunLevel.fill(2);
        d.towerLevel.fill(1);
    });
    int equipped = 0;
    for (int kind = 2; kind >= 0; --kind) {
        SCOPED_TRACE(testing::Message() << "chest kind " << kind);
        ASSERT_EQ(scene().name(), "Menu");
        const GameData before = *DataController::instance;
        Press(Named("Canvas/Chest" + std::to_string(2 - kind)));
        Frames(1);
        ASSERT_EQ(scene().name(), "Chest");
        ChestController& cc = *ChestController::instance;
        EXPECT_EQ(cc.c, kind);
        const int taps = cc.ran;
        for (int i = 0; i <= taps; ++i) Press(Named("Canvas/ChestHolder/Chest"));
        EXPECT_FALSE(cc.bc->interactable) << "open after " << taps << " taps and one more";
        RealSeconds(4.5);  // long enough for a duplicate's prize too
        GameObject* equip = Named("Canvas/EquipB");
        const bool offer = equip != nullptr;
        if (offer) {
            Press(equip);
            ++equipped;
        } else {
            Press(Named("Canvas/DoneB"));
        }
        Frames(2);
        ASSERT_EQ(scene().name(), "Menu");
        DataController& d = *DataController::instance;
        EXPECT_EQ(d.chest[static_cast<size_t>(kind)], 0);
        EXPECT_GE(d.coins + d.gems, before.coins + before.gems + taps) << "the taps paid";
        EXPECT_EQ(Named("Canvas/Chest" + std::to_string(2 - kind)), nullptr) << "no chest of that kind left";
        RealSeconds(0.2);
    }
    (void)equipped;
}

INSTANTIATE_TEST_SUITE_P(Ways, ChestPlay, testing::Values(Way::Touches, Way::Keys),
                         [](const testing::TestParamInfo<Way>& i) {
                             return i.param == Way::Touches ? "Touches" : "Keys";
                         });

}  // namespace
}  // namespace grim::test
