#pragma once

namespace grim {

class GameObject;
class MenuController;
class Scene;

// Builds the menu's timed-gift button (GiftController, its countdowns and the opened gift's
// displays) and gives the menu's shortening reward its way to the gift.
class GiftScreen {
public:
    static void Register();
    static void Build(Scene& scene, MenuController& menu, GameObject& canvas);
};

}  // namespace grim
