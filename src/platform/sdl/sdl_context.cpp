#include "platform/sdl/sdl_context.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/system/log.hpp"

namespace grim {

namespace {
int users = 0;
}

SdlContext::SdlContext(bool video) {
    if (users++ == 0) {
        if (SDL_Init(SDL_INIT_EVENTS) != 0) Log::Write(std::string("SDL start failed: ") + SDL_GetError());
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            Log::Write(std::string("PNG loading unavailable: ") + IMG_GetError());
    }
    if (video) {
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!video_) Log::Write(std::string("No video: ") + SDL_GetError());
    }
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
