// The director's weapon slots as the avatar's weapon needs them: equipping a slot, filling
// its ammunition, and the heart lost to a hit.
#include "director/game_controller.hpp"
#include "director/weapon_slot.hpp"
#include "platform/core/game_object.hpp"

namespace grim {

void GameController::SetWeapon(int first, int number) {
    WeaponSlot* s = shooting ? shooting->GetComponent<WeaponSlot>() : nullptr;
    const int type = number == 2 ? gunType2 : gunType;
    if (s) {
        s->SetNumber(number);
        s->ChangeWeapon(type, number == 2 ? gunlevel2 : gunlevel1, first);
    }
    autoShown = WeaponSlot::IsAutomatic(type);
    UpdateText();
}

void GameController::SetAmmo(int x) {
    if (x == 1) {
        ammoLeft = ammoSize;
        ammoClip = ammoSizeClip;
    } else {
        ammoLeft2 = ammoSize2;
        ammoClip2 = ammoSizeClip2;
    }
}

}  // namespace grim
