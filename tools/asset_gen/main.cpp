// grim_asset_gen --out DIR: writes the game's generated sprites and sounds into DIR.
#include <cstring>
#include <iostream>

#include "asset_generator.hpp"

int main(int argc, char** argv) {
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "usage: grim_asset_gen --out DIR\n";
            return 0;
        } else {
            std::cerr << "grim_asset_gen: unknown argument " << argv[i] << "\n";
            return 2;
        }
    }
    if (out == nullptr) {
        std::cerr << "usage: grim_asset_gen --out DIR\n";
        return 2;
    }
    return grim::art::AssetGenerator::Run(out) ? 0 : 1;
}
