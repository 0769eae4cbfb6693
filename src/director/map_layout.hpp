#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/system/asset_json.hpp"

namespace grim {

class GameObject;
class Scene;

// Builds one map from its data file (assets/maps/mapN.json for the battles, the race's
// layouts under assets/races): ground pieces, walls, the totem, the spawn points, the shop
// spots, the ammunition box, jump and speed-up areas, the race's targets and decorations and
// the safety below the ground, each where the file has it. The map's root object is returned
// inactive.
//
// Objects whose behaviour lives in other parts of the game ("Totem", "ShopSpot",
// "AmmoBox", "JumpArea", "SpeedArea", "Target", "Decoration", "MapLook") get it through
// attachers registered by name; an attacher receives the object, its entry of the data
// file and where that entry stands (for AssetJson's readers). A file that is valid JSON of
// the wrong shape, or gives a position or size no map can have, ends the program with one
// line (AssetJson).
class MapLayout {
public:
    using Attacher =
        std::function<void(GameObject*, const nlohmann::json&, const AssetJson::Where&)>;
    static void RegisterAttacher(const std::string& kind, Attacher fn);

    static std::string PathOf(int mapNumber);
    // nullptr (with one log line) when the file is missing or malformed.
    static GameObject* Build(Scene& scene, int mapNumber);
    // The map `mapNumber` (its looks) laid out by the file at `path`.
    static GameObject* Build(Scene& scene, int mapNumber, const std::string& path);
    // The data file at `path`, or null json (with one log line) when missing or malformed.
    static nlohmann::json Read(const std::string& path);
};

}  // namespace grim
