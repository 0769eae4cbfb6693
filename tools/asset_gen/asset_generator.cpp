/*
 * Builds the complete asset set in memory and only then touches the disk. Build passes one
 * catalogue through the art classes in turn; Run asks that catalogue which top-level entries it
 * owns, clears them and writes the new tree.
 */
#include "asset_generator.hpp"

#include <iostream>

#include "character_art.hpp"
#include "defence_art.hpp"
#include "icon_art.hpp"
#include "item_art.hpp"
#include "map_art.hpp"
#include "race_art.hpp"
#include "sound_bank.hpp"
#include "totem_art.hpp"
#include "ui_art.hpp"
#include "weapon_art.hpp"
#include "zombie_art.hpp"

namespace grim::art {

AssetCatalogue AssetGenerator::Build() {
    AssetCatalogue catalogue;
    CharacterArt().Generate(catalogue);
    ZombieArt().Generate(catalogue);
    WeaponArt().Generate(catalogue);
    TotemArt().Generate(catalogue);
    DefenceArt().Generate(catalogue);
    ItemArt().Generate(catalogue);
    IconArt().Generate(catalogue);
    UiArt().Generate(catalogue);
    MapArt().Generate(catalogue);
    RaceArt().Generate(catalogue);
    SoundBank().Generate(catalogue);
    nlohmann::ordered_json rigs;
    rigs["player"] = CharacterArt::Rig();
    rigs["zombie"] = ZombieArt::Rig();
    catalogue.SetInfo("rigs", rigs);
    return catalogue;
}

bool AssetGenerator::Run(const std::filesystem::path& root) {
    const AssetCatalogue catalogue = Build();
    std::error_code ec;
    // Stale pictures from an older generator would otherwise still load with a folder.
    for (const std::string& owned : catalogue.OwnedRoots()) {
        // A missing folder is no error for remove_all, so a first run into an empty root passes
        // the check below.
        std::filesystem::remove_all(root / owned, ec);
        if (ec) {
            std::cerr << "asset_gen: cannot clear " << (root / owned) << ": " << ec.message()
                      << "\n";
            // Nothing has been written yet at this point, but entries cleared in earlier rounds
            // are already gone.
            return false;
        }
    }
    return catalogue.Write(root);
}

}  // namespace grim::art
