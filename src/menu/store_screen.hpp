#pragma once

namespace grim {

class GameObject;
class MenuController;
class Scene;

// Builds the store window into the menu (StoreController and its widgets), its button on
// the menu, and gives the menu's OpenStore its pages.
class StoreScreen {
public:
    static void Register();
    static void Build(Scene& scene, MenuController& menu, GameObject& canvas);
};

}  // namespace grim
