/*
 * Keeps one page of a panel active by its index and switches the whole panel off after the last.
 */
#include "menu/tutorial_pages.hpp"

#include "platform/core/game_object.hpp"

namespace grim {

void TutorialPages::Start() {
    page = 0;
    ShowPage();
}

void TutorialPages::ShowPage() {
    for (size_t i = 0; i < pages.size(); ++i)
        if (GameObject* p = pages[i].get()) p->SetActive(static_cast<int>(i) == page);
}

void TutorialPages::Next() {
    // With no pages this closes at once, since 0 + 1 >= 0.
    if (page + 1 >= static_cast<int>(pages.size())) {
        Close();
        return;
    }
    ++page;
    ShowPage();
}

void TutorialPages::Close() {
    gameObject->SetActive(false);
}

}  // namespace grim
