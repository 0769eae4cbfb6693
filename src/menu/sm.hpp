#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"

namespace grim {

class GameObject;
class Scene;
class Sprite;

// The sprite catalogue: every picture of what the player can own (characters, weapon
// camouflages, totems) and each map's family of zombies, loaded once when the component is
// created and handed out by number. One lives in every scene that draws any of them.
class SM : public Component {
public:
    using Set = std::vector<const Sprite*>;
    static constexpr int kCharacters = 32;
    static constexpr int kBodySets = 12;

    static GlobalInstance<SM> instance;

    Set totem;
    Set clock, uzi, ak17, shotgun, revolver, ma2, sniper, baz, rk7, nailG;
    Set cammos;
    std::array<Set, kCharacters> players;
    Set greenH, yelH, blueH;
    std::array<Set, kBodySets> greenB, yelB, blueB;  // body sets 1..12 at index 0..11
    const Sprite* greenBoss = nullptr;
    const Sprite* yelBoss = nullptr;
    const Sprite* blueBoss = nullptr;

    // Selections.
    Set currenPlayer;
    int lvl = 0;
    Set zHead;
    const Sprite* bossH = nullptr;

    // Adds a catalogue object to a scene (scene builders call it); an existing live one
    // keeps its place and the new one removes itself.
    static GameObject* AddToScene(Scene& scene);

    void Awake() override;
    void Start() override;

    // The current character `cplayer` (0..31); any other value keeps the selection.
    void ChangePlayer();
    // The sprite set of character x; character 0's for any x outside 0..31.
    const Set& GetPlayerSprite(int x) const;
    // The zombie colour theme 0 green, 1 yellow, 2 blue; other levels leave the heads.
    void SetZombie(int level);
    // Body set x (1..12) of the current theme, which also selects its boss face; green set 1
    // for x outside 1..12, or for a theme outside 0..2 (then the boss face is kept).
    const Set& GetZombie(int x);

    // The weapon set of weapon 0..9 (empty for others).
    const Set& Weapon(int w) const;
    // Character number to display name and sprite folder ("" outside 0..31).
    static const char* CharacterName(int n);
    static const char* CharacterFolder(int n);

private:
    void Load();
};

}  // namespace grim
