/*
 * Starts SDL, PNG loading and fonts for the first context and shuts them down with the last,
 * counted in `users`. Video is separate: each context that asks for it starts the subsystem and
 * gives it back itself. Failures do not throw; they leave a flag false.
 */
#include "platform/sdl/sdl_context.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "platform/system/log.hpp"

namespace grim {

namespace {
// Contexts alive now; it is a plain int, so contexts must not be made or destroyed on several
// threads at once.
int users = 0;

// Whether SDL_VIDEODRIVER names `driver` (it may list several, comma-separated).
bool Asked(const std::string& driver) {
    const char* env = std::getenv("SDL_VIDEODRIVER");
    if (!env) return false;
    // Commas at both ends make whole names match: "x11,dummy" becomes ",x11,dummy,", which
    // contains ",dummy," but not ",dum,".
    const std::string list = std::string(",") + env + ",";
    return list.find("," + driver + ",") != std::string::npos;
}
}  // namespace

SdlContext::SdlContext(bool video) {
    if (users++ == 0) {
        if (SDL_Init(SDL_INIT_EVENTS) != 0) Log::Write(std::string("SDL start failed: ") + SDL_GetError());
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            Log::Write(std::string("PNG loading unavailable: ") + IMG_GetError());
    }
    if (video) {
        // Without a desktop session only the console's own driver can show a window; trying
        // the desktop ones would only print their complaints.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!video_ && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            videoError_ = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        } else if (!video_) {
            videoError_ = SDL_GetError();
        } else if (const std::string driver = SDL_GetCurrentVideoDriver();
                   (driver == "offscreen" || driver == "dummy") && !Asked(driver)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            // Cleared so that the destructor does not give the subsystem back a second time.
            video_ = false;
            videoError_ = "no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
        }
    }
    // TTF_Init counts its calls; skipping it when fonts already run lets one TTF_Quit end them.
    fonts_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!fonts_) Log::Write(std::string("Fonts unavailable: ") + TTF_GetError());
}

SdlContext::~SdlContext() {
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (--users == 0) {
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

}  // namespace grim
