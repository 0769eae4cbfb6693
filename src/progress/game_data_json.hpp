#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "progress/game_data.hpp"

namespace grim {

// The JSON form of a progress record (for --dump-save and tools): one member per key in the
// save file's order, 2-D arrays as rows, date-times as {"ticks": ..., "kind": ...}.
class GameDataJson {
public:
    // Reads every member; arrays must have their exact sizes. False with a reason otherwise.
    static bool FromJson(const nlohmann::json& j, GameData& out, std::string& error);
    // One member per line, each value on its line.
    static std::string Format(const GameData& d);
};

}  // namespace grim
