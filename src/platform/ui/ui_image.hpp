#pragma once

#include "platform/render/sprite.hpp"
#include "platform/ui/ui_element.hpp"

namespace grim {

// A picture (or, without a sprite, a plain coloured rectangle). A filled image shows only
// the left `fillAmount` of itself (bars).
class UiImage : public UiElement {
public:
    UiImage() { raycastTarget = true; }
    explicit UiImage(const Sprite* s, Color c = Color::White()) : UiImage() {
        sprite = s;
        color = c;
    }

    enum class Type { Simple, Filled };
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    Type type = Type::Simple;
    float fillAmount = 1;
    bool preserveAspect = false;

    // The element's size becomes the sprite's pixel size.
    void SetNativeSize();

    void Draw(DrawList& out, const UiFrame& f, float scale, Color tint) const override;
};

}  // namespace grim
