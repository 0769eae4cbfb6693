/*
 * Composes a picture in a memory surface and writes it out as PNG. Fills overwrite pixels, while
 * sprites, texts and other sheets first become surfaces of their own and are then blended in
 * through one helper. Drawing needs a surface from a successful Reset and otherwise does nothing;
 * measuring text needs just a font. Fonts open on first use and stay open until the sheet is
 * destroyed.
 */
#include "platform/sdl/sdl_sheet.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_sprite_decoder.hpp"
#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/render/sprite.hpp"

namespace grim {

namespace {
// Sets the blend mode on the source itself, where it stays after the call. SDL clips the blit to
// the target and writes the clipped area back into the rectangle, so that is a local copy.
void BlendOnto(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_Rect r{x, y, src->w, src->h};
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(src, nullptr, dst, &r);
}
}  // namespace

SdlSheet::SdlSheet(int width, int height, Color fill) {
    Reset(width, height, fill);
}

SdlSheet::~SdlSheet() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (surface_) SDL_FreeSurface(surface_);
}

bool SdlSheet::Reset(int width, int height, Color fill) {
    if (surface_) SDL_FreeSurface(surface_);
    // A zero or negative side becomes 1 pixel. If creation fails the old picture is already gone
    // and the sheet is left without a surface.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) Fill(0, 0, surface_->w, surface_->h, fill);
    return surface_ != nullptr;
}

int SdlSheet::width() const {
    return surface_ ? surface_->w : 0;
}
int SdlSheet::height() const {
    return surface_ ? surface_->h : 0;
}

void SdlSheet::Fill(int x, int y, int w, int h, Color c) {
    if (!surface_) return;
    // SDL_FillRect replaces pixels, alpha included, so a transparent colour clears the area
    // instead of leaving it as it was.
    const SDL_Rect r{x, y, w, h};
    SDL_FillRect(surface_, &r,
                 SDL_MapRGBA(surface_->format, ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b),
                             ChannelByte(c.a)));
}

void SdlSheet::Checker(int x, int y, int w, int h, Color base) {
    // Squares at the right and bottom edges are cut to fit: a width of 40 gives columns of 16, 16
    // and 8.
    constexpr int kSquare = 16;
    const Color dark{base.r * 0.94f, base.g * 0.94f, base.b * 0.94f, 1};
    for (int i = 0; i < w; i += kSquare)
        for (int j = 0; j < h; j += kSquare)
            Fill(x + i, y + j, std::min(kSquare, w - i), std::min(kSquare, h - j),
                 ((i + j) / kSquare) % 2 == 0 ? dark : base);
}

bool SdlSheet::DrawSprite(const Sprite& sprite, float scale, int x, int y, std::string& error) {
    if (!surface_) return false;
    SDL_Surface* pic = SdlSpriteDecoder::Decode(sprite, scale, error);
    if (!pic) return false;
    BlendOnto(pic, surface_, x, y);
    SDL_FreeSurface(pic);
    return true;
}

void SdlSheet::DrawSheet(const SdlSheet& other, int x, int y) {
    if (surface_ && other.surface_) BlendOnto(other.surface_, surface_, x, y);
}

TTF_Font* SdlSheet::Font(int px, bool bold) {
    const auto key = std::make_pair(px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string file = SdlTextCache::FontFile(bold);
    TTF_Font* f = file.empty() || !TTF_WasInit() ? nullptr : TTF_OpenFont(file.c_str(), px);
    // A failed opening is stored as null too, so the same size and weight is not tried again.
    fonts_[key] = f;
    return f;
}

int SdlSheet::DrawText(const std::string& text, int x, int y, int px, Color c, bool bold) {
    TTF_Font* f = surface_ && !text.empty() ? Font(px, bold) : nullptr;
    if (!f) return 0;
    SDL_Surface* s = TTF_RenderUTF8_Blended(
        f, text.c_str(),
        SDL_Color{ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)});
    if (!s) return 0;
    BlendOnto(s, surface_, x, y);
    const int w = s->w;
    SDL_FreeSurface(s);
    return w;
}

bool SdlSheet::TextSize(const std::string& text, int px, bool bold, int& w, int& h) {
    // Without a font this returns false and leaves w and h untouched.
    TTF_Font* f = Font(px, bold);
    return f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0;
}

bool SdlSheet::SavePng(const std::string& file, std::string& error) const {
    if (!surface_) {
        error = "nothing drawn";
        return false;
    }
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

}  // namespace grim
