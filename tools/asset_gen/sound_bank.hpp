// Every sound clip of the game, synthesised, written to "Sounds/<clip name>.wav". The names
// are the clip names the game's components use (shot1, reloadClip, groar, ...), plus
// "menuMusic", the menu's background loop.
#pragma once

#include <string>
#include <vector>

#include "asset_catalogue.hpp"

namespace grim::art {

class SoundBank {
  public:
    static std::vector<std::string> ClipNames();
    void Generate(AssetCatalogue& catalogue) const;
};

}  // namespace grim::art
