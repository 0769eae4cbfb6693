#pragma once

namespace grim {

class GameObject;
class MenuController;
class Scene;

// Builds the player screen into the menu (PlayerCustom and its widgets) and gives the menu's
// Player button its screen.
class PlayerScreen {
  public:
    // Adds the screen to every menu scene built from now on.
    static void Register();
    static void Build(Scene& scene, MenuController& menu, GameObject& canvas);
};

}  // namespace grim
