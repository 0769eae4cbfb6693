// Room sdl, the only one that includes SDL: window, drawing, fonts, sound output and input events.
#pragma once

#include <string>

namespace grim {

// SDL and its image and font libraries, started once for the process and shut down when
// the last context goes. Each part but video reports a failure in one log line; what failed
// is then simply unavailable (no window, no text).
class SdlContext {
public:
    explicit SdlContext(bool video);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // Video is ready only where a window can be seen: SDL's invisible drivers ("offscreen",
    // "dummy"), its last resort without a display, count only when SDL_VIDEODRIVER asks for
    // them. Otherwise `videoError()` says why, for the caller's one line.
    bool videoReady() const { return video_; }
    const std::string& videoError() const { return videoError_; }
    bool fontsReady() const { return fonts_; }

private:
    bool video_ = false;
    std::string videoError_;
    bool fonts_ = false;
};

}  // namespace grim
