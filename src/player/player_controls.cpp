#include "player/player_controls.hpp"

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input.hpp"
#include "player/ability.hpp"
#include "player/player.hpp"
#include "player/shooting.hpp"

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
    const bool fireDown = Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::J);
    const bool fireHeld = Input::GetKey(Key::Space) || Input::GetKey(Key::J);
    if (firing_ && (!fireHeld || !usable)) {
        firing_ = false;
        s->Release();
    }
    if (!usable) return;
    if (fireDown && !firing_) {
        firing_ = true;
        s->OnShoot();
    }
    if (Input::GetKeyDown(Key::K)) s->Hit();
    if (Input::GetKeyDown(Key::R)) s->Reload();
    if (Input::GetKeyDown(Key::Q))
        if (Ability* a = Ability::instance.get()) a->Press();
}

}  // namespace grim
