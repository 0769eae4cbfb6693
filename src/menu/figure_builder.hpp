#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace grim {

class GameObject;
class PlayerCanvas;
class UiBuilder;
class UiImage;

// Figures on the menu screens, put together by the art's rigs from the catalogue's sprites:
// the character previews, the decorative zombie and the characters' portraits.
class FigureBuilder {
  public:
    // For each rig part's role, the resource folder and index of its sprite.
    using PartSprites = std::vector<std::pair<std::string, std::pair<std::string, int>>>;

    // The parts of rig `rigName` under `root` (feet at the root's bottom centre), each drawn
    // with its sprite; parts without one are left out. The part images in drawing order.
    static std::vector<UiImage*> Figure(UiBuilder& ui, GameObject* root, const std::string& rigName,
                                        const PartSprites& parts, float scale);
    // A character preview: the player rig drawn with character folder `folder`
    // ("Players/Joe"), its parts handed to a PlayerCanvas in the order the canvas fills them.
    static PlayerCanvas* PlayerFigure(UiBuilder& ui, std::string name, GameObject* parent,
                                      Vec2 anchor, Vec2 pos, float scale,
                                      const std::string& folder);
    // Only a character's head (head, eyes, hair), centred at `pos` of `parent`: the portraits
    // of the character lists.
    static GameObject* Portrait(UiBuilder& ui, GameObject* parent, Vec2 pos, float scale,
                                const std::string& folder);
};

}  // namespace grim
