/*
 * Holds the input snapshot and ages it: Press and Release change the key sets, and EndFrame drops
 * what lasts one frame while held keys and axes stay.
 */
#include "platform/ui/input.hpp"

#include <algorithm>

namespace grim {

float Input::horizontal = 0;
std::vector<Touch> Input::touches;
std::string Input::textTyped;
float Input::wheel = 0;
Vec2 Input::pointer;
float Input::padAxis = 0;
Device Input::lastDevice = Device::Touch;
bool Input::padLost = false;
std::set<Key> Input::held_, Input::down_;

void Input::Press(Key k) {
    // A repeated press of a held key does not count as down again.
    if (held_.insert(k).second) down_.insert(k);
    lastDevice = IsPadKey(k) ? Device::Pad : Device::Keyboard;
}

// The lowest in enum order, not the earliest pressed.
Key Input::FirstKeyDown() { return down_.empty() ? Key::Count : *down_.begin(); }

void Input::Release(Key k) {
    // down_ is left alone, so a tap within one frame still registers.
    held_.erase(k);
}

void Input::EndFrame() {
    down_.clear();
    padLost = false;
    textTyped.clear();
    wheel = 0;
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) { return t.phase == Touch::Phase::Ended; }),
                  touches.end());
    for (auto& t : touches) t.phase = Touch::Phase::Stationary;
}

void Input::Reset() {
    horizontal = 0;
    touches.clear();
    textTyped.clear();
    wheel = 0;
    pointer = {};
    padAxis = 0;
    lastDevice = Device::Touch;
    padLost = false;
    held_.clear();
    down_.clear();
}

}  // namespace grim
