#pragma once

#include <map>

struct _SDL_GameController;
union SDL_Event;

namespace grim {

// The gamepads through SDL's game-controller layer: each one plugged in (also during the
// run) is opened, each one pulled out is closed and its buttons let go. Buttons become the
// input snapshot's Pad keys; the left stick becomes Input::padAxis and, pushed far enough,
// the Pad direction keys; the triggers become PadLT and PadRT. The pad in use (the one that
// gave the last input, while a pad was the device used last) pulled out sets Input::padLost;
// with no pad left, the prompts go back to the keyboard's names.
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // True when the event was a gamepad's.
    bool Handle(const SDL_Event& e);
    int connected() const { return static_cast<int>(pads_.size()); }
    // Lets go of every pad key (focus lost, a pad pulled out).
    static void ReleaseAll();

private:
    void Axis(int axis, int value);
    // A pad's input: it becomes the pad in use.
    void Used(int id);
    std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
    int inUse_ = -1;                            // the pad that gave the last input
    bool ready_ = false;
};

}  // namespace grim
