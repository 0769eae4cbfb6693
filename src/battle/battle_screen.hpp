#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class AudioSource;
class GameController;
class Scene;
class Sprite;
class UiImage;
class UiText;

// The battle screen: builds the HUD and the panels of every battle on a canvas (hearts,
// points, coins, wave and countdown, the totem's life bar and arrow, both weapon slots, the
// sound and pause buttons, the game-over panel, the level-up banner, the pause menu, the
// tutorial's panels, the start hint, the cheat button), hands them to the director, wires the
// buttons to the director's operations, and after every frame shows what the director wrote
// into its texts and pictures.
class BattleScreen : public Component {
public:
    static constexpr int kHearts = 12;  // 6 + 2 x the highest level of the hearts upgrade
    static constexpr float kNewBestSeconds = 4;  // "New Best" shows this long
    static constexpr float kMusicVolume = 0.35f;  // under the effects, which play at 1

    // Registers the screen with every battle scene, the totem's behaviour on the maps and
    // the continue's template.
    static void Register();
    static BattleScreen* Build(Scene& scene, GameController& gc);

    Weak<GameController> director;
    // Buttons by name, each calling one operation of the director.
    std::map<std::string, std::function<void()>> buttons;
    bool Press(const std::string& button);

    // The texts the screen writes, by the director's field they show.
    std::map<std::string, Weak<UiText>> texts;
    Weak<UiImage> soundImage, levelUpImage, blood, barFill;
    Weak<UiText> countDown;
    Weak<AudioSource> music;
    std::vector<Weak<GameObject>> offer;  // the continue offer's widgets
    int tutoStep = 0;
    // Moves the tutorial panel to its next text; the last one closes it.
    void NextTutoStep();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void FindPlayer();
    void Flash(float dt);
    bool musicOn_ = false;
    bool newBestWasShown_ = false;
    float newBestLeft_ = 0;
    int seenFlashes_ = 0;
    int seenDefendLife_ = -1;
    float flashLeft_ = 0;
    float barHitLeft_ = 0;
};

}  // namespace grim
