#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/input_map.hpp"

namespace grim {

class GameObject;
class MenuController;
class UiBuilder;
class UiText;

// The window where the player binds keys and pad buttons: one row per action with two
// keyboard and two pad slots. A slot pressed waits for the next key or button (Escape or
// the pad's Back leaves it as it was) and binds it; a key that another action uses too is
// allowed, with a warning naming both; "Reset" brings back the usual keys. Every change is
// saved with the settings. Opened from the settings window, which it gives back on closing.
class KeyBindingsScreen : public Component {
public:
    static GameObject* Build(UiBuilder& ui, GameObject* canvas, GameObject* back, MenuController& m);

    // Starts waiting for the key of a slot (0, 1: keyboard; 2, 3: pad).
    void Listen(Action a, int column);
    bool listening() const { return listening_; }
    // The warning line: the actions sharing a key, or empty.
    const std::string& warning() const { return warning_; }

    void Update() override;
    void OnDestroy() override;
    void Cancel();
    void Refresh();

    static const char* Label(int index, int idiom);  // 0 title, 1 reset, 2 "press" (4 on a pad), 3 "shares"

private:
    Weak<MenuController> menu_;
    std::vector<std::vector<Weak<UiText>>> cells_;  // [action][column]
    std::vector<Weak<UiText>> names_;
    Weak<UiText> title_, reset_, status_;
    bool listening_ = false;
    int listenFrames_ = 0;
    Action action_ = Action::Count;
    int column_ = 0;
    std::string warning_;
};

}  // namespace grim
