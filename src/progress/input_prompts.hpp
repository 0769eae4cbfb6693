#pragma once

#include <initializer_list>
#include <string>

#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"

namespace grim {

// What the on-screen prompts call the keys and pad buttons, in the game's two languages
// (0 English, 1 Spanish), for the device the player used last: the battle's and the race's
// actions through the player's current bindings, the menus' fixed keys as UiKeyboard reads them.
class InputPrompts {
public:
    // The menus' own keys: move the highlight, press it, the next button, leave a window.
    enum class MenuKey { Move, Press, Next, Back };

    // The device a prompt names: the pad when it was used last, else the keyboard (a touch
    // player reads the keyboard's names where a prompt must show something).
    static Device Shown();
    // Whether a prompt that only helps key and pad players should show (not after a touch).
    static bool Wanted() { return Input::lastDevice != Device::Touch; }

    // "Space", "Esc", "RT"; "" for Key::Count.
    static std::string KeyLabel(Key k, int idiom);
    // The keys (or pad buttons) bound to the actions on `device`, joined by " / ", the pad's
    // directions as one "D-pad" group; "-" when none is bound.
    static std::string Of(std::initializer_list<Action> actions, Device device, int idiom);
    static std::string Of(Action a, Device device, int idiom) { return Of({a}, device, idiom); }
    static std::string Menu(MenuKey k, Device device, int idiom);
    // "<keys>: <what>", as a hint line writes it.
    static std::string Hint(const std::string& keys, const std::string& what) { return keys + ": " + what; }
};

}  // namespace grim
