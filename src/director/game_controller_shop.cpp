// The director's shop side: buying, upgrading and selling defences on the shop spots, and
// the weapon loadout with its two slots and the ammunition.
#include <algorithm>

#include "catalogue/sm.hpp"
#include "director/battle_texts.hpp"
#include "director/buy_ammo.hpp"
#include "director/defence_shop.hpp"
#include "director/game_controller.hpp"
#include "director/shopping.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/saturate.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
// Marks a spot without a defence. Shopping compares towerType with its own constant of the same
// value, so the two must stay equal for Buy(kEmpty) to clear a spot.
constexpr int kEmpty = 1000;

void Award(int x) {
    if (DataController* d = DataController::instance.get()) d->Xpplus(x);
}

void SetAlpha(UiImage* img, float a) {
    if (img) img->color.a = a;
}

// Gives null when the button is gone. SetAlpha accepts that, so the two can be chained without a
// check between them.
UiImage* ImageOf(const Weak<UiButton>& b) {
    UiButton* x = b.get();
    return x ? x->gameObject->GetComponent<UiImage>() : nullptr;
}

// Slot icons: each weapon at its native size scaled by these (horizontal, vertical), times
// the size of our art against the pictures those factors were made for.
constexpr Vec2 kIconScale[10] = {{0.3f, 0.3f},   {0.27f, 0.26f}, {0.21f, 0.22f}, {0.26f, 0.28f},
                                 {0.36f, 0.35f}, {0.23f, 0.27f}, {0.21f, 0.21f}, {0.17f, 0.18f},
                                 {0.19f, 0.2f},  {0.37f, 0.36f}};
constexpr float kIconArtScale = 2.2f;
}  // namespace

// A camouflage without a picture of its own falls back to number 0. If that is missing too, the
// icon keeps what it showed before.
void GameController::ShowWeaponIcon(UiImage* icon, int w, bool slotSize) const {
    if (!icon || w < 0 || w >= 10) return;  // 10 and more change no icon
    const DataController* d = DataController::instance.get();
    const int camo = d ? d->gunCammo[static_cast<size_t>(w)] : 0;
    const Sprite* s = SM::SpriteRef(BattleTexts::WeaponSprite(w, camo));
    if (!s) s = SM::SpriteRef(BattleTexts::WeaponSprite(w, 0));
    if (!s) return;
    icon->sprite = s;
    icon->enabled = true;
    if (!slotSize) return;
    // Back to the picture's own size first; otherwise each call would scale the result of the one
    // before.
    icon->SetNativeSize();
    if (auto* r = icon->gameObject->GetComponent<UiRect>()) {
        Vec2 size{r->size.x * kIconScale[w].x * kIconArtScale, r->size.y * kIconScale[w].y * kIconArtScale};
        // Long barrels shrink the whole weapon rather than poke out of the frame.
        const float fit = std::min({1.0f, kSlotIcon.x / std::max(size.x, 1.0f), kSlotIcon.y / std::max(size.y, 1.0f)});
        // The same factor goes to both sides, so the shape is kept. A weapon twice as wide as
        // kSlotIcon and low enough gets 0.5 and is halved in both directions; one that fits gets 1
        // and is not enlarged.
        r->size = size * fit;
    }
}

Shopping* GameController::ShopSpot(int n) const {
    if (n < 0 || n >= static_cast<int>(shop.size())) return nullptr;
    GameObject* o = shop[static_cast<size_t>(n)].get();
    return o ? o->GetComponent<Shopping>() : nullptr;
}

