#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace grim {

class GameObject;
class PlayerCanvas;
class Scene;
class Sprite;
class UiButton;
class UiImage;
class UiText;

// Builds the widgets of the menu screens: each call makes one object under a parent,
// anchored at a point of the parent (0..1, y up) with its pivot at `pos` from there.
class UiBuilder {
  public:
    explicit UiBuilder(Scene& s) : scene_(s) {}

    GameObject* Object(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size);
    // An object filling its parent, inset by `margin`.
    GameObject* Fill(std::string name, GameObject* parent, float margin = 0);

    UiImage* Image(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   std::string_view sprite, Color color = Color::White());
    UiText* Text(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                 std::string text, float fontSize, Color color = Color::White());
    // A button drawn with a sprite, with a centred label (null when `label` is empty).
    UiButton* Button(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                     std::string_view sprite, std::function<void()> onClick, std::string label = {},
                     float fontSize = 28);
    // The label a Button() made.
    static UiText* Label(UiButton* button);

    // A full-screen dimmed panel (hidden) that blocks what lies behind it, holding a window
    // of the given size; `windowOut` receives the window.
    GameObject* Overlay(GameObject* parent, const std::string& name, Vec2 window,
                        GameObject** windowOut);

    // For each rig part's role, the resource folder and index of its sprite.
    using PartSprites = std::vector<std::pair<std::string, std::pair<std::string, int>>>;
    // A figure put together by the art's rig `rigName` under `root` (feet at the root's bottom
    // centre), each part drawn with its sprite; parts without a sprite are left out. Returns the
    // part images in drawing order.
    std::vector<UiImage*> Figure(GameObject* root, const std::string& rigName,
                                 const PartSprites& parts, float scale);
    // A character preview: the player rig drawn with character folder `folder` ("Players/Joe"),
    // its parts handed to a PlayerCanvas in the order the canvas fills them.
    PlayerCanvas* PlayerFigure(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos,
                               float scale, const std::string& folder);
    // Only the head of a character (head, eyes, hair), centred at `pos`: the portraits of
    // the character lists.
    GameObject* Portrait(GameObject* parent, Vec2 pos, float scale, const std::string& folder);

    static const Sprite* LoadSprite(std::string_view path);
    // Sprite `index` of a resource folder, or null.
    static const Sprite* SpriteAt(std::string_view folder, int index);

  private:
    Scene& scene_;
};

}  // namespace grim
