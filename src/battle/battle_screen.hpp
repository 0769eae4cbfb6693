#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/component.hpp"
#include "platform/handle.hpp"

namespace grim {

class GameController;
class Scene;

// The battle screen: builds the HUD and the panels of every battle (hearts, the totem's life
// bar and arrow, the game-over panel, the level-up banner, the pause menu, the tutorial's
// panels, the start hint, the sound and cheat buttons), hands them to the director, wires the
// buttons to the director's operations, and keeps the parts the director only flags in step.
class BattleScreen : public Component {
public:
    static constexpr int kHearts = 12;  // 6 + 2 x the highest level of the hearts upgrade

    // Registers the screen with every battle scene, the totem's behaviour on the maps and
    // the continue's template.
    static void Register();
    static BattleScreen* Build(Scene& scene, GameController& gc);

    Weak<GameController> director;
    // Buttons by name, each calling one operation of the director.
    std::map<std::string, std::function<void()>> buttons;
    bool Press(const std::string& button);

    void Awake() override;
    void Update() override;

private:
    void FindPlayer();
};

}  // namespace grim
