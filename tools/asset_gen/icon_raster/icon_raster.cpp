// Developer tool: rasterises the game's SVG icon into the PNG sizes desktop menus look for,
// through the same decoder that draws the game's sprites.
//   icon_raster --svg FILE --name NAME --out DIR --sizes 16,32,...
// writes DIR/<n>x<n>/apps/NAME.png for every size (the icon theme's folder layout).
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.hpp"
#include "platform/sdl/sdl_sprite_decoder.hpp"

namespace {

// Appends each number of a comma-separated list to sizes. An item must be a whole number from 1 to
// kMaxSide with nothing after it, so "16,32" passes while "16x" and "16,,32" fail. On failure,
// numbers already read stay in sizes.
bool ParseSizes(std::string_view list, std::vector<int>& sizes) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        int n = 0;
        const auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), n);
        if (ec != std::errc() || p != item.data() + item.size() || n < 1 ||
            n > grim::SdlSpriteDecoder::kMaxSide)
            return false;
        sizes.push_back(n);
        // Without a comma this was the last item, and the empty view ends the loop.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return !sizes.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::string svg, name, out;
    std::vector<int> sizes;
    // Reads flag and value pairs. A last argument without a partner is left for the parity check
    // below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--svg") {
            svg = argv[i + 1];
        } else if (flag == "--name") {
            name = argv[i + 1];
        } else if (flag == "--out") {
            out = argv[i + 1];
        } else if (flag != "--sizes" || !ParseSizes(argv[i + 1], sizes)) {
            std::cerr << "icon_raster: bad argument " << flag << "\n";
            return 2;
        }
    }
    // The program name plus complete pairs makes argc odd, so an even count means a flag lacks its
    // value.
    if (argc % 2 == 0 || svg.empty() || name.empty() || out.empty() || sizes.empty()) {
        std::cerr << "usage: icon_raster --svg FILE --name NAME --out DIR --sizes 16,32,...\n";
        return 2;
    }
    grim::Sprite icon;
    icon.file = svg;
    for (int n : sizes) {
        std::string error;
        // Every size is decoded afresh from the SVG, not scaled from another bitmap.
        SDL_Surface* pixels = grim::SdlSpriteDecoder::DecodeSized(icon, n, n, error);
        if (!pixels) {
            std::cerr << "icon_raster: " << svg << ": " << error << "\n";
            return 1;
        }
        const std::string px = std::to_string(n);
        const std::filesystem::path dir = std::filesystem::path(out) / (px + "x" + px) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string file = (dir / (name + ".png")).string();
        // Saving is tried only if the folder could be made.
        const bool saved = !ec && IMG_SavePNG(pixels, file.c_str()) == 0;
        // Freed before the result is tested, so the failure path releases the surface too.
        SDL_FreeSurface(pixels);
        if (!saved) {
            std::cerr << "icon_raster: cannot write " << file << ": "
                      << (ec ? ec.message() : std::string(IMG_GetError())) << "\n";
            return 1;
        }
    }
    return 0;
}
