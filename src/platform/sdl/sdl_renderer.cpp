/*
 * Plays back a DrawList's commands in order, by one of two routes. A hardware window hands
 * everything to SDL as textures; with surface_ set, sprites and rectangles are written straight
 * into that surface, while texts and meshes go through SDL's software renderer onto the same
 * pixels. Render does the drawing alone; Draw adds presenting, drops cached pictures that went
 * unused and advances frame_, by which the caches measure age. Init must run once renderer_ is set
 * and before the first frame, since it makes the helper textures and the text cache from that
 * renderer.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/system/log.hpp"
#include "platform/sdl/sdl_sprite_decoder.hpp"
#include "platform/render/sprite.hpp"

namespace grim {

namespace {
// Stretched copies not drawn for this many frames are let go.
constexpr uint64_t kStretchKeepFrames = 30;
// At most this many pixels of stretched copies are kept (32 MiB).
constexpr int64_t kStretchMaxPixels = 8 << 20;
// Larger sides are left to SDL, as they come.
constexpr int kStretchMaxSide = 4096;

// The soft round dot particles are drawn with.
SDL_Texture* MakeDot(SDL_Renderer* r) {
    // Alpha is full up to two thirds of the radius and falls to zero at the edge. Column 31 of row
    // 16 lies about 0.97 from the centre, so its alpha is about 0.09; the corners lie beyond 1 and
    // are clamped to 0. The colour stays white throughout, so a mesh's vertex colours decide the
    // tint.
    constexpr int n = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = Clamp((1 - d) * 3, 0, 1);
            // Rows may be padded, so the step from row to row is the surface's pitch, in pixels,
            // and not n.
            px[y * (s->pitch / 4) + x] = (static_cast<Uint32>(ChannelByte(a)) << 24) | 0xFFFFFFu;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Describes part of a 32-bit surface without copying it, so the result is valid only as long as
// the surface is. With a pitch of 256 bytes (64 pixels), a part at x 10, y 2 starts 2 * 64 + 10 =
// 138 pixels in. The part must lie inside the surface, as nothing is checked here.
soft_blit::Source View(const SDL_Surface* s, const SDL_Rect& part) {
    const int pitch = s->pitch / 4;
    return {static_cast<const uint32_t*>(s->pixels) + static_cast<std::ptrdiff_t>(part.y) * pitch + part.x, part.w,
            part.h, pitch};
}

// One white pixel, stretched to any size and tinted by the colour and alpha mods, serves as every
// filled rectangle in a hardware window.
SDL_Texture* MakeWhite(SDL_Renderer* r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    *static_cast<Uint32*>(s->pixels) = 0xFFFFFFFFu;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

// The renderer is owned from here on and destroyed with this object; the window is only referred
// to. The logical size lets all drawing use canvas units while SDL scales and centres the result.
SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer) {
    window_ = window;
    renderer_ = renderer;
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    Init();
}

std::unique_ptr<SdlRenderer> SdlRenderer::OffScreen() {
    // The default constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kCanvasWidth),
                                                 static_cast<int>(kCanvasHeight), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
    if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    // Covers both failures: without a surface no renderer is attempted, and renderer_ is still
    // null.
    if (!r->renderer_) {
        Log::Write(std::string("Software renderer unavailable: ") + SDL_GetError());
        return nullptr;
    }
    r->Init();
    return r;
}

// Builds on OffScreen and then adds the way to the window. The given renderer is stored only after
// the last step that can fail, so when this returns null it has not been destroyed and still
// belongs to the caller.
std::unique_ptr<SdlRenderer> SdlRenderer::SoftWindow(SDL_Window* window, SDL_Renderer* renderer) {
    std::unique_ptr<SdlRenderer> r = OffScreen();
    if (!r) return nullptr;
    r->stream_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    if (!r->stream_) {
        Log::Write(std::string("No streaming texture: ") + SDL_GetError());
        return nullptr;
    }
    r->present_ = renderer;
    r->window_ = window;
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    SDL_SetTextureScaleMode(r->stream_, SDL_ScaleModeLinear);
    return r;
}

// Shared by both kinds of renderer. The textures made here belong to renderer_, so it must not be
// replaced afterwards.
void SdlRenderer::Init() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    white_ = MakeWhite(renderer_);
    dot_ = MakeDot(renderer_);
    texts_ = std::make_unique<SdlTextCache>(renderer_);
    verts_ = std::make_unique<std::vector<SDL_Vertex>>();
}

SdlRenderer::~SdlRenderer() {
    // The text cache is emptied by hand because its textures belong to renderer_; left to the
    // member's own destructor, it would go only after the renderer had been destroyed below.
    texts_.reset();
    for (auto& [key, e] : stretched_) SDL_FreeSurface(e.copy);
    for (auto& [key, e] : sized_) SDL_FreeSurface(e.copy);
    for (auto& [key, e] : sizedTextures_) SDL_DestroyTexture(e.texture);
    for (Tex& t : textures_) {
        SDL_DestroyTexture(t.texture);
        SDL_FreeSurface(t.pixels);
    }
    SDL_FreeSurface(scratch_);
    SDL_DestroyTexture(white_);
    SDL_DestroyTexture(dot_);
    // The order matters: the software renderer draws into surface_, so it goes before the surface,
    // and the streaming texture goes before the renderer that made it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (stream_) SDL_DestroyTexture(stream_);
    if (present_) SDL_DestroyRenderer(present_);
}

size_t SdlRenderer::textureCount() const {
    // Entries are indexed by sprite id, so the vector also holds blanks for ids not yet drawn and
    // for sprites that failed to decode; neither is counted.
    return static_cast<size_t>(std::count_if(textures_.begin(), textures_.end(),
                                             [](const Tex& t) { return t.texture || t.pixels; }));
}

// Gives a window's texture for a sprite, decoding it on the first request only. The tried flag is
// set before decoding, so a sprite that fails is logged once and then skipped instead of being
// decoded again in each frame.
SDL_Texture* SdlRenderer::TextureFor(const Sprite* s) {
    if (!s || s->id < 0) return nullptr;
    if (static_cast<size_t>(s->id) >= textures_.size()) textures_.resize(static_cast<size_t>(s->id) + 1);
    Tex& t = textures_[static_cast<size_t>(s->id)];
    if (t.tried) return t.texture;
    t.tried = true;
    // SVG at the size it is drawn on this output; PNG as it is.
    std::string error;
    // The density at the first draw is the one used for good: a later change of window size does
    // not rasterise the sprite again. A density below 1 counts as 1, so an SVG is not made smaller
    // than its own size.
    const float scale = s->isSvg() ? std::max(1.0f, density_) : 1;
    SDL_Surface* img = SdlSpriteDecoder::Decode(*s, scale, error);
    if (!img) {
        Log::Write("Sprite could not be decoded: " + s->file + " (" + error + ")");
        return nullptr;
    }
    t.texture = SDL_CreateTextureFromSurface(renderer_, img);
    t.w = img->w;
    t.h = img->h;
    SDL_FreeSurface(img);
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return t.texture;
}

// The off-screen counterpart of TextureFor. Both use the same tried flag, so one renderer must
// keep to one of them: after the other has run for a sprite, this would return null without
// decoding.
SDL_Surface* SdlRenderer::PixelsFor(const Sprite* s) {
    if (!s || s->id < 0) return nullptr;
    if (static_cast<size_t>(s->id) >= textures_.size()) textures_.resize(static_cast<size_t>(s->id) + 1);
    Tex& t = textures_[static_cast<size_t>(s->id)];
    if (t.tried) return t.pixels;
    t.tried = true;
    std::string error;
    SDL_Surface* img = SdlSpriteDecoder::Decode(*s, 1, error);
    // View and the blitting code read pixels as 32-bit ARGB, so any other format is converted
    // before it is kept.
    if (img && img->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(img);
        img = argb;
        if (!img) error = SDL_GetError();
    }
    if (!img) {
        Log::Write("Sprite could not be decoded: " + s->file + " (" + error + ")");
        return nullptr;
    }
    t.pixels = img;
    t.w = img->w;
    t.h = img->h;
    t.rows = soft_blit::Rows(View(img, {0, 0, img->w, img->h}));
    return img;
}

size_t SdlRenderer::stretchedCount() const {
    // A size seen in just one frame has an entry but no copy yet, and is left out. Thumbnails in
    // sized_ are not counted either.
    return static_cast<size_t>(std::count_if(stretched_.begin(), stretched_.end(),
                                             [](const auto& kv) { return kv.second.copy != nullptr; }));
}

size_t SdlRenderer::StretchKeyHash::operator()(const StretchKey& k) const {
    size_t h = static_cast<size_t>(k.sprite);
    // Multiplying before each value is mixed in makes the order count, so 10 by 20 and 20 by 10 do
    // not simply cancel out to the same hash.
    for (int v : {k.x, k.y, k.w, k.h, k.toW, k.toH})
        h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
    return h;
}

// A sprite drawn at another size than its own is stretched (smoothly, by SDL) to the drawn
// rectangle's sides cut to whole pixels, and that copy is then copied over, or turned, at its
// own size. The stretch depends only on the sprite, the part drawn and the size, and a sprite
// keeps its size from frame to frame, so the copy is kept once its size is drawn in a second
// frame; sizes that change every frame (a zoom) are stretched into a scratch surface in each
// draw, as are all when copies are not kept. No pixels only for sizes too large to stretch.
soft_blit::Source SdlRenderer::Stretched(const Sprite& s, SDL_Surface* img, const SDL_Rect& part, int w,
                                         int h) {
    if (w <= 0 || h <= 0 || w > kStretchMaxSide || h > kStretchMaxSide) return {};
    auto stretch = [&](SDL_Surface* to) {
        SDL_Rect from = part;
        SDL_Rect into{0, 0, w, h};
        return SDL_SoftStretchLinear(img, &from, to, &into) == 0;
    };
    if (keepStretched) {
        const StretchKey key{s.id, part.x, part.y, part.w, part.h, w, h};
        // The first request for a size only leaves a note of the frame. Further draws in that same
        // frame still use the scratch surface; the copy is made when firstFrame is an earlier
        // frame.
        auto [it, fresh] = stretched_.try_emplace(key);
        Stretch& e = it->second;
        if (fresh) e.firstFrame = frame_;
        e.lastFrame = frame_;
        if (e.copy) {
            soft_blit::Source v = View(e.copy, {0, 0, w, h});
            // The pointer stays good while other sizes are added, because an unordered_map does
            // not move its elements when it grows. It ends when the entry is dropped.
            v.rows = e.rows.data();
            return v;
        }
        const int64_t pixels = static_cast<int64_t>(w) * h;
        // The limit is shared with the thumbnails in sized_. A 1000 by 1000 copy costs 1,000,000
        // of 8,388,608 pixels, so eight fit and a ninth is stretched into scratch in each draw
        // until something is let go.
        if (e.firstFrame != frame_ && stretchedPixels_ + pixels <= kStretchMaxPixels) {
            SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (copy && stretch(copy)) {
                e.copy = copy;
                e.pixels = pixels;
                e.rows = soft_blit::Rows(View(copy, {0, 0, w, h}));
                stretchedPixels_ += pixels;
                soft_blit::Source v = View(copy, {0, 0, w, h});
                v.rows = e.rows.data();
                return v;
            }
            // Reached when the surface could not be made or the stretch failed; freeing null does
            // nothing. The draw then falls through to the scratch surface.
            SDL_FreeSurface(copy);
        }
    }
    // The scratch surface only grows, each side on its own: after 300 by 100, a request for 100 by
    // 200 makes it 300 by 200. This saves an allocation for each draw of a zooming sprite.
    if (!scratch_ || scratch_->w < w || scratch_->h < h) {
        const int sw = std::max(w, scratch_ ? scratch_->w : 0), sh = std::max(h, scratch_ ? scratch_->h : 0);
        SDL_FreeSurface(scratch_);
        scratch_ = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!scratch_) return {};
    }
    // The view covers the top left w by h pixels and is overwritten by the next stretch that uses
    // scratch, so it must be drawn before Stretched is called again.
    return stretch(scratch_) ? View(scratch_, {0, 0, w, h}) : soft_blit::Source{};
}

// Width and height are in output pixels and are compared with the size TextureFor would rasterise.
// A 200 by 100 SVG at density 1.5 would become 300 by 150, so it counts as a thumbnail up to 150
// by 75. Both sides must qualify, and sides under one pixel are refused so that rounding cannot
// give a size of zero.
bool SdlRenderer::IsThumbnail(const Sprite& s, float w, float h, float density) {
    const float scale = std::max(1.0f, density);
    return s.isSvg() && w >= 1 && h >= 1 && w * 2 <= s.pixelSize.x * scale && h * 2 <= s.pixelSize.y * scale;
}

// Gives the pixels of a whole sprite decoded at exactly this size, or null, whereupon the caller
// draws it from the full picture. The part in the key is left at zero since a thumbnail is always
// whole; the separate map keeps such keys apart from those of stretched copies.
const SdlRenderer::Stretch* SdlRenderer::SizedPixels(const Sprite& s, int w, int h) {
    const StretchKey key{s.id, 0, 0, 0, 0, w, h};
    auto [it, fresh] = sized_.try_emplace(key);
    Stretch& e = it->second;
    e.lastFrame = frame_;
    // A refusal or failure is remembered as an entry without a copy. As each request renews
    // lastFrame, it is not tried again until the size has gone undrawn long enough to be dropped.
    if (!fresh) return e.copy ? &e : nullptr;
    e.firstFrame = frame_;
    const int64_t pixels = static_cast<int64_t>(w) * h;
    if (stretchedPixels_ + pixels > kStretchMaxPixels) return nullptr;  // drawn the long way
    std::string error;
    SDL_Surface* img = SdlSpriteDecoder::DecodeSized(s, w, h, error);
    if (img && img->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(img);
        img = argb;
    }
    // Callers view the result as w by h pixels, so a picture of any other size must not be kept.
    if (!img || img->w != w || img->h != h) {
        SDL_FreeSurface(img);
        return nullptr;
    }
    e.copy = img;
    e.pixels = pixels;
    e.rows = soft_blit::Rows(View(img, {0, 0, w, h}));
    stretchedPixels_ += pixels;
    return &e;
}

// The window's version of SizedPixels. A failed decode likewise leaves a null texture that is
// returned without a new attempt, and the caller falls back to TextureFor. These textures do not
// count towards the pixel limit.
SDL_Texture* SdlRenderer::SizedTexture(const Sprite& s, int w, int h) {
    const StretchKey key{s.id, 0, 0, 0, 0, w, h};
    auto [it, fresh] = sizedTextures_.try_emplace(key);
    it->second.lastFrame = frame_;
    if (!fresh) return it->second.texture;
    std::string error;
    SDL_Surface* img = SdlSpriteDecoder::DecodeSized(s, w, h, error);
    if (!img) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, img);
    SDL_FreeSurface(img);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    it->second.texture = t;
    return t;
}

void SdlRenderer::DropStaleSized() {
    for (auto it = sized_.begin(); it != sized_.end();) {
        // Adding on the left avoids subtracting from an unsigned frame_ that may still be below
        // 30, which would wrap around. A picture last drawn in frame 100 is kept through frame 130
        // and dropped at the end of 131.
        if (it->second.lastFrame + kStretchKeepFrames >= frame_) {
            ++it;
            continue;
        }
        SDL_FreeSurface(it->second.copy);
        // Entries without a copy have a pixel count of zero, so the shared total stays right for
        // them too.
        stretchedPixels_ -= it->second.pixels;
        it = sized_.erase(it);
    }
    for (auto it = sizedTextures_.begin(); it != sizedTextures_.end();) {
        if (it->second.lastFrame + kStretchKeepFrames >= frame_) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = sizedTextures_.erase(it);
    }
}

// Applies the same age rule to stretched copies, including the notes of sizes drawn once and never
// repeated, which would otherwise pile up during a zoom.
void SdlRenderer::DropStaleStretches() {
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (it->second.lastFrame + kStretchKeepFrames >= frame_) {
            ++it;
            continue;
        }
        SDL_FreeSurface(it->second.copy);
        stretchedPixels_ -= it->second.pixels;
        it = stretched_.erase(it);
    }
}

void SdlRenderer::Draw(const DrawList& list, Color clear) {
    Render(list, clear);
    // A software window shows its surface through present_; a hardware window presents renderer_
    // itself; a purely off-screen renderer has nothing to present.
    if (present_) {
        // The frame as drawn off-screen, up in one copy, scaled to the window with bars.
        SDL_UpdateTexture(stream_, nullptr, surface_->pixels, surface_->pitch);
        SDL_SetRenderDrawColor(present_, 0, 0, 0, 255);
        SDL_RenderClear(present_);
        SDL_RenderCopy(present_, stream_, nullptr, nullptr);
        SDL_RenderPresent(present_);
    } else if (!surface_) {
        SDL_RenderPresent(renderer_);
    }
    texts_->EndFrame();
    // Dropping comes before frame_ advances, so whatever this frame used has an age of zero, and
    // no picture is freed while Render may still hold a view of it.
    DropStaleStretches();
    DropStaleSized();
    ++frame_;
    // Only the address is kept. A later window screenshot reads the list through it, so the list
    // must still exist then, and its contents at that time are what is drawn.
    last_ = &list;
    lastClear_ = clear;
}

// Neither presents nor touches the caches' age, so SaveScreenshot can also call it on a temporary
// renderer.
void SdlRenderer::Render(const DrawList& list, Color clear) {
    if (window_ && !present_) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        // The smaller ratio is the scale at which the canvas fits the output: 1920 by 1200 over
        // 1280 by 720 gives min(1.5, 1.67) = 1.5. Off-screen and in a software window density_
        // stays at 1, because the surface has the canvas's size.
        density_ = std::max(0.25f, std::min(ow / kCanvasWidth, oh / kCanvasHeight));
    }
    // The letterbox bars stay black; the canvas gets the camera's colour (off-screen, the
    // canvas is the whole surface).
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Clips left open by an earlier list must not carry over into this one.
    clips_.clear();
    if (surface_) {
        const uint32_t fill = 0xFF000000u | static_cast<uint32_t>(ChannelByte(clear.r)) << 16 |
                              static_cast<uint32_t>(ChannelByte(clear.g)) << 8 |
                              ChannelByte(clear.b);
        for (int y = 0; y < surface_->h; ++y) {
            // The pitch is in bytes, so the row is found by byte address before it is treated as
            // pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
            std::fill_n(row, surface_->w, fill);
        }
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, ChannelByte(clear.r), ChannelByte(clear.g),
                               ChannelByte(clear.b), 255);
        const SDL_FRect all{0, 0, kCanvasWidth, kCanvasHeight};
        SDL_RenderFillRectF(renderer_, &all);
    }

    SDL_RenderFlush(renderer_);

    for (const DrawList::Command& c : list.commands()) {
        switch (c.kind) {
            case DrawList::Command::Kind::Sprite:
            case DrawList::Command::Kind::Rect: {
                if (surface_) {
                    DrawOffScreen(c);
                    break;
                }
                SDL_Texture* tex = nullptr;
                bool sized = false;
                if (c.kind == DrawList::Command::Kind::Rect) {
                    tex = white_;
                } else {
                    // A thumbnail is decoded as the whole picture, so a draw that shows only part
                    // of a sprite cannot use one.
                    const bool whole = c.uvMin.x == 0 && c.uvMin.y == 0 && c.uvMax.x == 1 && c.uvMax.y == 1;
                    if (whole && c.sprite && c.sprite->id >= 0 &&
                        IsThumbnail(*c.sprite, c.size.x * density_, c.size.y * density_, density_)) {
                        tex = SizedTexture(*c.sprite, static_cast<int>(std::lround(c.size.x * density_)),
                                           static_cast<int>(std::lround(c.size.y * density_)));
                        sized = tex != nullptr;
                    }
                    if (!tex) tex = TextureFor(c.sprite);
                }
                if (!tex) break;
                const SDL_FRect dst{c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.size.x, c.size.y};
                SDL_Rect src{0, 0, 1, 1};
                const SDL_Rect* srcp = nullptr;
                if (!sized && c.kind == DrawList::Command::Kind::Sprite &&
                    (c.uvMin.x != 0 || c.uvMin.y != 0 || c.uvMax.x != 1 || c.uvMax.y != 1)) {
                    // The texture's own size is used, since an SVG may have been rasterised larger
                    // than the sprite. For a texture 64 wide, u from 0.25 to 0.5 gives x 16 and
                    // width 16. At least one pixel is taken, so a very thin part does not vanish.
                    const Tex& t = textures_[static_cast<size_t>(c.sprite->id)];
                    src = {static_cast<int>(c.uvMin.x * t.w), static_cast<int>(c.uvMin.y * t.h),
                           std::max(1, static_cast<int>((c.uvMax.x - c.uvMin.x) * t.w)),
                           std::max(1, static_cast<int>((c.uvMax.y - c.uvMin.y) * t.h))};
                    srcp = &src;
                }
                const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
                const bool plain = c.angle == 0 && flip == 0;
                // The mods stay on a texture after the draw, and many commands share one texture,
                // so they are set each time; otherwise the last tint would leak into this one.
                SDL_SetTextureColorMod(tex, ChannelByte(c.color.r), ChannelByte(c.color.g),
                                       ChannelByte(c.color.b));
                SDL_SetTextureAlphaMod(tex, ChannelByte(c.color.a));
                // With no pivot given, SDL turns the picture about the centre of dst, in degrees
                // clockwise.
                if (plain)
                    SDL_RenderCopyF(renderer_, tex, srcp, &dst);
                else
                    SDL_RenderCopyExF(renderer_, tex, srcp, &dst, c.angle, nullptr,
                                      static_cast<SDL_RendererFlip>(flip));
                break;
            }
            case DrawList::Command::Kind::Text:
                DrawText(list, c);
                // SDL may queue its drawing, whereas off-screen sprites are written to the surface
                // at once. Without the flush, a sprite listed after this text could end up beneath
                // it.
                SDL_RenderFlush(renderer_);
                break;
            case DrawList::Command::Kind::Mesh:
                DrawMesh(list, c);
                SDL_RenderFlush(renderer_);
                break;
            case DrawList::Command::Kind::PushClip: PushClip(c); break;
            case DrawList::Command::Kind::PopClip: PopClip(); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Off-screen sprites and rectangles: at their place and size as SDL's renderer puts them (the
// rectangle's corner and sides cut to whole pixels) when not turned, and turned about their
// centre otherwise.
void SdlRenderer::DrawOffScreen(const DrawList::Command& c) {
    const soft_blit::Pixels target{static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                                   surface_->pitch / 4};
    soft_blit::Clip clip{0, 0, surface_->w, surface_->h};
    // The clip is read back from SDL so that sprites are cut at the very same whole pixels as
    // texts and meshes. SDL gives a corner and sides; soft_blit's Clip takes the two opposite
    // corners.
    if (!clips_.empty()) {
        SDL_Rect r;
        SDL_RenderGetClipRect(renderer_, &r);
        clip = {r.x, r.y, r.x + r.w, r.y + r.h};
    }
    const soft_blit::Tint tint{ChannelByte(c.color.r), ChannelByte(c.color.g),
                               ChannelByte(c.color.b), ChannelByte(c.color.a)};
    if (tint.a == 0) return;
    const float left = c.center.x - c.size.x / 2, top = c.center.y - c.size.y / 2;
    // The casts cut towards zero: a centre of 100 and a width of 25.5 give a left edge of 87.25,
    // so x is 87 and w is 25. Turned draws use the cut sides but keep the exact centre.
    const int x = static_cast<int>(left), y = static_cast<int>(top);
    const int w = static_cast<int>(c.size.x), h = static_cast<int>(c.size.y);
    const bool turned = c.angle != 0;
    if (c.kind == DrawList::Command::Kind::Rect) {
        if (!turned) {
            soft_blit::Fill(target, clip, x, y, w, h, tint);
        } else {
            static constexpr uint32_t kWhite = 0xFFFFFFFFu;
            soft_blit::Quad(target, clip, {&kWhite, 1, 1, 1}, c.center.x, c.center.y, static_cast<float>(w),
                            static_cast<float>(h), c.angle, false, false, tint);
        }
        return;
    }
    const bool whole = c.uvMin.x == 0 && c.uvMin.y == 0 && c.uvMax.x == 1 && c.uvMax.y == 1;
    // Density is 1 here, as one canvas unit is one surface pixel. If SizedPixels gives null, the
    // code below draws the sprite from its full picture.
    if (whole && c.sprite && c.sprite->id >= 0 && IsThumbnail(*c.sprite, static_cast<float>(w), static_cast<float>(h), 1)) {
        if (const Stretch* e = SizedPixels(*c.sprite, w, h)) {
            soft_blit::Source v = View(e->copy, {0, 0, w, h});
            v.rows = e->rows.data();
            if (!turned)
                soft_blit::Copy(target, clip, v, x, y, c.flipX, c.flipY, tint);
            else
                soft_blit::Quad(target, clip, v, c.center.x, c.center.y, static_cast<float>(w), static_cast<float>(h),
                                c.angle, c.flipX, c.flipY, tint);
            return;
        }
    }
    SDL_Surface* img = PixelsFor(c.sprite);
    if (!img || w <= 0 || h <= 0) return;
    SDL_Rect part{0, 0, img->w, img->h};
    if (c.uvMin.x != 0 || c.uvMin.y != 0 || c.uvMax.x != 1 || c.uvMax.y != 1) {
        part = {static_cast<int>(c.uvMin.x * img->w), static_cast<int>(c.uvMin.y * img->h),
                std::max(1, static_cast<int>((c.uvMax.x - c.uvMin.x) * img->w)),
                std::max(1, static_cast<int>((c.uvMax.y - c.uvMin.y) * img->h))};
        const SDL_Rect whole{0, 0, img->w, img->h};
        // Coordinates outside 0 to 1, or the one-pixel minimum at the very edge, can reach past
        // the picture, and reading there would leave the surface. In a picture 64 wide, x 48 with
        // width 32 is cut to 16; a part wholly outside draws nothing.
        if (!SDL_IntersectRect(&part, &whole, &part)) return;
    }
    soft_blit::Source src = View(img, part);
    // The rows were worked out for the full picture, so they are attached only when the part
    // covers all of it.
    if (part.w == img->w && part.h == img->h) src.rows = textures_[static_cast<size_t>(c.sprite->id)].rows.data();
    if (w != part.w || h != part.h) {
        const soft_blit::Source copy = Stretched(*c.sprite, img, part, w, h);
        if (!copy.data) {  // too large to stretch first: sampled from the sprite as it is
            soft_blit::Quad(target, clip, src, c.center.x, c.center.y, static_cast<float>(w), static_cast<float>(h),
                            c.angle, c.flipX, c.flipY, tint);
            return;
        }
        src = copy;
    }
    if (!turned)
        soft_blit::Copy(target, clip, src, x, y, c.flipX, c.flipY, tint);
    else
        soft_blit::Quad(target, clip, src, c.center.x, c.center.y, static_cast<float>(w), static_cast<float>(h),
                        c.angle, c.flipX, c.flipY, tint);
}

// Text is laid out in output pixels and then placed in canvas units, so SDL's scaling brings it
// back to its own size and it stays sharp. At density 1.5 a 20 pixel font is rendered at 30, and a
// block 150 wide is placed as 100. The wrap width is converted likewise and is 0 when there is no
// box or no wrapping.
void SdlRenderer::DrawText(const DrawList& list, const DrawList::Command& c) {
    const float k = std::max(0.25f, density_);
    const int px = static_cast<int>(std::lround(c.fontPx * k));
    const bool boxed = c.size.x > 0 && c.size.y > 0;
    const int wrap = boxed && c.wrap ? std::max(1, static_cast<int>(c.size.x * k)) : 0;
    const SdlTextCache::Entry* e = texts_->Get(list.text(c.text), px, c.bold, c.align, wrap);
    if (!e) return;
    const float w = e->w / k, h = e->h / k;
    // The laid-out block inside its box (or hanging from its anchor point).
    const float left = boxed ? c.center.x - c.size.x / 2 : c.center.x;
    const float right = boxed ? c.center.x + c.size.x / 2 : c.center.x;
    const float top = boxed ? c.center.y - c.size.y / 2 : c.center.y;
    const float bottom = boxed ? c.center.y + c.size.y / 2 : c.center.y;
    // Without a box, left and right are both the anchor, so the same formulas make the text start
    // at it, end at it or centre on it.
    float x = c.align == TextAlign::Left    ? left
              : c.align == TextAlign::Right ? right - w
                                            : (left + right) / 2 - w / 2;
    float y = c.valign == TextVAlign::Top      ? top
              : c.valign == TextVAlign::Bottom ? bottom - h
                                               : (top + bottom) / 2 - h / 2;
    if (!boxed && c.align == TextAlign::Left) x = left;
    SDL_SetTextureColorMod(e->texture, ChannelByte(c.color.r), ChannelByte(c.color.g),
                           ChannelByte(c.color.b));
    SDL_SetTextureAlphaMod(e->texture, ChannelByte(c.color.a));
    const SDL_FRect dst{x, y, w, h};
    if (c.angle == 0) {
        SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
    } else {
        // SDL measures the pivot from the corner of dst. This turns the text about the box's
        // centre or the anchor point, not about the middle of the laid-out block.
        const SDL_FPoint pivot{c.center.x - x, c.center.y - y};
        SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, c.angle, &pivot, SDL_FLIP_NONE);
    }
}

void SdlRenderer::DrawMesh(const DrawList& list, const DrawList::Command& c) {
    // The vector is reused so that its memory is kept from mesh to mesh; its contents are not.
    std::vector<SDL_Vertex>& v = *verts_;
    v.clear();
    const auto& src = list.vertices();
    // A range reaching past the list's vertices is cut short at their end.
    for (uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount && i < src.size(); ++i) {
        const DrawList::Vertex& s = src[i];
        v.push_back({{s.pos.x, s.pos.y},
                     {ChannelByte(s.color.r), ChannelByte(s.color.g), ChannelByte(s.color.b),
                      ChannelByte(s.color.a)},
                     {s.uv.x, s.uv.y}});
    }
    if (v.empty()) return;
    // With no index list, each three vertices in a row form one triangle. Without the dot texture,
    // the vertex colours fill it alone.
    SDL_RenderGeometry(renderer_, c.roundPoints ? dot_ : nullptr, v.data(), static_cast<int>(v.size()),
                       nullptr, 0);
}

void SdlRenderer::PushClip(const DrawList::Command& c) {
    ClipRect r{c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.center.x + c.size.x / 2,
               c.center.y + c.size.y / 2};
    // Each clip is stored already cut to the one around it, so the top of the stack is the whole
    // answer and a pop needs no recalculation. Spans 0 to 100 and 50 to 150 store 50 to 100.
    if (!clips_.empty()) {
        const ClipRect& o = clips_.back();
        r = {std::max(r.x0, o.x0), std::max(r.y0, o.y0), std::min(r.x1, o.x1), std::min(r.y1, o.y1)};
    }
    clips_.push_back(r);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // A pop without a matching push is ignored.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const ClipRect& r = clips_.back();
    // The corner is rounded down and the sides up: x0 10.25 and x1 20 give x 10 and width 10.
    // Clips that do not overlap have x1 below x0, and the lower bound of zero turns that into an
    // empty rectangle instead of a negative one.
    const SDL_Rect rect{static_cast<int>(std::floor(r.x0)), static_cast<int>(std::floor(r.y0)),
                        std::max(0, static_cast<int>(std::ceil(r.x1 - r.x0))),
                        std::max(0, static_cast<int>(std::ceil(r.y1 - r.y0)))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

bool SdlRenderer::SaveScreenshot(const std::string& file) {
    if (surface_) {
        if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
        Log::Write("Screenshot not written to " + file + ": " + IMG_GetError());
        return false;
    }
    if (!last_) {
        Log::Write("Screenshot not written to " + file + ": no frame drawn yet");
        return false;
    }
    // A window's back buffer is undefined after presenting, and its size is the window's:
    // draw the frame again, at the canvas size, in software.
    std::unique_ptr<SdlRenderer> off = OffScreen();
    if (!off) return false;
    // The temporary renderer starts with empty caches, so each sprite in the frame is decoded
    // again. It has a surface, so the call below takes the first branch and goes no deeper.
    off->Render(*last_, lastClear_);
    return off->SaveScreenshot(file);
}

}  // namespace grim
