/*
 * Builds the text that prompts show for keys and pad buttons. KeyLabel names a single key; Of
 * looks up the current bindings of several actions and joins their labels, using KeyLabel for
 * everything except the pad's directions; Menu answers from fixed names. An idiom of 1 gives
 * Spanish and any other number English. Nothing is cached, so a string fetched earlier does not
 * follow a later rebinding or change of device.
 */
#include "progress/input_prompts.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace grim {

namespace {
bool Spanish(int idiom) { return idiom == 1; }

// The pad's direction buttons (the left stick presses them too).
const char* PadArrow(Key k) {
    switch (k) {
        case Key::PadUp: return "\u2191";
        case Key::PadDown: return "\u2193";
        case Key::PadLeft: return "\u2190";
        case Key::PadRight: return "\u2192";
        default: return nullptr;
    }
}

const char* Dpad(int idiom) { return Spanish(idiom) ? "Cruceta" : "D-pad"; }
}  // namespace

Device InputPrompts::Shown() {
    return Input::lastDevice == Device::Pad ? Device::Pad : Device::Keyboard;
}

std::string InputPrompts::KeyLabel(Key k, int idiom) {
    // Pad directions are handled first and get the group's name in front, as in "Cruceta ↑", which
    // tells them apart from the keyboard arrows below.
    if (const char* arrow = PadArrow(k)) return std::string(Dpad(idiom)) + " " + arrow;
    switch (k) {
        case Key::Left: return "\u2190";
        case Key::Right: return "\u2192";
        case Key::Up: return "\u2191";
        case Key::Down: return "\u2193";
        case Key::Space: return Spanish(idiom) ? "Espacio" : "Space";
        case Key::Escape: return "Esc";
        case Key::Enter: return Spanish(idiom) ? "Intro" : "Enter";
        case Key::Backspace: return Spanish(idiom) ? "Retroceso" : "Backspace";
        case Key::LeftShift: return Spanish(idiom) ? "Mayus izq." : "Left Shift";
        case Key::RightShift: return Spanish(idiom) ? "Mayus der." : "Right Shift";
        case Key::LeftCtrl: return Spanish(idiom) ? "Ctrl izq." : "Left Ctrl";
        case Key::RightCtrl: return Spanish(idiom) ? "Ctrl der." : "Right Ctrl";
        case Key::LeftAlt: return "Alt";
        case Key::PadStart: return "Start";
        case Key::PadBack: return "Back";
        case Key::Count: return "";
        default: break;
    }
    // Letters, digits, F11, Tab; the pad's lettered buttons and shoulders without "Pad".
    std::string name = InputMap::KeyName(k);
    // rfind with position 0 matches only at the start of the name, so just a leading "Pad" is cut.
    if (IsPadKey(k) && name.rfind("Pad", 0) == 0) name.erase(0, 3);
    return name;
}

std::string InputPrompts::Of(std::initializer_list<Action> actions, Device device, int idiom) {
    std::vector<std::string> parts;
    std::string arrows;  // the pad's directions, gathered into one group
    // Slot by slot across the actions: "A / D / ← / →", each action's first keys first.
    for (size_t slot = 0; slot < InputMap::kSlots; ++slot)
        for (Action a : actions) {
            const InputMap::Binding& b = InputMap::Of(a);
            // Key::Count marks an empty slot and is skipped.
            const Key k = (device == Device::Pad ? b.pad : b.keys)[slot];
            if (k == Key::Count) continue;
            if (const char* arrow = PadArrow(k)) {
                // Two actions may share a direction, so an arrow already in the group is not added
                // again.
                if (arrows.find(arrow) == std::string::npos) arrows += (arrows.empty() ? "" : " ") + std::string(arrow);
                continue;
            }
            std::string label = KeyLabel(k, idiom);
            // Labels are compared, not keys: two different keys that read the same appear once.
            if (std::find(parts.begin(), parts.end(), label) == parts.end()) parts.push_back(std::move(label));
        }
    // The group goes first whatever slot its directions came from. With PadLeft, RT and PadRight
    // bound, the result is "D-pad ← → / RT".
    if (!arrows.empty()) parts.insert(parts.begin(), std::string(Dpad(idiom)) + " " + arrows);
    if (parts.empty()) return "-";
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " / ") + p;
    return out;
}

std::string InputPrompts::Menu(MenuKey k, Device device, int idiom) {
    const bool pad = device == Device::Pad;
    switch (k) {
        case MenuKey::Move:
            return pad ? Dpad(idiom) : "\u2190\u2191\u2192\u2193";
        case MenuKey::Press: return pad ? "A" : KeyLabel(Key::Enter, idiom);
        case MenuKey::Next: return pad ? "RB" : "Tab";
        // B presses a window's default button; the keyboard has Enter for that (above).
        case MenuKey::Back: return pad ? "B" : "";
    }
    // Reached only by a value outside the enum, since each MenuKey returns above.
    return "";
}

}  // namespace grim