// Places a defence on the spot the avatar is at, then runs the first upgrade step on it at once.
// That step awards its own point, so one purchase calls Award twice. Having exactly the price is
// enough.
void GameController::BuyGame(int x) {
    if (x < 0 || x > 7) return;
    Shopping* spot = ShopSpot(shopNumber);
    if (!spot) return;
    if (points < towerCost[x]) {
        PlaySound(1);
        UpdateText();
        return;
    }
    PlaySound(0);
    // Kinds 2 to 5 share one template; Placed is told which of them this is.
    const Template& t = x == 0   ? fence
                        : x == 1 ? spikes
                        : x == 6 ? mine
                        : x == 7 ? missileTower
                                 : tower;
    GameObject* d = scene().Instantiate(t, spot->transform->position(), transform->rotation());
    // Stored before Upgrade() below, which looks the defence up here by shopNumber.
    if (static_cast<size_t>(shopNumber) < towers.size())
        towers[static_cast<size_t>(shopNumber)] = d;
    // Must come before Upgrade(): it resets the spot's level and prices and, through UpdateShop,
    // sets currentTower to the new kind. Called later, it would wipe the level and prices of the
    // first step.
    spot->Buy(x);
    DefenceShop::Placed(d, x, shopNumber);
    Upgrade();
    points -= towerCost[x];
    Award(1);
    UpdateText();
}

void GameController::Upgrade() {
    Award(1);  // on every press, also when the points do not suffice
    GameObject* d = static_cast<size_t>(shopNumber) < towers.size()
                        ? towers[static_cast<size_t>(shopNumber)].get()
                        : nullptr;
    // The spot judges success by the returned price: one equal to the price it holds leaves its
    // level and sell price as they are.
    const int price = DefenceShop::Upgrade(d, currentTower);
    if (Shopping* spot = ShopSpot(shopNumber)) spot->SetUpgradePrice(price);
}

void GameController::Sell() {
    Shopping* spot = ShopSpot(shopNumber);
    if (!spot || spot->towerType == kEmpty) return;
    // Paid out before Buy(kEmpty) at the end sets sellPrice to 0. The sum saturates instead of
    // overflowing.
    SatAddTo(points, spot->sellPrice);
    UpdateText();
    if (static_cast<size_t>(shopNumber) < towers.size()) {
        Weak<GameObject>& w = towers[static_cast<size_t>(shopNumber)];
        DefenceShop::Sold(w.get());
        w.reset();
    }
    PlaySound(0);
    spot->Buy(kEmpty);
}

// Works on spot t, not on shopNumber, since the defence may fall while the avatar is at another
// spot. No points are paid.
void GameController::TowerDestroy(int t) {
    if (Shopping* spot = ShopSpot(t)) spot->Buy(kEmpty);
    if (t >= 0 && static_cast<size_t>(t) < towers.size()) towers[static_cast<size_t>(t)].reset();
}

void GameController::SetUpLoadout() {
    const DataController* d = DataController::instance.get();
    if (!d) return;
    // Level of start upgrade k, or -1 if the player does not have it. Index 6 raises the starting
    // weapon, 7 to 15 put weapons 1 to 9 in slot 1, and 19 to 27 put them in slot 2.
    auto up = [&](int k) {
        return d->playerUp[static_cast<size_t>(k)] ? d->playerUpgrades[static_cast<size_t>(k)] : -1;
    };
    if (up(6) >= 0) {
        gunlevel1 = SatAdd(up(6), 1);
        SetWeapon(0, 1);
    }
    // A start weapon replaces the Clock in slot 1 (a later one the earlier).
    for (int w = 1; w <= 9; ++w) {
        if (up(6 + w) < 0) continue;
        // Pretends slot 2 is open so that WeaponLayout replaces the weapon in slot 1 instead of
        // opening the second slot. The flag is taken back below, and the texts of slot 2 are
        // emptied.
        secondWeapon = true;
        currentButton = 1;
        WeaponLayout(w);
        // WeaponLayout has just set level 1, so the saved level is written after it and SetWeapon
        // runs again.
        gunlevel1 = up(6 + w);
        SetWeapon(0, 1);
        secondWeapon = false;
        ammoText2.clear();
        gunL2Text.clear();
    }
    // Here the first weapon found wins. secondWeapon is false at this point, so WeaponLayout opens
    // slot 2 and makes it current; ChangeWeapon(1) then returns to slot 1.
    for (int w = 1; w <= 9; ++w) {
        if (up(18 + w) < 0) continue;
        currentButton = 2;
        WeaponLayout(w);
        gunlevel2 = up(18 + w);
        SetWeapon(0, 2);
        ChangeWeapon(1);
        break;
    }
}

