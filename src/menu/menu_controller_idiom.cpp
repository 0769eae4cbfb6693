// The menu's language: the switch and the texts it writes.
#include "menu/menu_controller.hpp"
#include "menu/menu_texts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
// Fills widgets by position and stops at the shorter of the two arrays. A missing translation
// leaves the widget's present text instead of blanking it.
template <size_t N, size_t M>
void Write(const std::array<Weak<UiText>, N>& widgets, const std::array<MenuTexts::Pair, M>& table,
           int idiom) {
    for (size_t i = 0; i < N && i < M; ++i)
        if (const char* text = MenuTexts::Get(table, i, idiom))
            if (UiText* t = widgets[i].get()) t->text = text;
}

// The position of a mark is its language number, so at most one mark per list is lit.
void Marks(const std::vector<Weak<GameObject>>& marks, int idiom) {
    for (size_t i = 0; i < marks.size(); ++i)
        if (GameObject* m = marks[i].get()) m->SetActive(static_cast<int>(i) == idiom);
}
}  // namespace

void MenuController::ChangeIdiom(int x) {
    DataController* d = DataController::instance.get();
    if (!d) return;
    d->idiom = x;
    // Must precede the reload below: the new menu's Start reads the record from the save again and
    // would otherwise bring back the old language.
    d->SaveData();
    CheckIdiom();
    // Above the first-start tutorial every screen is rebuilt in the new language.
    if (d->level > 0) scene().LoadScene("Menu");
}

void MenuController::CheckIdiom() {
    DataController* d = DataController::instance.get();
    if (!d) return;
    const int idiom = d->idiom;
    Marks(idiomCheck, idiom);
    Marks(idiomCheck2, idiom);
    // Any other language number only moves the check marks; the texts stay as they are.
    if (idiom != MenuTexts::kEnglish && idiom != MenuTexts::kSpanish) return;
    Write(modesText, MenuTexts::modes, idiom);
    Write(buttonsText, MenuTexts::buttons, idiom);
    Write(settingsText, MenuTexts::settings, idiom);
    Write(controlsText, MenuTexts::controls, idiom);
    Write(tutoText, MenuTexts::tutorial, idiom);
    Write(tutoEx, MenuTexts::tutorialHints, idiom);
    // The three map panels share one title table, so map k has the same name in each mode.
    Write(normalTitles, MenuTexts::mapTitles, idiom);
    Write(raceTitles, MenuTexts::mapTitles, idiom);
    Write(hardTitles, MenuTexts::mapTitles, idiom);
}

}  // namespace grim
