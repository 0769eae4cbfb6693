// The director's shop side: buying, upgrading and selling defences on the shop spots, and
// the weapon loadout with its two slots and the ammunition.
#include "battle/buy_ammo.hpp"
#include "battle/game_controller.hpp"
#include "battle/shopping.hpp"
#include "defences/fence.hpp"
#include "defences/mine.hpp"
#include "defences/missile_tower.hpp"
#include "defences/spikes.hpp"
#include "defences/tower.hpp"
#include "platform/game_object.hpp"
#include "platform/ui_button.hpp"
#include "platform/ui_image.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
// Marks a spot with no defence; it lies outside the kinds 0..7.
constexpr int kEmpty = 1000;

void Award(int x) {
    if (DataController* d = DataController::instance.get()) d->Xpplus(x);
}

void SetAlpha(UiImage* img, float a) {
    if (img) img->color.a = a;
}

UiImage* ImageOf(const Weak<UiButton>& b) {
    UiButton* x = b.get();
    return x ? x->gameObject->GetComponent<UiImage>() : nullptr;
}
}  // namespace

// Gives null for a number out of range, a spot whose object is gone, or an object without
// Shopping, so callers must test the result.
Shopping* GameController::ShopSpot(int n) const {
    if (n < 0 || n >= static_cast<int>(shop.size())) return nullptr;
    GameObject* o = shop[static_cast<size_t>(n)].get();
    return o ? o->GetComponent<Shopping>() : nullptr;
}

std::string GameController::GetTowerName(int x) const {
    static const char* kEnglish[8] = {"Fence",     "Spikes",      "NormalTower", "IceTower",
                                      "FireTower", "PoisonTower", "Mine",        "MisileTower"};
    static const char* kSpanish[8] = {"Valla",      "Púas",        "Torre", "TorreHielo",
                                      "TorreFuego", "TorreVeneno", "Mina",  "TorreMisiles"};
    if (x < 0 || x > 7) return "";
    const DataController* d = DataController::instance.get();
    // Language 1 selects Spanish; any other value, or no progress record, gives English.
    return d && d->idiom == 1 ? kSpanish[x] : kEnglish[x];
}

// Buys kind x for the current spot: check the price, create the defence, register it with the
// spot, run its first Upgrade, then take the points. An unknown kind or a missing spot changes
// nothing.
void GameController::BuyGame(int x) {
    if (x < 0 || x > 7) return;
    Shopping* spot = ShopSpot(shopNumber);
    if (!spot) return;
    // Exact points are enough: 100 points buy a defence costing 100 and leave 0.
    if (points < towerCost[x]) {
        PlaySound(1);
        UpdateText();
        return;
    }
    PlaySound(0);
    // Kinds 2 to 5 share the tower template and are told apart below by SetType, which gets 0 to
    // 3; kind 5 becomes type 3.
    const Template& t = x == 0 ? fence : x == 1 ? spikes : x == 6 ? mine : x == 7 ? missileTower : tower;
    GameObject* d = scene().Instantiate(t, spot->transform->position(), transform->rotation());
    if (static_cast<size_t>(shopNumber) < towers.size()) towers[static_cast<size_t>(shopNumber)] = d;
    spot->Buy(x);
    // Gives the defence its spot's number, the same index that towers and TowerDestroy use.
    if (Defence* def = d ? d->GetComponent<Defence>() : nullptr) def->SetTowerNumber(shopNumber);
    if (x >= 2 && x <= 5)
        if (Tower* tw = d ? d->GetComponent<Tower>() : nullptr) tw->SetType(x - 2);
    // Upgrade finds the new defence through towers and picks its component by currentTower, not by
    // x, so the defence must be stored first and both must name the same kind. It also awards 1,
    // which makes 2 for a purchase together with the Award below.
    Upgrade();
    points -= towerCost[x];
    Award(1);
    UpdateText();
}

void GameController::Upgrade() {
    Award(1);  // on every press, also when the points do not suffice
    // A negative shopNumber turns into a huge size_t and fails this test, so it ends as "no
    // defence" instead of a bad index.
    GameObject* d = static_cast<size_t>(shopNumber) < towers.size()
                        ? towers[static_cast<size_t>(shopNumber)].get()
                        : nullptr;
    // Stays 0 when the spot has no defence or the defence lacks the component for currentTower;
    // the spot is then given 0 as its upgrade price.
    int price = 0;
    if (d) {
        Defence* def = nullptr;
        switch (currentTower) {
            case 0: def = d->GetComponent<Fence>(); break;
            case 1: def = d->GetComponent<Spikes>(); break;
            case 2: case 3: case 4: case 5: def = d->GetComponent<Tower>(); break;
            case 6: def = d->GetComponent<Mine>(); break;
            case 7: def = d->GetComponent<MissileTower>(); break;
            default: break;
        }
        if (def) price = def->Upgrade();
    }
    if (Shopping* spot = ShopSpot(shopNumber)) spot->SetUpgradePrice(price);
}

void GameController::Sell() {
    Shopping* spot = ShopSpot(shopNumber);
    // An empty spot pays nothing, so pressing sell again after a sale brings no second refund.
    if (!spot || spot->towerType == kEmpty) return;
    // The price is read before the spot is emptied by Buy(kEmpty) at the end.
    points += spot->sellPrice;
    UpdateText();
    if (static_cast<size_t>(shopNumber) < towers.size()) {
        Weak<GameObject>& w = towers[static_cast<size_t>(shopNumber)];
        if (GameObject* d = w.get())
            if (Defence* def = d->GetComponent<Defence>()) def->Sell();
        w.reset();
    }
    PlaySound(0);
    spot->Buy(kEmpty);
}

// Frees spot t without a refund or a sound, and drops the handle so that a later Upgrade or Sell
// there finds no defence.
void GameController::TowerDestroy(int t) {
    if (Shopping* spot = ShopSpot(t)) spot->Buy(kEmpty);
    if (t >= 0 && static_cast<size_t>(t) < towers.size()) towers[static_cast<size_t>(t)].reset();
}

}  // namespace grim
