#include <gtest/gtest.h>

#include "menu/menu_controller.hpp"
#include "menu/menu_texts.hpp"
#include "menu_fixture.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {
namespace {

using test::MenuTest;

// Every menu text widget against the table column of a language; the count of widgets
// checked, so that a test can tell that the screen really has them.
int ExpectTexts(MenuController& m, int idiom) {
    int checked = 0;
    const auto check = [&](const auto& widgets, const auto& table, const char* what) {
        for (size_t i = 0; i < widgets.size(); ++i) {
            const UiText* t = widgets[i].get();
            const char* want = MenuTexts::Get(table, i, idiom);
            if (!t || !want) continue;
            EXPECT_EQ(t->text, want) << what << "[" << i << "]";
            ++checked;
        }
    };
    check(m.modesText, MenuTexts::modes, "modesText");
    check(m.buttonsText, MenuTexts::buttons, "buttonsText");
    check(m.settingsText, MenuTexts::settings, "settingsText");
    check(m.controlsText, MenuTexts::controls, "controlsText");
    check(m.tutoText, MenuTexts::tutorial, "tutoText");
    check(m.tutoEx, MenuTexts::tutorialHints, "tutoEx");
    check(m.normalTitles, MenuTexts::mapTitles, "normalTitles");
    check(m.raceTitles, MenuTexts::mapTitles, "raceTitles");
    check(m.hardTitles, MenuTexts::mapTitles, "hardTitles");
    return checked;
}

void ExpectOneMark(MenuController& m, int idiom) {
    for (const auto* marks : {&m.idiomCheck, &m.idiomCheck2}) {
        ASSERT_EQ(marks->size(), 2u);
        for (size_t i = 0; i < marks->size(); ++i)
            EXPECT_EQ((*marks)[i]->activeSelf(), static_cast<int>(i) == idiom);
    }
}

TEST_F(MenuTest, LanguageSwitchAtLevelZeroRewritesInPlace) {
    MenuController& m = Open();
    // The menu's own texts: four modes, four screen buttons, three settings, the Controls
    // panel's title, 18 tutorial texts, two hints and eight titles in each of the three map lists.
    EXPECT_EQ(ExpectTexts(m, 0), 4 + 4 + 3 + 1 + 18 + 2 + 24);
    ExpectOneMark(m, 0);
    const size_t loads = scene().loadHistory().size();

    m.ChangeIdiom(1);
    EXPECT_EQ(Saved().idiom, 1);
    EXPECT_EQ(ExpectTexts(m, 1), 56);
    EXPECT_EQ(m.normalTitles[5]->text, "Montaña Azul");
    ExpectOneMark(m, 1);
    Seconds(1.2);
    EXPECT_EQ(scene().loadHistory().size(), loads) << "no reload during the first-start tutorial";
    EXPECT_TRUE(Active(m.tutoP));

    m.ChangeIdiom(0);
    EXPECT_EQ(ExpectTexts(m, 0), 56);
    ExpectOneMark(m, 0);
}

TEST_F(MenuTest, LanguageSwitchAboveLevelZeroReloadsTheMenu) {
    MenuController& m = Open([](DataController& d) { d.level = 1; });
    const Weak<MenuController> first(&m);
    m.ChangeIdiom(1);
    Frames(1);
    ASSERT_EQ(scene().loadHistory().back(), "Menu");
    MenuController& again = *MenuController::instance;
    // A new controller may take the old one's memory, so the handle tells them apart.
    EXPECT_FALSE(first) << "the menu was rebuilt";
    Frames(1);
    EXPECT_EQ(ExpectTexts(again, 1), 56);
    EXPECT_EQ(again.unlockText->text, "");
    again.SetPanel(2);
    EXPECT_EQ(again.unlockText->text, "Desbloqueo a nivel 3");
    ExpectOneMark(again, 1);
}

// The Controls panel names every key the game answers to (by default, after a touch: the
// keyboard's), each beside its control's picture.
TEST_F(MenuTest, TheControlsPanelNamesEveryKey) {
    Open([](DataController& d) { d.level = 2; });
    GameObject* window = scene().Find("Canvas/Controls/Window");
    ASSERT_NE(window, nullptr);
    std::string all;
    int pictures = 0;
    for (const auto& o : scene().objects()) {
        bool inside = false;
        for (const GameObject* p = o.get(); p; p = p->parent()) inside |= p == window;
        if (!inside) continue;
        if (const auto* t = o->GetComponent<UiText>()) all += t->text + "|";
        pictures += o->name == "Picture" || o->name == "Knob";
    }
    for (const char* key : {"A / D / \u2190 / \u2192", "W", "Space / J", "|K|", "|R|", "|Q|", "Esc", "Tab", "Enter", "Keyboard"})
        EXPECT_NE(all.find(key), std::string::npos) << key << " in " << all;
    EXPECT_EQ(pictures, 8);  // seven pictures and the joystick's knob on its base
}

TEST_F(MenuTest, UnknownLanguageLeavesTheTexts) {
    MenuController& m = Open([](DataController& d) { d.idiom = 1; });
    data().idiom = 5;
    m.CheckIdiom();
    EXPECT_EQ(ExpectTexts(m, 1), 56);
    for (const auto* marks : {&m.idiomCheck, &m.idiomCheck2})
        for (const auto& mark : *marks) EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
}  // namespace grim
