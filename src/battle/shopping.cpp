/*
 * Keeps what a shop spot holds with its level and prices, and tells the game controller which
 * defence kind was handled last.
 */
#include "battle/shopping.hpp"

#include "battle/game_controller.hpp"

namespace grim {

void Shopping::Start() {
    upgradePrice = 100;
    sellPrice = 0;
    towerType = 1000;
    towerLevel = 0;
}

void Shopping::Buy(int tower) {
    towerType = tower;
    towerLevel = 0;
    upgradePrice = 0;
    sellPrice = 0;
    if (GameController* gc = GameController::instance.get()) gc->currentTower = towerType;
}

void Shopping::SetUpgradePrice(int pr) {
    if (pr == upgradePrice) return;  // the upgrade did not happen
    upgradePrice = pr;
    if (GameController* gc = GameController::instance.get()) {
        // The sell price is read before the level rises: the first new price after Buy takes entry
        // 0, then the level becomes 1.
        if (towerType >= 0 && towerType < 8 && towerLevel >= 0 && towerLevel < 5)
            sellPrice = gc->towerSellPrice[towerType][towerLevel];
        gc->currentTower = towerType;
    }
    towerLevel += 1;
}

}  // namespace grim
