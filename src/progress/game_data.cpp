#include "progress/game_data.hpp"

#include "progress/data_controller.hpp"

namespace grim {

// Fixed arrays copy by value: the snapshot shares nothing with the live record.
GameData::GameData(const DataController& game) : GameData(static_cast<const GameData&>(game)) {}

}  // namespace grim
