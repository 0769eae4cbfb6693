#pragma once

#include <functional>
#include <string>

namespace grim {

class Canvas;
class GameObject;
class MenuController;
class Scene;
class UiBuilder;
struct Vec2;

// The menu scene "Menu": the hub between battles.
void RegisterMenuScenes();
void BuildMenuScene(Scene& scene);

// A part of the game that adds its screens and buttons to the menu (store, gifts, chests,
// customisation screens, leaderboards), called after the menu's own widgets exist with the
// controller and the menu's canvas.
using MenuContribution = std::function<void(Scene&, MenuController&, GameObject& canvas)>;
void AddMenuContribution(MenuContribution fn);

// A window of the menu's screens: a full-screen dimmed panel (hidden, modal: the menu under
// it takes no touch and no key while it shows) holding a window of the given size, which
// `windowOut` receives.
GameObject* MenuOverlay(UiBuilder& ui, GameObject* parent, const std::string& name, Vec2 window,
                        GameObject** windowOut);

// A screen of the menu made to fill the 1280 x 720 canvas (the menu, the chest screen): it
// shrinks with the player's UI scale and grows only as far as it stays whole on screen; its
// windows (MenuOverlay) grow further, while they fit.
void FollowUiScale(Canvas& canvas);

// The menu's landscape (sky, hills) filling `canvas`; the chest screen stands on it too.
GameObject* MenuBackground(UiBuilder& ui, GameObject* canvas);

}  // namespace grim
