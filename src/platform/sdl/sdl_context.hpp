// Room sdl, the only one that includes SDL: window, drawing, fonts, sound output and input events.
#pragma once

#include <string>

namespace grim {

// SDL and its image and font libraries, started once for the process and shut down when
// the last context goes. Each part reports a failure in one log line; what failed is then
// simply unavailable (no window, no text).
class SdlContext {
public:
    explicit SdlContext(bool video);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool videoReady() const { return video_; }
    bool fontsReady() const { return fonts_; }

private:
    bool video_ = false;
    bool fonts_ = false;
};

}  // namespace grim
