#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameController;
class GameObject;
class Scene;
class Shopping;
class SpriteRenderer;
class UiText;

// The shop's screen: the panel that opens at a shop spot (the defence list or the weapon
// list in a scroll view), and the battle screen's two weapon slots made buttons with the
// weapons' icons. It also gives the map's shop spots and ammunition box their behaviour.
class ShopPanel : public Component {
public:
    Weak<GameController> gc;
    Weak<GameObject> autoBadge;         // shown while the slot in use fires automatically
    std::array<Weak<UiText>, 8> names;  // the defence list's names (the director's towerT)
    // Each shop spot's mark on the ground, lit while the avatar stands on it.
    std::vector<std::pair<Weak<Shopping>, Weak<SpriteRenderer>>> markers;

    // The map attachers ("ShopSpot", "AmmoBox") and the battle contribution that builds the
    // panel and wires every shop spot to it.
    static void Register();
    static ShopPanel* Build(Scene& s, GameController& gc);

    void Start() override;
    void LateUpdate() override;

    // Weapon names, as the weapon list shows them.
    static const char* WeaponName(int w, bool spanish);
};

}  // namespace grim
