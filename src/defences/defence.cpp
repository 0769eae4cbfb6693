/*
 * Reaches the battle director and the progress record through their global instances, looked up
 * afresh on each call, so a defence stores no pointer to either. Without a director, queries fall
 * back to defaults and orders are dropped. PayForUpgrade chains these helpers: it checks the
 * points, then credits experience, takes the price and refreshes the texts.
 */
#include "defences/defence.hpp"

#include "director/game_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "progress/data_controller.hpp"

namespace grim {

const InvokeTable& Defence::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Defence>({{"Destroy", &Defence::Destroy}});
    return t;
}

void Defence::Destroy() {
    if (gameObject->destroyed()) return;  // two breaks in one step free the place once
    if (GameController* gc = Director()) gc->TowerDestroy(towerNumber);
    scene().Destroy(gameObject);
}

GameController* Defence::Director() {
    return GameController::instance.get();
}
DataController* Defence::Record() {
    return DataController::instance.get();
}

bool Defence::Attached(int i) const {
    const DataController* d = Record();
    const int k = Kind();
    // Row 0 is measured only after k passed its check, which proves the table has a row.
    return d && k >= 0 && k < static_cast<int>(d->towerPlus.size()) && i >= 0 &&
           i < static_cast<int>(d->towerPlus[0].size()) && d->towerPlus[k][i];
}

void Defence::Xp(int gain) const {
    if (DataController* d = Record()) d->TowerXP(Kind(), gain);
}

int Defence::Points() const {
    const GameController* gc = Director();
    return gc ? gc->points : 0;
}

void Defence::TakePoints(int x) const {
    if (GameController* gc = Director()) gc->points -= x;
}

int Defence::MapNumber() const {
    const GameController* gc = Director();
    return gc ? gc->currentMap : 1;
}

bool Defence::Paused() const {
    const GameController* gc = Director();
    return gc && gc->pause;
}

void Defence::Sound(int x) const {
    if (GameController* gc = Director()) gc->PlaySound(x);
}

void Defence::RefreshTexts() const {
    if (GameController* gc = Director()) gc->UpdateText();
}

bool Defence::PayForUpgrade(bool strict, int xpBonus) {
    const int points = Points();
    // With price 100 and 100 points, strict refuses while the other mode pays.
    if (strict ? upPrice >= points : upPrice > points) {
        Sound(1);
        return false;
    }
    // Level 2 on map 3 without a bonus gives 16. Neither level nor upPrice changes here; that is
    // left to the caller.
    Xp(level * 5 + MapNumber() * 2 + xpBonus);
    TakePoints(upPrice);
    RefreshTexts();
    return true;
}

int Defence::PlacementLevels(bool& veteran) const {
    veteran = Attached(7);
    // Both attachments together give 3.
    return (Attached(4) ? 1 : 0) + (veteran ? 2 : 0);
}

}  // namespace grim
