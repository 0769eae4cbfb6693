#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace grim {

class SdlGamepads;
class SdlRenderer;

// The game window: 1280 x 720 logical canvas, resizable, high-DPI aware, optionally full
// screen (F11 toggles), vsync. It turns SDL's events into the input snapshot: mouse and
// fingers become touches (several at once), keys and gamepads (SdlGamepads) become key
// states, keys also typed text, the
// wheel scrolls, focus changes reach Application, closing the window asks to quit.
class SdlWindow {
public:
    // Null (with a log line) when no window can be opened.
    static std::unique_ptr<SdlWindow> Open(bool fullscreen);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The renderer drawing into this window; taken once.
    std::unique_ptr<SdlRenderer> TakeRenderer();
    // Reads all pending events into the input snapshot; call once before each frame.
    void PollEvents();
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // The player's display: a window, full screen at the desktop's mode, or a borderless
    // window over the whole desktop. Vertical sync on or off for the window's renderer (only
    // an accelerated one on a real display has it; vsync() tells what is in effect).
    enum class Display { Window, Fullscreen, Borderless };
    void SetDisplay(Display d);
    void SetVsync(bool on);
    // The window's size in screen pixels.
    void Size(int& width, int& height) const;
    // Whether presenting a frame waits for the display (vsync), and the display's refresh
    // rate (0 when it does not say): a loop without vsync paces itself to that rate.
    bool vsync() const { return vsync_; }
    double refreshHz() const;

    // One event into the snapshot (exposed for tests, which push synthetic events).
    void Handle(const SDL_Event& e);

private:
    SdlWindow() = default;
    int FingerId(int64_t sdlFinger);
    void TouchEvent(int id, float x, float y, int phase);
    void ReleaseAll();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlGamepads> pads_;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool vsyncCapable_ = false;  // the renderer can wait for the display at all
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;
    int nextFinger_ = 1;
    std::vector<int> pendingEnds_;  // touches that ended in the frame they began
};

}  // namespace grim
