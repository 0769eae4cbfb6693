#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/render_backend.hpp"
#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/sdl/soft_blit.hpp"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace grim {

// Draws frames with an SDL renderer: either a window's (scaled to the window with
// letterboxing) or into a 1280 x 720 surface, for screenshots without a display. Textures
// are made from sprites when they are first drawn (SVG rasterised at the sprite's size times
// the output's pixel density) and kept. Off-screen, sprites and rectangles are kept as ARGB
// pixels and drawn by our own code (soft_blit); texts and meshes by SDL's software renderer.
class SdlRenderer final : public RenderBackend {
public:
    // Takes over a renderer made for a window.
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer);
    // A window whose renderer has no hardware behind it: frames are drawn off-screen by our
    // own code (as OffScreen draws them) into one streaming texture, and that is presented.
    // Null (with a log line) when that fails.
    static std::unique_ptr<SdlRenderer> SoftWindow(SDL_Window* window, SDL_Renderer* renderer);
    // Software renderer into its own surface; null (with a log line) when that fails.
    static std::unique_ptr<SdlRenderer> OffScreen();
    ~SdlRenderer() override;

    void Draw(const DrawList& list, Color clear) override;
    // Window: redraws the last frame and reads it back; off-screen: the surface as it is.
    bool SaveScreenshot(const std::string& file) override;

    // The surface frames are drawn into (ARGB8888): off-screen and for a software window;
    // null for a window with a hardware renderer.
    SDL_Surface* surface() const { return surface_; }
    // Whether this draws into a window through its streaming texture.
    bool softWindow() const { return present_ != nullptr; }
    size_t textureCount() const;
    size_t cachedTexts() const { return texts_->size(); }

    // Off-screen: a sprite drawn at another size than its own, at the same size frame after
    // frame, is stretched once and the stretched copy kept and drawn instead of stretching it
    // again in every draw (the same pixels; see Stretched). Off only to compare with.
    bool keepStretched = true;
    size_t stretchedCount() const;

private:
    struct Stretch;
    SdlRenderer() = default;
    void Init();
    void Render(const DrawList& list, Color clear);
    SDL_Texture* TextureFor(const class Sprite* s);
    SDL_Surface* PixelsFor(const class Sprite* s);
    void DrawOffScreen(const DrawList::Command& c);
    void DrawText(const DrawList& list, const DrawList::Command& c);
    void DrawMesh(const DrawList& list, const DrawList::Command& c);
    void PushClip(const DrawList::Command& c);
    void PopClip();
    void ApplyClip();
    soft_blit::Source Stretched(const class Sprite& s, SDL_Surface* img, const SDL_Rect& part, int w, int h);
    // A picture drawn at half its own size or less (a thumbnail) is decoded at the size it
    // is drawn, once per size, instead of decoding it whole to shrink it: off-screen as
    // pixels, in a window as a texture. Null when it is not such a draw or will not decode.
    static bool IsThumbnail(const class Sprite& s, float w, float h, float density);
    const Stretch* SizedPixels(const class Sprite& s, int w, int h);
    SDL_Texture* SizedTexture(const class Sprite& s, int w, int h);
    void DropStaleSized();
    void DropStaleStretches();

    struct Tex {
        SDL_Texture* texture = nullptr;  // a window's
        SDL_Surface* pixels = nullptr;   // off-screen: ARGB8888
        std::vector<soft_blit::Row> rows;  // of `pixels`
        int w = 0, h = 0;
        bool tried = false;
    };
    struct ClipRect {
        float x0, y0, x1, y1;
    };
    // A stretched copy: which sprite, which part of it, at which size.
    struct StretchKey {
        int sprite;
        int x, y, w, h;  // the part of the sprite's pixels
        int toW, toH;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        size_t operator()(const StretchKey& k) const;
    };
    struct Stretch {
        SDL_Surface* copy = nullptr;  // null until the size is drawn in a second frame
        std::vector<soft_blit::Row> rows;
        uint64_t firstFrame = 0, lastFrame = 0;
        int64_t pixels = 0;
    };
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Renderer* present_ = nullptr;  // a software window's renderer
    SDL_Texture* stream_ = nullptr;    // its streaming texture, the canvas's size
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* dot_ = nullptr;
    SDL_Surface* scratch_ = nullptr;  // off-screen: stretches not kept
    std::vector<Tex> textures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<std::vector<SDL_Vertex>> verts_;
    std::vector<ClipRect> clips_;
    std::unordered_map<StretchKey, Stretch, StretchKeyHash> stretched_;
    std::unordered_map<StretchKey, Stretch, StretchKeyHash> sized_;  // off-screen thumbnails
    struct SizedTex {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<StretchKey, SizedTex, StretchKeyHash> sizedTextures_;  // window thumbnails
    int64_t stretchedPixels_ = 0;
    uint64_t frame_ = 0;
    float density_ = 1;  // output pixels per canvas pixel
    const DrawList* last_ = nullptr;
    Color lastClear_;
};

}  // namespace grim
