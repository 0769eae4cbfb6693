#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/math.hpp"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace grim {

class Sprite;

// A picture composed in memory and written as PNG: the contact sheets that show the art for
// review. Sprites go through the same decoder as the game's drawing; texts use the game's
// font. Needs an SdlContext for its fonts and PNG writing.
class SdlSheet {
  public:
    SdlSheet() = default;  // no pixels yet: texts can be measured
    SdlSheet(int width, int height, Color fill);
    ~SdlSheet();
    SdlSheet(const SdlSheet&) = delete;
    SdlSheet& operator=(const SdlSheet&) = delete;

    // Drops the pixels and starts a new picture; false when it cannot be made.
    bool Reset(int width, int height, Color fill);
    bool ok() const { return surface_ != nullptr; }
    int width() const;
    int height() const;

    void Fill(int x, int y, int w, int h, Color c);
    // A light chequer pattern, so that transparent parts of a sprite stay visible.
    void Checker(int x, int y, int w, int h, Color base);
    // A sprite rasterised at `scale` times its size with its top-left corner at (x, y), blended
    // over what is there; false with the reason in `error` when it cannot be decoded.
    bool DrawSprite(const Sprite& sprite, float scale, int x, int y, std::string& error);
    // Another sheet blended in with its top-left corner at (x, y).
    void DrawSheet(const SdlSheet& other, int x, int y);
    // A one-line text with its top-left corner at (x, y); its width, 0 without a font.
    int DrawText(const std::string& text, int x, int y, int px, Color c, bool bold = false);
    // The width and height the text would take.
    bool TextSize(const std::string& text, int px, bool bold, int& w, int& h);

    bool SavePng(const std::string& file, std::string& error) const;
    // The pixels (ARGB8888), null before Reset.
    SDL_Surface* surface() const { return surface_; }

  private:
    TTF_Font* Font(int px, bool bold);
    SDL_Surface* surface_ = nullptr;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace grim
