#pragma once

#include <string>

#include "platform/ui/ui_element.hpp"

namespace grim {

// A label: UTF-8 text laid out in the element's rectangle, with "\n" line breaks and,
// when `wrap` is on, breaks at the rectangle's width.
class UiText : public UiElement {
public:
    UiText() = default;
    explicit UiText(std::string t, float size = 28) : text(std::move(t)), fontSize(size) {}

    std::string text;
    float fontSize = 28;  // reference pixels
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    bool wrap = true;
    bool bold = false;

    void Draw(DrawList& out, const UiFrame& f, float scale, Color tint) const override;
};

// Shared by the text-showing widgets.
void DrawUiText(DrawList& out, const UiFrame& f, float scale, const std::string& text,
                float fontSize, Color color, TextAlign align, TextVAlign valign, bool wrap,
                bool bold);

}  // namespace grim
