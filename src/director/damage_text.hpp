#pragma once

#include <string>

#include "platform/core/component.hpp"

namespace grim {

// The floating number over a zombie that is being hit: the running total of a series of
// hits, shown as "-45", for half a second where it appeared.
class WorldText;

class DamageText : public Component {
public:
    int currentDamage = 0;
    WorldText* text = nullptr;  // the child text
    std::string shown;          // what it shows
    bool alignRight = false;

    void Start() override;
    void UpdateDamage(int x);
    void Destroy();
    const InvokeTable& Invokables() const override;
};

}  // namespace grim
