#pragma once

#include "platform/core/component.hpp"

namespace grim {

class GameController;
class DataController;

// What every defence standing on a shop place offers the shop: the place it stands on, its
// level and the price of its next upgrade, upgrading and selling. The shop calls Upgrade once
// right after creating the defence (placement, before it takes the buying price) and once per
// upgrade bought.
class Defence : public Component {
public:
    int towerNumber = 0;
    int level = 0;
    int upPrice = 0;

    void SetTowerNumber(int x) { towerNumber = x; }
    // Raises the defence one level and takes that step's price from the battle points. Returns
    // the price of the next upgrade, 0 at the top, or the unchanged price (after the refusal
    // sound) when the points did not suffice.
    virtual int Upgrade() = 0;
    // Called by the shop after it paid the sale price.
    virtual void Sell() = 0;
    // The place becomes free and the defence goes.
    void Destroy();

    const InvokeTable& Invokables() const override;

    // The defence kind that indexes the progress record: tower levels, tower experience and
    // the equipped tower attachments.
    virtual int Kind() const = 0;

protected:
    static GameController* Director();
    static DataController* Record();
    // Tower attachment i equipped on this defence kind.
    bool Attached(int i) const;
    void Xp(int gain) const;
    // The director's battle points (0 without a director).
    int Points() const;
    void TakePoints(int x) const;
    int MapNumber() const;
    bool Paused() const;
    void Sound(int x) const;
    void RefreshTexts() const;
    // The steps every upgrade starts with: refused with the refusal sound when the points do
    // not reach the price (`strict`: do not exceed it); otherwise the kind's experience,
    // level x 5 + map x 2 + `xpBonus` with the level before the upgrade, the price paid and the
    // battle texts refreshed. False when refused.
    bool PayForUpgrade(bool strict, int xpBonus);
    // The levels a defence is placed higher by its placement attachments (head-start one,
    // veteran two); `veteran` tells whether the veteran attachment is on.
    int PlacementLevels(bool& veteran) const;
    // A tower attachment's rewrite of an upgrade or repair price.
    static int Thrift(int price) { return price - price / 6; }
    static int RepairDiscount(int price) { return price - price / 5; }
};

}  // namespace grim
