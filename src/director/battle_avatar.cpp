/*
 * Defines the global slot through which the battle's avatar is reached.
 */
#include "director/battle_avatar.hpp"

namespace grim {

GlobalInstance<BattleAvatar> BattleAvatar::current;

}  // namespace grim
