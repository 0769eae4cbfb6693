#include "director/shopping.hpp"

#include <algorithm>
#include <string>

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
constexpr int kEmpty = 1000;

bool Spanish() {
    const DataController* d = DataController::instance.get();
    return d && d->idiom == 1;
}

void Show(const Weak<UiButton>& b, bool on) {
    if (UiButton* x = b.get()) x->gameObject->SetActive(on);
}

// A list button shows a price in its first text and a label in the text of its second child.
void Label(const Weak<UiButton>& b, int price, const char* label) {
    UiButton* x = b.get();
    if (!x) return;
    GameObject* o = x->gameObject;
    if (auto* t = o->GetComponentInChildren<UiText>(true)) t->text = std::to_string(price);
    if (o->transform.childCount() > 1)
        if (auto* t = o->transform.GetChild(1)->gameObject()->GetComponent<UiText>())
            t->text = label;
}

void SetText(const Weak<UiText>& t, const std::string& s) {
    if (UiText* x = t.get()) x->text = s;
}
}  // namespace

void Shopping::Start() {
    upgradePrice = 100;
    sellPrice = 0;
    towerType = kEmpty;
    towerLevel = 0;
    CheckIdiom();
}

Shopping::Buttons& Shopping::ButtonsOf(int kind) {
    switch (kind) {
        case 0:
            return fence;
        case 1:
            return spikes;
        case 2:
            return tower;
        case 3:
            return iceTower;
        case 4:
            return fireTower;
        case 5:
            return poisonTower;
        case 6:
            return mine;
        default:
            return missileTower;
    }
}

void Shopping::OnTriggerEnter2D(Collider2D* other) {
    if (!other->CompareTag("Player")) return;
    ++avatarInside_;
    if (!listOpen) OpenList();
}

void Shopping::OnTriggerExit2D(Collider2D* other) {
    if (!other->CompareTag("Player")) return;
    // The panel closes when the last of the avatar's colliders has left.
    if (avatarInside_ > 0) --avatarInside_;
    if (avatarInside_ == 0 && listOpen) CloseList();
}

void Shopping::OpenList() {
    GameController* gc = GameController::instance.get();
    if (!gc) return;
    gc->shopNumber = number;
    gc->currentTower = towerType;
    listOpen = true;
    if (GameObject* p = shop.get()) p->SetActive(true);
    CheckIdiom();
    const DataController* d = DataController::instance.get();
    const bool defences = type == 1;
    GameObject* shown = defences ? gc->towerS.get() : gc->weaponS.get();
    if (defences) {
        UpdateShop();
    } else {
        UpdateWeaponShop();
    }
    if (GameObject* o = gc->towerS.get()) o->SetActive(defences);
    if (GameObject* o = gc->weaponS.get()) o->SetActive(!defences);
    if (UiScrollView* s = scr.get()) {
        s->SetContent(shown);
        s->SetNormalizedPosition({0, 1});  // from the top of the list
    }
    const auto& labels = defences ? levelT : levelG;
    for (size_t i = 0; i < labels.size(); ++i) {
        int lvl = 0;
        if (d) lvl = defences ? d->towerLevel[i] : d->gunLevel[i];
        // Shown from 1; a file's level beyond the range shows as the nearest end.
        SetText(labels[i], std::to_string(std::clamp(lvl, 0, DataController::kTopItemLevel) + 1));
    }
}

void Shopping::CloseList() {
    listOpen = false;
    // The panel is shared: leave it to the spot the avatar has stepped onto meanwhile.
    const GameController* gc = GameController::instance.get();
    if (gc && gc->shopNumber != number) return;
    if (GameObject* p = shop.get()) p->SetActive(false);
}

void Shopping::Buy(int tower) {
    towerType = tower;
    towerLevel = 0;
    upgradePrice = 0;
    sellPrice = 0;
    UpdateShop();
}

void Shopping::SetUpgradePrice(int pr) {
    if (pr == upgradePrice) return;  // the upgrade did not happen
    upgradePrice = pr;
    if (const GameController* gc = GameController::instance.get())
        if (towerType >= 0 && towerType < 8 && towerLevel >= 0 && towerLevel < 5)
            sellPrice = gc->towerSellPrice[towerType][towerLevel];
    towerLevel += 1;
    UpdateShop();
}

void Shopping::Sell() {
    if (GameController* gc = GameController::instance.get()) gc->Sell();
}

void Shopping::UpdateShop() {
    GameController* gc = GameController::instance.get();
    // The list and the director's current defence belong to the spot the avatar is at; a
    // defence destroyed elsewhere must not redraw them.
    if (!gc || gc->shopNumber != number) return;
    gc->currentTower = towerType;
    const DataController* d = DataController::instance.get();
    const bool es = Spanish();
    const char* labels[3] = {es ? "Comprar" : "Buy", es ? "Vender" : "Sell",
                             es ? "Mejorar" : "Upgrade"};
    for (int k = 0; k < 8; ++k) {
        Buttons& b = ButtonsOf(k);
        for (int r = 0; r < 3; ++r) Show(b[r], false);
        Label(b[0], gc->towerCost[k], labels[0]);
    }
    if (towerType == kEmpty) {
        for (int k = 0; k < 8; ++k)
            if (d && d->towersB[k]) Show(ButtonsOf(k)[0], true);
        return;
    }
    if (towerType < 0 || towerType >= 8) return;
    Buttons& b = ButtonsOf(towerType);
    Label(b[1], sellPrice, labels[1]);
    Label(b[2], upgradePrice, labels[2]);
    Show(b[1], true);
    // A defence kind of level n allows n upgrades in a battle.
    Show(b[2], upgradePrice != 0 && d && d->towerLevel[towerType] >= towerLevel);
}

void Shopping::UpdateWeaponShop() {
    const GameController* gc = GameController::instance.get();
    if (!gc) return;
    const DataController* d = DataController::instance.get();
    const bool es = Spanish();
    for (int w = 0; w < 10; ++w) {
        const size_t i = static_cast<size_t>(w) * 3;
        if (i + 2 >= weaponB.size()) break;
        const Weak<UiButton>& buy = weaponB[i];
        const Weak<UiButton>& up = weaponB[i + 1];
        const Weak<UiButton>& ammo = weaponB[i + 2];
        const int slot = w == gc->gunType ? 1 : w == gc->gunType2 ? 2 : 0;
        if (slot == 0) {
            Label(buy, gc->weaponCost[w], es ? "Comprar" : "Buy");
            Show(buy, d && d->gunsB[w]);
            Show(up, false);
            Show(ammo, false);
            continue;
        }
        const int upCost = slot == 1 ? gc->upCost1 : gc->upCost2;
        const int lvl = slot == 1 ? gc->gunlevel1 : gc->gunlevel2;
        const int ammoCost = slot == 1 ? gc->ammoCost1 : gc->ammoCost2;
        Show(buy, false);
        Label(up, upCost, es ? "Mejorar" : "Upgrade");
        // A weapon of level n can be upgraded in battle up to level n + 1.
        Show(up, upCost > 0 && d && lvl <= d->gunLevel[w]);
        Label(ammo, ammoCost, es ? "Municion" : "Ammo");
        Show(ammo, true);
    }
}

void Shopping::CheckIdiom() {
    // The defence list's names: the scene's English ones stay, Spanish writes over them.
    GameController* gc = GameController::instance.get();
    if (!gc || !Spanish()) return;
    for (int i = 0; i < 8; ++i) gc->towerT[static_cast<size_t>(i)] = gc->GetTowerName(i);
}

}  // namespace grim
