#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

class DataController;
class MenuController;
class Sprite;
class UiBuilder;
class UiButton;
class UiImage;
class UiText;

// What the weapon, tower and totem screens share: the menu's services as they call them,
// and the widgets they are built from (badges, locks, windows, bars, counters), so the
// three look and behave as one family.
class CustomScreen {
  public:
    static DataController* Data();
    static MenuController* Menu();
    static void PlaySound(int x);
    static void Unlock(int level);
    static void OpenStore(int page);
    static void UpdateText();
    // The menu recounts its four badges.
    static void MenuAlerts();
    static int Idiom();
    static bool Spanish();
    // A text pair by the current language.
    static const char* Pick(const char* en, const char* es);

    // A picture that is hidden while it has none (an empty mount).
    static void SetIcon(const Weak<UiImage>& img, const Sprite* s);
    static void SetText(const Weak<UiText>& t, const std::string& s);
    // A button's child by path, and one of its components; null when missing.
    static GameObject* Child(const Weak<UiButton>& b, const char* path);
    template <class T>
    static T* ChildOf(const Weak<UiButton>& b, const char* path) {
        GameObject* o = Child(b, path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static void ShowChild(const Weak<UiButton>& b, const char* path, bool on);
    // A tile's look: its own image's tint, and whether it takes presses.
    static void Tint(const Weak<UiButton>& b, Color c, bool interactable);
    // Escape on the open screen closes its topmost open panel; true when none was open, so
    // that the screen itself closes.
    static bool EscapeCloses(const Weak<GameObject>& screen,
                             std::initializer_list<const Weak<GameObject>*> panels);
    // A badge shows its count, hidden at 0 or less.
    static void ShowBadge(const Weak<GameObject>& badge, int count);

    // A weapon's or defence kind's level as the screens show it: level + 1, "x" at the top.
    static std::string ItemLevelLabel(int level);
    // The level bar of a weapon or defence kind.
    static float ItemLevelFill(int level, int xp);

    // A click that reaches `c` only while it exists, with the menu's click sound first.
    template <class T>
    static std::function<void()> Call(T* c, void (T::*op)()) {
        Weak<T> w(c);
        return [w, op] {
            Click();
            if (T* t = w.get()) (t->*op)();
        };
    }
    template <class T>
    static std::function<void()> Call(T* c, void (T::*op)(int), int x) {
        Weak<T> w(c);
        return [w, op, x] {
            Click();
            if (T* t = w.get()) (t->*op)(x);
        };
    }
    static void Click();

    // Widgets. A badge in the top-right corner (hidden) with a child text "Count".
    static GameObject* Badge(UiBuilder& ui, GameObject* parent, float size = 36,
                             const std::string& text = "0");
    // A shade with a padlock over `parent`, or over a part of it at `pos` (hidden).
    static GameObject* Lock(UiBuilder& ui, GameObject* parent, Vec2 size, Vec2 pos = {0, 0});
    static void CloseButton(UiBuilder& ui, GameObject* window, std::function<void()> fn);
    // The coin and gem counters of a window, refreshed by the menu's UpdateText.
    static void Counters(UiBuilder& ui, MenuController& m, GameObject* window);
    // A tile whose own image (tinted by the screen) is its highlight, with a button.
    static UiButton* Tile(UiBuilder& ui, GameObject* parent, const std::string& name, Vec2 pos,
                          Vec2 size, const char* sprite, Color color, std::function<void()> fn);
    // A bar frame with a fill of one of the bar sprites; returns the fill.
    static UiImage* Bar(UiBuilder& ui, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                        const char* fillSprite = kGreenBar);
    static constexpr const char* kGreenBar = "UI/Panels/05_bar_green";
    static constexpr const char* kBlueBar = "UI/Panels/07_bar_blue";
    // A price: an icon (coin or gem) and its amount, as a child "Price" of `parent`.
    static UiText* Price(UiBuilder& ui, GameObject* parent, Vec2 pos, bool gems,
                         const std::string& amount, float fontSize = 22);

    static constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};
    static constexpr Color kCream{1, 0.96f, 0.86f, 1};
    // A fitted attachment's button, and the chosen item's tile against the others.
    static constexpr Color kFitted{0.5f, 1, 0.1f, 0.8f};
    static constexpr Color kInvisible{0, 0, 0, 0};
    static constexpr Color kTileOff{1, 1, 1, 0.1f};
    static constexpr Color kTileOn{1, 1, 1, 0.25f};
};

}  // namespace grim
