/*
 * Turns texts into textures once and hands the same texture out while the text stays in use. Get
 * looks up a key built from the text and its layout, renders on a miss and stamps the entry with
 * the current frame; EndFrame advances that frame counter and evicts by the stamps. Fonts are kept
 * separately, by size and weight, until the cache is destroyed.
 */
#include "platform/sdl/sdl_text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"

namespace grim {

namespace {
constexpr uint64_t kKeepFrames = 90;
constexpr size_t kMaxEntries = 1500;
}  // namespace

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

std::string SdlTextCache::FontFile(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::filesystem::path own = Resources::Resolve(std::string("fonts/") + name, {});
    if (!own.empty()) return own.string();
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/",
                            "/usr/share/fonts/dejavu/"}) {
        const std::filesystem::path p = std::filesystem::path(dir) / name;
        std::error_code ec;
        // The error_code overload makes an unreadable folder count as not found instead of
        // throwing.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

TTF_Font* SdlTextCache::Font(int px, bool bold) {
    const auto key = std::make_pair(px, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const std::string file = FontFile(bold);
    if (!file.empty()) f = TTF_OpenFont(file.c_str(), px);
    // Logged once per cache, whichever size fails first.
    if (!f && !warned_) {
        warned_ = true;
        Log::Write("No font for texts (install fonts-dejavu-core): " +
                   (file.empty() ? std::string("DejaVu Sans not found") : std::string(TTF_GetError())));
    }
    fonts_[key] = f;
    return f;
}

const SdlTextCache::Entry* SdlTextCache::Get(const std::string& text, int px, bool bold,
                                             TextAlign align, int wrapPx) {
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    px = std::max(1, std::min(px, 512));
    std::string key;
    key.reserve(text.size() + 16);
    key += text;
    // Keeps the text apart from the size: without it "Hp1" at 2 and "Hp" at 12 would both begin
    // "Hp12".
    key += '\0';
    key += std::to_string(px);
    key += bold ? 'b' : 'r';
    key += static_cast<char>('0' + static_cast<int>(align));
    key += std::to_string(wrapPx);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = Font(px, bold)) {
        // The alignment is a state of the font, which texts of other alignments share, so it is
        // set before each rendering.
        TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, wrapPx)));
        if (s) {
            e.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.w = s->w;
            e.h = s->h;
            SDL_FreeSurface(s);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Failures are stored with a null texture, so they are not rendered again each frame. The
    // returned pointer survives later insertions, but not the entry's eviction in EndFrame.
    auto [it, inserted] = entries_.emplace(std::move(key), e);
    return it->second.texture ? &it->second : nullptr;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    // Below the cap the sweep runs every 30th frame, so an unused entry goes 91 to 120 frames
    // after its last use.
    if (frame_ % 30 != 0 && entries_.size() < kMaxEntries) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The counter has already advanced, so an entry used in the frame just ended has lastUsed
        // + 1 equal to frame_ and stays. The size is read again at each step, so early eviction
        // stops once the count drops below the cap.
        const bool old = frame_ - it->second.lastUsed > kKeepFrames;
        // Over the cap, everything not drawn this frame goes.
        if (old || (entries_.size() >= kMaxEntries && it->second.lastUsed + 1 < frame_)) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace grim
