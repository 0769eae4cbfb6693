// Draws every sprite, synthesises every sound and writes the resource tree with its index.
#pragma once

#include <filesystem>

#include "asset_catalogue.hpp"

namespace grim::art {

class AssetGenerator {
  public:
    // Builds the whole catalogue in memory.
    static AssetCatalogue Build();
    // Replaces the generator's own folders under `root` with a fresh tree. Other files under
    // `root` are left alone. Returns false after a message on stderr.
    static bool Run(const std::filesystem::path& root);
};

}  // namespace grim::art
