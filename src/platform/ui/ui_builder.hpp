#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.hpp"

namespace grim {

class GameObject;
class Scene;
class Sprite;
class UiButton;
class UiImage;
class UiText;

// Builds the widgets of the game's screens: each call makes one object under a parent,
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

    static const Sprite* LoadSprite(std::string_view path);
    // Sprite `index` of a resource folder, or null.
    static const Sprite* SpriteAt(std::string_view folder, int index);

  private:
    Scene& scene_;
};

}  // namespace grim
