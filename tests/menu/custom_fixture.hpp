#pragma once

#include <string>
#include <vector>

#include "menu/menu_controller.hpp"
#include "menu_fixture.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim::test {

// The menu with its customisation screens: the store pages they ask for are counted (the
// store itself is not part of these tests), and the unlock-at-level message is read back.
class CustomTest : public MenuTest {
  protected:
    MenuController& Menu(const std::function<void(DataController&)>& edit = {}) {
        MenuController& m = Open(edit);
        m.openStorePage = [this](int page) { storePages.push_back(page); };
        return m;
    }
    // The message a refusal showed; the message's lockout is lifted for the next one.
    std::string Message() {
        MenuController& m = *MenuController::instance;
        const std::string t = m.unlockText ? m.unlockText->text : "";
        m.unlockText->text.clear();
        m.isReadyUnlock = true;
        return t;
    }
    size_t Refusals() { return Played("Sounds/error"); }
    size_t Confirmations() { return Played("Sounds/chaChing"); }
    static bool ChildShown(const Weak<UiButton>& b, const char* path) {
        GameObject* o = b ? b->gameObject->Find(path) : nullptr;
        return o && o->activeSelf();
    }

    // A mouse click at the centre of `o` (a FrontEnd must route the touches).
    void Tap(GameObject* o) {
        ASSERT_NE(o, nullptr);
        Vec2 screen;
        ASSERT_TRUE(UiEvents::CentreOf(o, screen)) << o->name << " is not on screen";
        Input::touches = {Touch{1, screen, Touch::Phase::Began}};
        Frames(1);
        Input::touches = {Touch{1, screen, Touch::Phase::Ended}};
        Frames(1);
        Input::touches.clear();
        Frames(1);
    }
    // The count a badge shows; empty while it is hidden.
    static std::string BadgeText(const Weak<GameObject>& badge) {
        GameObject* b = badge.get();
        if (!b || !b->activeInHierarchy()) return "";
        GameObject* t = b->Find("Count");
        return t ? t->GetComponent<UiText>()->text : "";
    }

    std::vector<int> storePages;
};

}  // namespace grim::test
