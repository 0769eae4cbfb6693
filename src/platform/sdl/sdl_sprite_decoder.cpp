#include "platform/sdl/sdl_sprite_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#if GRIM_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/render/sprite.hpp"

namespace grim {

namespace {
int Side(float v) {
    return std::clamp(static_cast<int>(std::lround(v)), 1, SdlSpriteDecoder::kMaxSide);
}

SDL_Surface* LoadSvg(const char* file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file, "rb");
    if (!rw) return nullptr;
#if GRIM_SANITIZE
    // The SVG loader keeps a little of every picture it refuses to the end of the run, where
    // the leak checker's fast stacks cannot name it. Its own allocations are left out of the
    // check; the picture the game gets is a copy made outside, so a surface the game forgets
    // is still reported.
    __lsan_disable();
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    __lsan_enable();
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    SDL_Surface* copy = SDL_DuplicateSurface(raw);
    SDL_FreeSurface(raw);
    return copy;
#else
    SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return img;
#endif
}

// Smooth scaling works on 32-bit pixels only; paletted or 24-bit PNGs are widened first.
SDL_Surface* To32Bit(SDL_Surface* s) {
    if (s->format->BytesPerPixel == 4) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}
}  // namespace

SDL_Surface* SdlSpriteDecoder::Decode(const Sprite& sprite, float scale, std::string& error) {
    if (!sprite.isSvg() && scale == 1) return DecodeSized(sprite, 0, 0, error);
    return DecodeSized(sprite, Side(sprite.pixelSize.x * scale), Side(sprite.pixelSize.y * scale),
                       error);
}

SDL_Surface* SdlSpriteDecoder::DecodeSized(const Sprite& sprite, int width, int height,
                                           std::string& error) {
    SDL_Surface* img = nullptr;
    if (sprite.isSvg()) {
        img = LoadSvg(sprite.file.c_str(), std::clamp(width, 1, kMaxSide),
                      std::clamp(height, 1, kMaxSide));
    } else {
        img = IMG_Load(sprite.file.c_str());
    }
    if (!img) {
        error = IMG_GetError();
        if (error.empty()) error = "not decodable";
        return nullptr;
    }
    const bool resize = width > 0 && height > 0 && (img->w != width || img->h != height);
    if (!resize) return img;
    img = To32Bit(img);
    if (!img) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, std::clamp(width, 1, kMaxSide),
                                       std::clamp(height, 1, kMaxSide), 32, img->format->format);
    if (out && SDL_SoftStretchLinear(img, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    if (!out) error = SDL_GetError();
    SDL_FreeSurface(img);
    return out;
}

}  // namespace grim
