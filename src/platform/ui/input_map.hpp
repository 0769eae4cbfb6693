#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/input.hpp"

namespace grim {

// What the player does in a battle or a race, whatever the key or button.
enum class Action { Left, Right, Jump, Fire, Melee, Reload, Ability, Pause, Count };

// The keys and pad buttons bound to each action, which the player can change. Each action
// has up to kSlots keyboard keys and kSlots pad buttons; Held/Down read the input snapshot
// through them. Menus keep their own fixed keys (UiKeyboard): Tab, the arrows and Enter, and
// on the pad the direction buttons, A and B.
class InputMap {
public:
    static constexpr size_t kSlots = 2;
    static constexpr size_t kActions = static_cast<size_t>(Action::Count);
    // One action's keys: keyboard first, then pad; Key::Count marks an empty slot.
    struct Binding {
        std::array<Key, kSlots> keys{Key::Count, Key::Count};
        std::array<Key, kSlots> pad{Key::Count, Key::Count};
        bool operator==(const Binding&) const = default;
    };
    using Table = std::array<Binding, kActions>;

    static bool Held(Action a);
    static bool Down(Action a);

    static const Table& Defaults();
    static const Table& Current() { return table_; }
    static const Binding& Of(Action a) { return table_[static_cast<size_t>(a)]; }
    static void Set(const Table& t) { table_ = t; }
    static void ResetToDefaults() { table_ = Defaults(); }

    // Binds `k` to slot `slot` of the action's keyboard keys (a pad button: its pad slots).
    // Keys that must stay free (Escape: cancel; Tab and Enter: the menus) are refused:
    // false. A key bound elsewhere stays there too: Conflicts() reports it.
    static bool Bind(Table& t, Action a, size_t slot, Key k);
    static bool Bindable(Key k);
    // The other actions that share a key with `a` in `t`.
    static std::vector<Action> Conflicts(const Table& t, Action a);

    static const char* ActionName(Action a);  // stable names for the settings file
    static const char* KeyName(Key k);        // "Space", "PadA"; "" for Key::Count
    static Key KeyFromName(const std::string& name);  // Key::Count when unknown

    // The table as names per action, and back; names that mean nothing are skipped, and
    // an action missing from `names` keeps its default.
    static std::map<std::string, std::vector<std::string>> ToNames(const Table& t);
    static Table FromNames(const std::map<std::string, std::vector<std::string>>& names);

private:
    static Table table_;
};

}  // namespace grim
