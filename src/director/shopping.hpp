#pragma once

#include <array>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;
class UiButton;
class UiScrollView;
class UiText;

// A shop spot of the map: a defence place (type 1) or a weapon shop (any other type; 2 is
// the one the director refreshes). While the avatar stands on it between waves its shop
// panel is open: the defence list on a defence place, the weapon list at the weapon shop.
class Shopping : public Component {
public:
    int type = 1;
    int number = 0;
    int towerType = 1000;  // defence kind standing here, 1000 if empty
    int towerLevel = 0;    // steps done here: 1 after buying, +1 per upgrade
    int upgradePrice = 100;
    int sellPrice = 0;

    // The panel (shared by every spot) and its lists. Per defence kind three buttons:
    // [0] buy, [1] sell, [2] upgrade; each shows a price in its first text and a label in
    // the text of its second child. The weapon list has three per weapon: buy, upgrade,
    // ammunition.
    Weak<GameObject> shop;
    using Buttons = std::array<Weak<UiButton>, 3>;
    Buttons fence, spikes, tower, iceTower, fireTower, poisonTower, mine, missileTower;
    std::vector<Weak<UiButton>> weaponB;
    std::vector<Weak<UiText>> levelT, levelG;
    Weak<UiScrollView> scr;
    bool listOpen = false;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    int SetNumber(int x) {
        number = x;
        return type;
    }
    // The place now holds defence kind `tower` (1000: empty).
    void Buy(int tower);
    void SetUpgradePrice(int pr);
    // The sell button: the director sells the defence standing here.
    void Sell();
    void UpdateShop();
    void UpdateWeaponShop();
    void CheckIdiom();
    void OpenList();
    void CloseList();
    Buttons& ButtonsOf(int kind);
    bool avatarOn() const { return avatarInside_ > 0; }

private:
    int avatarInside_ = 0;  // the avatar's colliders overlapping the spot
};

}  // namespace grim
