#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class Sprite;
class Scene;
class GameObject;

// The sprite catalogue: every picture of what the player can own (characters, weapon
// camouflages, totems) and the zombie families of the three colour themes, loaded once when
// the component is created, handed out by number.
class SM : public Component {
  public:
    using Set = std::vector<const Sprite*>;
    static GlobalInstance<SM> instance;

    static constexpr int kCharacters = 32;
    static constexpr int kBodySets = 12;

    Set totem;
    Set clock, uzi, ak17, shotgun, revolver, ma2, sniper, baz, rk7, nailG;
    Set cammos;
    std::array<Set, kCharacters> players;  // by character number
    Set greenH, yelH, blueH;
    // Body sets 1..12 of each colour theme.
    Set greenB1, greenB2, greenB3, greenB4, greenB5, greenB6, greenB7, greenB8, greenB9, greenB10,
        greenB11, greenB12;
    Set yelB1, yelB2, yelB3, yelB4, yelB5, yelB6, yelB7, yelB8, yelB9, yelB10, yelB11, yelB12;
    Set blueB1, blueB2, blueB3, blueB4, blueB5, blueB6, blueB7, blueB8, blueB9, blueB10, blueB11,
        blueB12;
    const Sprite* greenBoss = nullptr;
    const Sprite* yelBoss = nullptr;
    const Sprite* blueBoss = nullptr;

    // Selections.
    Set currenPlayer;
    int lvl = 0;
    Set zHead;
    const Sprite* bossH = nullptr;

    void Awake() override;
    void Start() override;

    // currenPlayer = the set of the chosen character (cplayer 0..31).
    void ChangePlayer();
    // The set of character x; any other x gives character 0's.
    const Set& GetPlayerSprite(int x) const;
    // Colour theme 0..2: its head set.
    void SetZombie(int level);
    // Body set x (1..12) of the current theme, and that theme's boss face.
    const Set& GetZombie(int x);
    // Body set x (1..12) of theme 0..2 without touching the selections; empty outside.
    const Set& BodySet(int theme, int x) const;
    // The weapon set of weapon w (0..9), or an empty set.
    const Set& Weapon(int w) const;

    // Character names and sprite folders by number; outside 0..31 the empty text.
    static std::string CharacterName(int x);
    static std::string CharacterFolder(int x);
    // The sprite folder of weapon w (0..9); outside the empty text.
    static std::string WeaponFolder(int w);

    // A picture of the catalogue by "Folder#index", or by its path without '#' (null when
    // missing).
    static const Sprite* SpriteRef(const std::string& ref);

    // Adds the catalogue's object to a scene.
    static GameObject* AddToScene(Scene& scene);

  private:
    void LoadAll();
};

}  // namespace grim
