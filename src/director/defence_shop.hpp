#pragma once

#include <functional>

namespace grim {

class GameObject;

// What the director's shop does to the defences it places on its spots. The defences live in
// the folder above and register these with their templates; without them a placed defence
// keeps its template values, upgrades to no price and is left alone on a sale.
class DefenceShop {
  public:
    struct Hooks {
        // A defence of kind `kind` (0 fence, 1 spikes, 2..5 the turrets, 6 mine, 7 missile
        // tower) now stands on shop spot `spot`.
        std::function<void(GameObject& defence, int kind, int spot)> placed;
        // Raises the defence a level when it is of kind `kind`; the next level's price, 0 at
        // the top or for another kind.
        std::function<int(GameObject& defence, int kind)> upgrade;
        // The defence was sold.
        std::function<void(GameObject& defence)> sold;
    };
    static void Register(Hooks hooks);

    // Each does nothing (or answers 0) for a missing defence.
    static void Placed(GameObject* defence, int kind, int spot);
    static int Upgrade(GameObject* defence, int kind);
    static void Sold(GameObject* defence);
};

}  // namespace grim
