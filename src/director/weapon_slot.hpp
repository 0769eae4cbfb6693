#pragma once

#include "platform/core/component.hpp"

namespace grim {

// What the director asks of the avatar's weapon when it equips one of its two slots; the
// weapon itself lives in the folder above.
class WeaponSlot : public Component {
  public:
    // The weapons fired as long as the fire control is held (Uzi, AK-17, RK-7).
    static bool IsAutomatic(int gunType) { return gunType == 1 || gunType == 2 || gunType == 8; }

    // Slot `number` (1 or 2) is the one in use.
    virtual void SetNumber(int number) = 0;
    // Takes up weapon `gunType` at level `lvl`; first = 0 equips anew, anything else only
    // switches.
    virtual void ChangeWeapon(int gunType, int lvl, int first) = 0;
};

}  // namespace grim
