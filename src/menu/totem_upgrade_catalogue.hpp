#pragma once

#include <string>

namespace grim {

// The eight totem upgrade kinds as the screens name them: title and description at a level
// (1..3), in English (language 0) or Spanish (1).
class TotemUpgradeCatalogue {
  public:
    static constexpr int kKinds = 8;
    static constexpr int kTopLevel = 3;
    static constexpr const char* kIconFolder = "Icons/TotemUpgrades";

    // Empty outside 0..7.
    static std::string Title(int k, int idiom);
    static std::string Description(int k, int level, int idiom);
    // "Level " + level, "Nivel " in Spanish.
    static std::string LevelLine(int level, int idiom);
    // The share that the money and coin upgrades name: a third per level, all of it at the top.
    static int Share(int level);
};

}  // namespace grim
