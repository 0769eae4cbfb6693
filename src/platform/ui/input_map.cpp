/*
 * Maps actions to keys and pad buttons, and turns the table into names and back for storage. Held
 * and Down look an action up in the current table and ask the input snapshot about each bound key.
 * Bind, Conflicts and the name conversions work on a table passed in or returned, so an edited
 * copy takes effect only once it is given to Set.
 */
#include "platform/ui/input_map.hpp"

namespace grim {

namespace {
// Indexed by the Key value, so the order must follow the enum exactly. A name left out would shift
// those after it and leave a null pointer at the end, which KeyFromName would then compare
// against.
constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kKeyNames{
    "Left", "Right", "Up", "Down", "A", "D", "W", "S", "Space", "J", "K", "L", "R", "E", "Q", "F",
    "Escape", "Enter", "P", "M", "Backspace", "Tab", "F11",
    "B", "C", "G", "H", "I", "N", "O", "T", "U", "V", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
    "PadA", "PadB", "PadX", "PadY", "PadLB", "PadRB", "PadLT", "PadRT", "PadStart", "PadBack",
    "PadUp", "PadDown", "PadLeft", "PadRight"};

constexpr std::array<const char*, InputMap::kActions> kActionNames{
    "left", "right", "jump", "fire", "melee", "reload", "ability", "pause"};

InputMap::Binding B(Key k1, Key k2, Key p1, Key p2 = Key::Count) {
    InputMap::Binding b;
    b.keys = {k1, k2};
    b.pad = {p1, p2};
    return b;
}

// Calls f on each filled slot, keyboard first, and stops at the first true. Empty slots are
// skipped, so f never sees Key::Count.
template <typename F>
bool AnyOf(const InputMap::Binding& b, F f) {
    for (Key k : b.keys)
        if (k != Key::Count && f(k)) return true;
    for (Key k : b.pad)
        if (k != Key::Count && f(k)) return true;
    return false;
}
}  // namespace

const InputMap::Table& InputMap::Defaults() {
    // The keys the game always had, and the usual places on a pad.
    static const Table t{{
        B(Key::A, Key::Left, Key::PadLeft),
        B(Key::D, Key::Right, Key::PadRight),
        B(Key::W, Key::Up, Key::PadA),
        B(Key::Space, Key::J, Key::PadRT, Key::PadRB),
        B(Key::K, Key::Count, Key::PadX),
        B(Key::R, Key::Count, Key::PadY),
        B(Key::Q, Key::Count, Key::PadLB, Key::PadLT),
        B(Key::Escape, Key::P, Key::PadStart),
    }};
    return t;
}

InputMap::Table InputMap::table_ = InputMap::Defaults();

bool InputMap::Held(Action a) {
    return AnyOf(Of(a), [](Key k) { return Input::GetKey(k); });
}

bool InputMap::Down(Action a) {
    return AnyOf(Of(a), [](Key k) { return Input::GetKeyDown(k); });
}

bool InputMap::Bindable(Key k) {
    return k != Key::Count && k != Key::Escape && k != Key::Tab && k != Key::Enter &&
           k != Key::F11 && k != Key::Backspace;
}

bool InputMap::Bind(Table& t, Action a, size_t slot, Key k) {
    if (a == Action::Count || slot >= kSlots || !Bindable(k)) return false;
    Binding& b = t[static_cast<size_t>(a)];
    // The kind of key picks the row, so a pad button never displaces a keyboard key.
    auto& slots = IsPadKey(k) ? b.pad : b.keys;
    // The same key in the action's other slot moves rather than doubling.
    for (Key& other : slots)
        if (other == k) other = Key::Count;
    // Whatever the slot held is lost, not moved. With A and Left bound, putting Left in slot 0
    // leaves Left and an empty slot 1.
    slots[slot] = k;
    return true;
}

std::vector<Action> InputMap::Conflicts(const Table& t, Action a) {
    std::vector<Action> out;
    if (a == Action::Count) return out;
    const Binding& mine = t[static_cast<size_t>(a)];
    for (size_t i = 0; i < kActions; ++i) {
        const Action other = static_cast<Action>(i);
        if (other == a) continue;
        const Binding& theirs = t[i];
        // Two empty slots are no conflict, because AnyOf skips them on both sides.
        if (AnyOf(mine, [&](Key k) { return AnyOf(theirs, [k](Key t) { return t == k; }); }))
            out.push_back(other);
    }
    return out;
}

const char* InputMap::ActionName(Action a) {
    const auto i = static_cast<size_t>(a);
    return i < kActions ? kActionNames[i] : "";
}

const char* InputMap::KeyName(Key k) {
    const auto i = static_cast<size_t>(k);
    return i < kKeyNames.size() ? kKeyNames[i] : "";
}

Key InputMap::KeyFromName(const std::string& name) {
    for (size_t i = 0; i < kKeyNames.size(); ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return Key::Count;
}

std::map<std::string, std::vector<std::string>> InputMap::ToNames(const Table& t) {
    std::map<std::string, std::vector<std::string>> out;
    for (size_t i = 0; i < kActions; ++i) {
        auto& list = out[kActionNames[i]];
        // Returning false keeps AnyOf going, which makes it a plain walk over the filled slots.
        AnyOf(t[i], [&](Key k) {
            list.emplace_back(KeyName(k));
            return false;
        });
    }
    return out;
}

// Slots are filled in list order, keyboard and pad apart: "Space", "PadRT", "J" gives the keys
// Space and J and the button PadRT. An empty slot has no name, so a key saved from slot 1 alone
// comes back in slot 0.
InputMap::Table InputMap::FromNames(const std::map<std::string, std::vector<std::string>>& names) {
    Table t = Defaults();
    for (size_t i = 0; i < kActions; ++i) {
        auto it = names.find(kActionNames[i]);
        if (it == names.end()) continue;
        // Starts empty, not from the defaults: an action listed with no usable names ends up
        // unbound.
        Binding b;
        size_t nk = 0, np = 0;
        for (const std::string& n : it->second) {
            const Key k = KeyFromName(n);
            // Unknown names arrive as Key::Count, which is not bindable, so they are dropped here
            // too.
            if (!Bindable(k)) {
                // Escape stays the pause key it always was; other fixed keys are dropped.
                if (k == Key::Escape && static_cast<Action>(i) == Action::Pause && nk < kSlots) b.keys[nk++] = k;
                continue;
            }
            // Names beyond the two slots of their kind are ignored.
            if (IsPadKey(k) && np < kSlots) b.pad[np++] = k;
            else if (!IsPadKey(k) && nk < kSlots) b.keys[nk++] = k;
        }
        t[i] = b;
    }
    return t;
}

}  // namespace grim
