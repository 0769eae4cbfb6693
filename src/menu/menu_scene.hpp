#pragma once

#include <functional>

namespace grim {

class GameObject;
class MenuController;
class Scene;

// The menu scene "Menu": the hub between battles.
void RegisterMenuScenes();
void BuildMenuScene(Scene& scene);

// A part of the game that adds its screens and buttons to the menu (store, gifts, chests,
// customisation screens, leaderboards), called after the menu's own widgets exist with the
// controller and the menu's canvas.
using MenuContribution = std::function<void(Scene&, MenuController&, GameObject& canvas)>;
void AddMenuContribution(MenuContribution fn);

}  // namespace grim
