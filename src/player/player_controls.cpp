#include "player/player_controls.hpp"

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"
#include "player/ability.hpp"
#include "player/player.hpp"
#include "player/shooting.hpp"
#include "progress/game_settings.hpp"

namespace grim {

Shooting* PlayerControls::Weapon() const {
    Player* p = Player::instance.get();
    GameObject* w = p ? p->shooting.get() : nullptr;
    return w ? w->GetComponent<Shooting>() : nullptr;
}

void PlayerControls::Update() {
    Shooting* s = Weapon();
    if (!s) return;
    const GameController* gc = GameController::instance.get();
    const Player* p = Player::instance.get();
    // The keys act like the on-screen controls, which are not there while the pause menu
    // is open or the figure lies on the ground.
    const bool usable = !(gc && (gc->pause || gc->gameOver)) && !(p && p->collapsed());
    const bool fireDown = InputMap::Down(Action::Fire);
    const bool fireHeld = InputMap::Held(Action::Fire);
    const bool toggle = GameSettings::current().fireMode == GameSettings::FireMode::Toggle;
    if (toggle) {
        // Toggle: one press starts an automatic weapon, the next one stops it, whichever
        // started it (a key, a pad or the on-screen button); a single-shot weapon fires on
        // every press.
        const bool shooting = s->IsInvoking("StartShooting");
        if (!usable) {
            if (firing_ && shooting) s->Release();
            firing_ = false;
            return;
        }
        if (fireDown) {
            if (shooting) s->Release();
            else s->OnShoot();
        }
        firing_ = s->IsInvoking("StartShooting");
    } else {
        if (firing_ && (!fireHeld || !usable)) {
            firing_ = false;
            s->Release();
        }
        if (!usable) return;
        if (fireDown && !firing_) {
            firing_ = true;
            s->OnShoot();
        }
    }
    if (InputMap::Down(Action::Melee)) s->Hit();
    if (InputMap::Down(Action::Reload)) s->Reload();
    if (InputMap::Down(Action::Ability))
        if (Ability* a = Ability::instance.get()) a->Press();
}

}  // namespace grim
