#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/render/draw_list.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace grim {

// Rendered texts as textures (white, tinted when drawn), kept while they are in use:
// a label that stays the same costs one texture lookup per frame. Fonts are DejaVu Sans
// (regular and bold) at each pixel size asked for.
class SdlTextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    explicit SdlTextCache(SDL_Renderer* r) : renderer_(r) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Null when the text cannot be drawn (no font); `wrapPx` 0 breaks only at "\n".
    const Entry* Get(const std::string& text, int px, bool bold, TextAlign align, int wrapPx);
    // Frees what was not used for a while; call once per frame.
    void EndFrame();
    size_t size() const { return entries_.size(); }

    // The font file used, found under the asset folders first, then the system's fonts.
    static std::string FontFile(bool bold);

private:
    TTF_Font* Font(int px, bool bold);
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    uint64_t frame_ = 0;
    bool warned_ = false;
};

}  // namespace grim
