/*
 * Defines the global slot through which the battle's ability is reached.
 */
#include "director/battle_ability.hpp"

namespace grim {

GlobalInstance<BattleAbility> BattleAbility::current;

}  // namespace grim
