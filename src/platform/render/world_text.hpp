#pragma once

#include <string>

#include "platform/render/renderer.hpp"

namespace grim {

// Text in the world (damage numbers, labels over objects), UTF-8. The text hangs from the
// object's position: to its right (Left), centred on it, or to its left (Right).
class WorldText : public Renderer {
public:
    std::string text;
    float fontSize = 0.5f;  // letter height in world units at scale 1
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    bool bold = true;

    void Emit(DrawList& out, const Camera::View& view) const override;
};

}  // namespace grim