void GameController::BuyGun(int x) {
    if (x < 0 || x > 9) return;
    if (points < weaponCost[static_cast<size_t>(x)]) {
        PlaySound(1);
        return;
    }
    PlaySound(0);
    points -= weaponCost[static_cast<size_t>(x)];
    WeaponLayout(x);
    Award(1);
}

void GameController::WeaponLayout(int x) {
    if (secondWeapon) {
        // The weapon replaces the one in the slot in use, at level 1.
        if (currentButton == 1) {
            gunType = x;
            gunlevel1 = 1;
            ShowWeaponIcon(weap1.get(), x);
        } else {
            gunType2 = x;
            gunlevel2 = 1;
            ShowWeaponIcon(weap2.get(), x);
        }
    } else {
        // The first weapon bought opens the second slot.
        secondWeapon = true;
        ShowWeaponIcon(weap2.get(), x);
        if (UiImage* i = weap2.get()) i->gameObject->SetActive(true);
        gunType2 = x;
        if (UiButton* b = weaponB2.get()) {
            b->interactable = true;
            b->gameObject->SetActive(true);
        }
        SetAlpha(ImageOf(weaponB1), kSlotIdle);
        SetAlpha(ImageOf(weaponB2), kSlotInUse);
        currentButton = 2;
        gunlevel2 = 1;
    }
    // In both branches currentButton now names the slot just filled. Its type and level must be
    // set by now.
    SetWeapon(0, currentButton);
    UpdateText();
    if (Shopping* s = ShopSpot(weaponShopN)) s->UpdateWeaponShop();
}

void GameController::ChangeWeapon(int x) {
    if (x != 1 && x != 2) return;
    if (x == 2 && !secondWeapon) return;  // slot 2 is not open yet
    SetWeapon(1, x);
    SetAlpha(ImageOf(x == 1 ? weaponB1 : weaponB2), kSlotInUse);
    // With one slot open there is no other button to dim.
    if (secondWeapon || x == 2) SetAlpha(ImageOf(x == 1 ? weaponB2 : weaponB1), kSlotIdle);
    currentButton = x;
    // The leading :: is needed: inside this class the plain name BuyAmmo means the method below,
    // not the component.
    if (::grim::BuyAmmo* box = bA.get()) box->ChangeWeapon();
}

void GameController::UpgradeGun() {
    // clickedButton is compared with the weapon kinds, not the slots; slot 1 wins if both match.
    const int slot = clickedButton == gunType ? 1 : clickedButton == gunType2 ? 2 : 0;
    if (slot == 0) return;
    const int price = slot == 1 ? upCost1 : upCost2;
    if (price <= 0) return;  // the weapon is at its top
    if (points < price) {
        PlaySound(1);
        return;
    }
    PlaySound(0);
    points -= price;
    (slot == 1 ? gunlevel1 : gunlevel2) += 1;
    SetWeapon(0, slot);
    // The upgraded weapon may be in the other slot, so the one in use is selected again.
    SetWeapon(1, currentButton);
    UpdateText();
    if (Shopping* s = ShopSpot(weaponShopN)) s->UpdateWeaponShop();
    Award(1);
}

void GameController::BuyAmmo() {
    const int slot = clickedButton == gunType ? 1 : clickedButton == gunType2 ? 2 : 0;
    if (slot == 0) return;
    const int cost = slot == 1 ? ammoCost1 : ammoCost2;
    // A reference, so the refill below lands in the slot's own counter. The price is the same
    // however much is missing: with 50 points, a cost of 40 and 5 of 30 rounds left, the player
    // ends with 10 points and 30 rounds.
    int& left = slot == 1 ? ammoLeft : ammoLeft2;
    const int size = slot == 1 ? ammoSize : ammoSize2;
    if (points >= cost && left < size) {
        PlaySound(0);
        points -= cost;
        left = size;
        UpdateText();
    } else {
        PlaySound(1);
    }
}

}  // namespace grim
