/*
 * Sells a refill for the weapon slot in use. When the avatar enters, Offer shows the tag and
 * stores the price in ammoC; OnMouseDown charges that stored price as long as the tag is up. The
 * tag's active state is thus the offer itself: leaving, buying or switching weapons hides it and
 * so ends the offer.
 */
#include "director/buy_ammo.hpp"

#include <string>

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/world_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

const InvokeTable& BuyAmmo::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<BuyAmmo>({{"ColliderOn", &BuyAmmo::ColliderOn}});
    return t;
}

void BuyAmmo::Awake() {
    if (!bc) bc = gameObject->GetComponent<Collider2D>();
    // The first box to wake registers itself with the director; a later one leaves that in place.
    if (GameController* gc = GameController::instance.get(); gc && !gc->bA) gc->bA = this;
}

void BuyAmmo::Start() {
    if (GameObject* o = obj.get()) o->SetActive(false);
}

bool BuyAmmo::TagShown() const {
    const GameObject* o = obj.get();
    return o && o->activeSelf();
}

void BuyAmmo::OnTriggerEnter2D(Collider2D* other) {
    if (!other->CompareTag("Player")) return;
    // Counted because the avatar may overlap with more than one collider; the offer ends when the
    // last one leaves.
    ++avatarInside_;
    const GameController* gc = GameController::instance.get();
    if (!gc || TagShown() || gc->waveOver) return;
    if (gc->currentButton == 1 && gc->ammoLeft < gc->ammoSize) Offer();
    if (gc->currentButton == 2 && gc->ammoLeft2 < gc->ammoSize2) Offer();
}

void BuyAmmo::Offer() {
    const GameController* gc = GameController::instance.get();
    if (GameObject* o = obj.get()) o->SetActive(true);
    ammoC = gc->currentButton == 1 ? gc->ammoCost1 : gc->ammoCost2;
    if (WorldText* t = ammoCost.get()) t->text = std::to_string(ammoC);
    const DataController* d = DataController::instance.get();
    if (WorldText* t = ammoT.get()) t->text = d && d->idiom == 1 ? "Municion" : "Ammo";
}

void BuyAmmo::OnTriggerExit2D(Collider2D* other) {
    if (!other->CompareTag("Player")) return;
    if (avatarInside_ > 0) --avatarInside_;
    if (avatarInside_ == 0)
        if (GameObject* o = obj.get()) o->SetActive(false);
}

void BuyAmmo::OnMouseDown() {
    GameController* gc = GameController::instance.get();
    if (!gc) return;
    // With 50 points and a price of 60 nothing is bought; the last branch plays sound 1 if the tag
    // is up, also during a pause.
    if (gc->points >= ammoC && TagShown() && !gc->pause) {
        if (gc->currentButton == 1) {
            gc->ammoLeft = gc->ammoSize;
        } else {
            gc->ammoLeft2 = gc->ammoSize2;
        }
        gc->points -= ammoC;
        gc->PlaySound(0);
        gc->UpdateText();
        if (GameObject* o = obj.get()) o->SetActive(false);
    } else if (TagShown()) {
        gc->PlaySound(1);
    }
}

void BuyAmmo::ChangeWeapon() {
    if (GameObject* o = obj.get()) o->SetActive(false);
    // Turning the collider off and on again makes the overlap start anew, which is what runs the
    // enter handler for the new slot.
    if (Collider2D* c = bc.get()) c->enabled = false;
    Invoke("ColliderOn", kSwitchPause);
}

void BuyAmmo::ColliderOn() {
    if (Collider2D* c = bc.get()) c->enabled = true;
}

}  // namespace grim
