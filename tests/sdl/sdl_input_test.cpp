// Keys and gamepads as SDL delivers them: events pushed into SDL's queue and read by the
// window as a frame does, into the snapshot and the player's bindings.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"
#include "platform/ui/ui_events.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

class SdlInput : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        sdl = std::make_unique<SdlContext>(true);
        if (!sdl->videoReady()) GTEST_SKIP() << "no video driver";
        window = SdlWindow::Open(false);
        ASSERT_NE(window, nullptr);
        window->PollEvents();  // whatever the system queued at start
        Input::EndFrame();
    }
    void TearDown() override {
        window.reset();
        sdl.reset();
        Headless::TearDown();
    }
    // Events into SDL's queue, then one frame's poll.
    void Poll(std::initializer_list<SDL_Event> events) {
        Input::EndFrame();
        for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        window->PollEvents();
    }
    static SDL_Event Button(Uint32 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = button;
        return e;
    }
    static SDL_Event Axis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode sc) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        return e;
    }
    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlInput, PadButtonsSticksAndTriggersBecomeActions) {
    Poll({Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)});
    EXPECT_TRUE(Input::GetKeyDown(Key::PadA));
    EXPECT_TRUE(InputMap::Down(Action::Jump));
    EXPECT_EQ(Input::lastDevice, Device::Pad);
    Poll({Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)});
    EXPECT_FALSE(InputMap::Held(Action::Jump));

    // The stick: analog across, a press of its direction once pushed far.
    Poll({Axis(SDL_CONTROLLER_AXIS_LEFTX, 6000)});
    EXPECT_EQ(Input::padAxis, 0);  // resting
    Poll({Axis(SDL_CONTROLLER_AXIS_LEFTX, -12000)});
    EXPECT_LT(Input::padAxis, -0.3f);
    EXPECT_FALSE(Input::GetKey(Key::PadLeft));
    EXPECT_FLOAT_EQ(UiEvents::KeyboardAxis(), Input::padAxis);
    Poll({Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768)});
    EXPECT_TRUE(InputMap::Held(Action::Left));
    EXPECT_EQ(UiEvents::KeyboardAxis(), -1);
    Poll({Axis(SDL_CONTROLLER_AXIS_LEFTX, -14000)});  // between let-go and press: held on
    EXPECT_TRUE(Input::GetKey(Key::PadLeft));
    Poll({Axis(SDL_CONTROLLER_AXIS_LEFTX, 0)});
    EXPECT_FALSE(Input::GetKey(Key::PadLeft));
    EXPECT_EQ(Input::padAxis, 0);
    Poll({Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000)});
    EXPECT_TRUE(Input::GetKeyDown(Key::PadDown));  // menus move with the stick too

    Poll({Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000), Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X)});
    EXPECT_TRUE(InputMap::Down(Action::Fire));
    EXPECT_TRUE(InputMap::Down(Action::Melee));

    // A pad pulled out lets go of all it held.
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 12345;
    Poll({gone});
    EXPECT_FALSE(InputMap::Held(Action::Fire));
    EXPECT_FALSE(InputMap::Held(Action::Melee));
    EXPECT_FALSE(Input::GetKey(Key::PadDown));
    // A pad announced that cannot be opened is logged, nothing else.
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 99;
    Poll({added});
    bool logged = false;
    for (const auto& line : Log::Lines()) logged = logged || line.rfind("Gamepad not opened", 0) == 0;
    EXPECT_TRUE(logged);
}

TEST_F(SdlInput, RebindingTakesTheKeyFromWhatItDidBefore) {
    Poll({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE)});
    EXPECT_TRUE(InputMap::Down(Action::Fire));
    EXPECT_EQ(Input::lastDevice, Device::Keyboard);
    Poll({KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE)});

    InputMap::Table t = InputMap::Defaults();
    InputMap::Bind(t, Action::Fire, 0, Key::F);
    InputMap::Bind(t, Action::Fire, 1, Key::LeftCtrl);
    InputMap::Set(t);
    Poll({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE)});
    EXPECT_FALSE(InputMap::Down(Action::Fire));
    Poll({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F)});
    EXPECT_TRUE(InputMap::Down(Action::Fire));
    Poll({KeyEvent(SDL_KEYUP, SDL_SCANCODE_F), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LCTRL)});
    EXPECT_TRUE(InputMap::Down(Action::Fire));
}

}  // namespace
}  // namespace grim

namespace grim {
namespace {

// A pad plugged in and pulled out for real: SDL's virtual pad, announced and taken away by
// SDL itself. Pulling out the pad in use flags the loss for one frame (a battle or race
// pauses on it), and the prompts fall back to the keyboard; a spare pad or a pad the
// player had put down for the keyboard pulls out quietly.
class SdlPadPlug : public SdlInput {
protected:
    // A virtual pad plugged in and seen by the window; its device index (-1: none).
    int Plug() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) return -1;
        Poll({});
        return index;
    }
    static SDL_JoystickID Id(int index) { return SDL_JoystickGetDeviceInstanceID(index); }
    void Unplug(int index) {
        ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
        Poll({});
    }
    SDL_Event Press(SDL_JoystickID id, Uint8 button) {
        SDL_Event e = Button(SDL_CONTROLLERBUTTONDOWN, button);
        e.cbutton.which = id;
        return e;
    }
};

TEST_F(SdlPadPlug, PullingOutThePadInUseIsSeenOnceAndOnlyForThatPad) {
    const int first = Plug();
    if (first < 0) GTEST_SKIP() << "no virtual pads: " << SDL_GetError();
    bool connected = false;
    for (const auto& line : Log::Lines()) connected = connected || line.rfind("Gamepad connected", 0) == 0;
    ASSERT_TRUE(connected);
    const SDL_JoystickID id = Id(first);
    const int second = Plug();
    ASSERT_GE(second, 0);

    // The first pad plays; the second, never used, is pulled out: nothing is lost.
    Poll({Press(id, SDL_CONTROLLER_BUTTON_A)});
    ASSERT_EQ(Input::lastDevice, Device::Pad);
    Unplug(second);
    EXPECT_FALSE(Input::padLost);
    EXPECT_EQ(Input::lastDevice, Device::Pad);

    // The pad in use pulled out: lost this frame only, its buttons let go, the keyboard named.
    Poll({Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A), Press(id, SDL_CONTROLLER_BUTTON_X)});
    ASSERT_TRUE(InputMap::Held(Action::Melee));
    Unplug(SDL_NumJoysticks() - 1);
    EXPECT_TRUE(Input::padLost);
    EXPECT_FALSE(InputMap::Held(Action::Melee));
    EXPECT_EQ(Input::lastDevice, Device::Keyboard);
    Poll({});
    EXPECT_FALSE(Input::padLost);

    // A pad put down for the keyboard pulls out quietly.
    const int again = Plug();
    ASSERT_GE(again, 0);
    Poll({Press(Id(again), SDL_CONTROLLER_BUTTON_B), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE)});
    ASSERT_EQ(Input::lastDevice, Device::Keyboard);
    Unplug(again);
    EXPECT_FALSE(Input::padLost);
}

}  // namespace
}  // namespace grim
