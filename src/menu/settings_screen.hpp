#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "progress/game_settings.hpp"

namespace grim {

class GameObject;
class MenuController;
class UiBuilder;
class UiButton;
class UiText;

// The settings window of the menu: volumes, display, vertical sync, UI scale, language,
// screen shake, what happens when the window loses focus, the fire mode and the touch
// controls. Each row shows its value between a "<" and a ">" button, which step it; every
// step is saved at once. It takes the place of the menu's small settings window and gives
// it back on closing. Its texts follow the menu's language.
class SettingsScreen : public Component {
public:
    // Builds the window under `canvas`, hidden; `back` is the window it was opened from.
    // Returns the window's overlay, to be shown by the caller's button.
    static GameObject* Build(UiBuilder& ui, GameObject* canvas, GameObject* back, MenuController& m);

    // One row: its label's table entry, and how a step changes the settings.
    struct Row {
        int label;
        std::function<void(GameSettings&, int dir)> step;
        std::function<std::string(const GameSettings&, int idiom)> value;
    };
    static const std::vector<Row>& Rows();
    // The texts of the window in English and Spanish: title, reset, the rows' labels.
    static const char* Text(int index, int idiom);
    static constexpr int kTitle = 0, kReset = 1, kFirstRow = 2;

    void Update() override;
    void Refresh();

private:
    Weak<MenuController> menu_;
    std::vector<Weak<UiText>> labels_, values_;
    Weak<UiText> title_, reset_, keys_, hint_;
    static bool reopen_;  // the menu is being rebuilt in another language from this window
    int shownIdiom_ = -1;
    GameSettings shownSettings_;
};

}  // namespace grim
