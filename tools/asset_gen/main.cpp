// grim_asset_gen --out DIR: writes the game's generated sprites and sounds into DIR.
// grim_asset_gen --app-icon FILE: writes the game's desktop icon as SVG.
#include <cstring>
#include <fstream>
#include <iostream>

#include "app_icon_art.hpp"
#include "asset_generator.hpp"

namespace {
constexpr const char* kUsage = "usage: grim_asset_gen --out DIR | --app-icon FILE\n";

// Flushes before testing the stream, so a file that would not open and a write that failed partway
// both end in the error message and status 1.
int WriteAppIcon(const char* file) {
    std::ofstream out(file, std::ios::binary);
    out << grim::art::AppIconArt::Draw().Text();
    if (out.flush()) return 0;
    std::cerr << "grim_asset_gen: cannot write " << file << "\n";
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    const char* out = nullptr;
    const char* icon = nullptr;
    for (int i = 1; i < argc; ++i) {
        // An option without its value falls through to the last branch and is reported as unknown;
        // a repeated option keeps its last value.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--app-icon") == 0 && i + 1 < argc) {
            icon = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "grim_asset_gen: unknown argument " << argv[i] << "\n";
            return 2;
        }
    }
    // True when both or neither were given, so exactly one option gets past here.
    if ((out == nullptr) == (icon == nullptr)) {
        std::cerr << kUsage;
        return 2;
    }
    if (icon) return WriteAppIcon(icon);
    return grim::art::AssetGenerator::Run(out) ? 0 : 1;
}
