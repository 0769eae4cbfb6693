/*
 * Translates SDL controller events into the game's Input state. Handle receives each event, opens
 * and closes pads, and passes buttons and axes on as Key presses and releases. All open pads feed
 * the same keys and the same padAxis, while inUse_ remembers which pad was last really used, so
 * that losing it can be told from losing an idle one. Handle returns true for controller events it
 * knows, even if they change nothing.
 */
#include "platform/sdl/sdl_gamepads.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/system/log.hpp"
#include "platform/ui/input.hpp"

namespace grim {

namespace {
// How far a stick or trigger must go to count as a press; a little less lets it go again,
// so that a stick held at the edge does not flicker.
constexpr int kPress = 16000, kLetGo = 12000;
// Below this the stick rests: worn sticks never centre exactly.
constexpr int kDeadZone = 8000;

// Key::Count stands for "no key"; Handle ignores buttons that map to it.
Key ButtonKey(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLB;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRB;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        default: return Key::Count;
    }
}

// A key pressed past kPress and let go under kLetGo.
void Threshold(Key k, int value) {
    // Between the two limits nothing changes: 17000 presses, 13000 keeps the key held, 11000 lets
    // it go. A release is sent only for a held key, so a resting stick sends none.
    if (value >= kPress) Input::Press(k);
    else if (value < kLetGo && Input::GetKey(k)) Input::Release(k);
}
}  // namespace

SdlGamepads::SdlGamepads() {
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) Log::Write(std::string("No gamepads: ") + SDL_GetError());
    // Pads already plugged in arrive as device-added events at the first poll.
}

SdlGamepads::~SdlGamepads() {
    // Pads are closed while the subsystem still runs.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Lets go of every key from PadA up to Count and centres the axis, whichever pad held them. It
// relies on the order of the enum: a key of another device placed after PadA would be released
// too.
void SdlGamepads::ReleaseAll() {
    for (int k = static_cast<int>(Key::PadA); k < static_cast<int>(Key::Count); ++k)
        Input::Release(static_cast<Key>(k));
    Input::padAxis = 0;
}

void SdlGamepads::Axis(int axis, int value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // Outside the dead zone the value is not rescaled, so the axis jumps from 0 to about
            // 0.24 at 8000. The full left value -32768 comes out just below -1, which the limits
            // below correct.
            Input::padAxis = std::abs(value) < kDeadZone ? 0 : static_cast<float>(value) / 32767.0f;
            if (Input::padAxis > 1) Input::padAxis = 1;
            if (Input::padAxis < -1) Input::padAxis = -1;
            // Both directions see every value, one of them negated: a swing from left to right
            // presses PadRight and releases PadLeft in the same event.
            Threshold(Key::PadRight, value);
            Threshold(Key::PadLeft, -value);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL's vertical axis grows downwards, so positive values mean down.
            Threshold(Key::PadDown, value);
            Threshold(Key::PadUp, -value);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: Threshold(Key::PadLT, value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: Threshold(Key::PadRT, value); break;
        default: break;
    }
}

void SdlGamepads::Used(int id) {
    // Ids of pads that are not open are ignored, so inUse_ names an open pad or is -1.
    if (pads_.count(id)) inUse_ = id;
}

bool SdlGamepads::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event `which` is a device index; in the removal, button and axis events it
            // is the instance id. The map is therefore keyed by the id read from the opened pad.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                Log::Write(std::string("Gamepad not opened: ") + SDL_GetError());
                return true;
            }
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (pads_.count(id)) {
                // SDL counts opens of the same pad; this gives back the extra one and leaves the
                // stored pointer valid.
                SDL_GameControllerClose(pad);  // the same pad announced twice
                return true;
            }
            pads_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            Log::Write(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(e.cdevice.which);
            if (it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                Log::Write("Gamepad disconnected");
                // This test must come before the next two lines, which reset the values it reads.
                if (e.cdevice.which == inUse_ && Input::lastDevice == Device::Pad) Input::padLost = true;
                if (e.cdevice.which == inUse_) inUse_ = -1;
                if (pads_.empty() && Input::lastDevice == Device::Pad) Input::lastDevice = Device::Keyboard;
            }
            // Whatever it held must not stay held.
            ReleaseAll();
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const Key k = ButtonKey(e.cbutton.button);
            if (k == Key::Count) return true;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) Used(e.cbutton.which);
            if (e.type == SDL_CONTROLLERBUTTONDOWN) Input::Press(k);
            else Input::Release(k);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            // Only a push past the press limit marks the pad as used, so a drifting stick on
            // another pad does not take over.
            if (std::abs(e.caxis.value) >= kPress) Used(e.caxis.which);
            Axis(e.caxis.axis, e.caxis.value);
            return true;
        default: return false;
    }
}

}  // namespace grim
