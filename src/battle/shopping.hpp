#pragma once

#include "platform/component.hpp"

namespace grim {

// A shop spot of the map: a defence place (type 1) or a weapon shop (any other type; 2 is
// the one the director refreshes).
class Shopping : public Component {
public:
    int type = 1;
    int number = 0;
    int towerType = 1000;
    int towerLevel = 0;
    int upgradePrice = 100;
    int sellPrice = 0;
    bool listOpen = false;

    void Start() override;

    int SetNumber(int x) {
        number = x;
        return type;
    }
    // The place now holds defence kind `tower` (1000: empty).
    void Buy(int tower);
    void SetUpgradePrice(int pr);
    void CloseList() { listOpen = false; }
};

}  // namespace grim
