#pragma once

namespace grim {

class GameObject;
class MenuController;
class Scene;

// Builds the weapon screen into the menu (WeaponCustom and its widgets).
class TowerScreen {
  public:
    // Adds the screen to every menu scene built from now on.
    static void Register();
    static void Build(Scene& scene, MenuController& menu, GameObject& canvas);
};

}  // namespace grim
