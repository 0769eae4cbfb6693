#pragma once

#include <string>

struct SDL_Surface;

namespace grim {

class Sprite;

// Turns a sprite's file into pixels: SVG rasterised at the size asked for (so it stays sharp
// at any scale), PNG loaded and, when another size is asked for, scaled smoothly. The frame
// renderer and the contact sheets both decode through here, so a sheet shows exactly what
// the game draws.
class SdlSpriteDecoder {
  public:
    // The largest side a decoded picture may have (texture limits of common renderers).
    static constexpr int kMaxSide = 4096;

    // Pixels at `scale` times the sprite's native size (32-bit with alpha for SVG; the caller
    // frees them), or null with the reason in `error`.
    static SDL_Surface* Decode(const Sprite& sprite, float scale, std::string& error);
    // The same at an exact pixel size.
    static SDL_Surface* DecodeSized(const Sprite& sprite, int width, int height,
                                    std::string& error);
};

}  // namespace grim
