#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace grim {

// The keys the game knows, and a gamepad's buttons beside them (Pad...; the sticks and
// the triggers arrive as buttons too), so that one binding table serves both.
enum class Key { Left, Right, Up, Down, A, D, W, S, Space, J, K, L, R, E, Q, F, Escape, Enter, P, M,
                 Backspace, Tab, F11,
                 B, C, G, H, I, N, O, T, U, V, X, Y, Z,
                 Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
                 LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt,
                 PadA, PadB, PadX, PadY, PadLB, PadRB, PadLT, PadRT, PadStart, PadBack,
                 PadUp, PadDown, PadLeft, PadRight,
                 Count };

// The device the player used last: on-screen prompts show its keys or buttons.
enum class Device { Keyboard, Pad, Touch };

inline bool IsPadKey(Key k) { return k >= Key::PadA && k < Key::Count; }

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int id = 0;
    Vec2 screen;  // canvas pixels, origin top-left
    Phase phase = Phase::Began;
    bool overUi = false;  // set when a UI element took the touch as it began
};

// The input of one frame as a snapshot. The window backend fills it from its events; tests
// and the autoplay bot write it directly.
class Input {
public:
    // Joystick axis from -1 to 1. The on-screen joystick and the keyboard both feed it.
    static float horizontal;
    static std::vector<Touch> touches;
    // Text typed this frame, UTF-8; a backspace (also a held one repeating) arrives as '\b'.
    static std::string textTyped;
    // Mouse wheel steps this frame (positive: away from the user) and the pointer position
    // in canvas pixels, for scroll views.
    static float wheel;
    static Vec2 pointer;
    // A gamepad's left stick, -1 to 1 across (beside Pad keys for the stick's directions).
    static float padAxis;
    static Device lastDevice;
    // The pad in use was pulled out this frame: a battle or race pauses, as it would for a
    // lost window (plugging it back in resumes nothing by itself).
    static bool padLost;
    // The first key that went down this frame (Key::Count: none), for rebinding.
    static Key FirstKeyDown();

    static bool GetKey(Key k) { return held_.count(k) != 0; }
    static bool GetKeyDown(Key k) { return down_.count(k) != 0; }
    static bool AnyKeyDown() { return !down_.empty(); }
    static void Press(Key k);
    static void Release(Key k);
    // Called by the engine at the end of each frame: "down" lasts one frame.
    static void EndFrame();
    static void Reset();

private:
    static std::set<Key> held_, down_;
};

}  // namespace grim
