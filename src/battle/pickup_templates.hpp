#pragma once

namespace grim {

// The templates of the battle's feedback: "Coin", "ChestNormal", "ChestRare", "ChestEpic"
// (dropped by zombies and bosses) and "DamageText" (the floating number), with their looks.
void RegisterPickupTemplates();

}  // namespace grim
