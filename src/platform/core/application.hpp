#pragma once

#include <functional>

namespace grim {

class Component;

// Application-wide events from the window: focus changes (the game pauses or saves when
// the player switches away) and a quit request.
class Application {
public:
    // `owner` may be null (the listener lives for the run); otherwise the listener is
    // dropped once its component is gone.
    static void OnFocusChanged(const Component* owner, std::function<void(bool focused)> fn);
    static void NotifyFocus(bool focused);  // the window backend calls this
    static bool focused() { return focused_; }

    static void Quit() { quit_ = true; }
    static bool quitRequested() { return quit_; }
    static void Reset();  // forgets listeners and the quit request (tests)

private:
    static bool focused_;
    static bool quit_;
};

}  // namespace grim
