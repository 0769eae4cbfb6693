// The director's weapon slots as the avatar's weapon needs them: equipping a slot, filling
// its ammunition, and the heart lost to a hit.
#include "battle/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "player/shooting.hpp"

namespace grim {

void GameController::SetWeapon(int first, int number) {
    Shooting* s = shooting ? shooting->GetComponent<Shooting>() : nullptr;
    const int type = number == 2 ? gunType2 : gunType;
    if (s) {
        s->SetNumber(number);
        s->ChangeWeapon(type, number == 2 ? gunlevel2 : gunlevel1, first);
    }
    autoShown = Shooting::IsAutomatic(type);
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
