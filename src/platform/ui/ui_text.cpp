/*
 * Turns a string and its style into one text command in the draw list, placed over the frame's
 * whole rectangle; UiText adds its own fields and the tint.
 */
#include "platform/ui/ui_text.hpp"

namespace grim {

void DrawUiText(DrawList& out, const UiFrame& f, float scale, const std::string& text,
                float fontSize, Color color, TextAlign align, TextVAlign valign, bool wrap,
                bool bold) {
    if (text.empty() || color.a <= 0) return;
    const float px = fontSize * f.axisScale().y * scale;
    // Text under one pixel is skipped: 28 at a combined scale of 0.03 is 0.84.
    if (px < 1) return;
    DrawList::Command& cmd = out.Add(DrawList::Command::Kind::Text);
    f.Place(cmd, f.localMin(), f.localMax(), scale);
    // Set after Place, so the text is unflipped whatever Place wrote.
    cmd.flipX = false;
    cmd.text = out.AddText(text);
    cmd.fontPx = px;
    cmd.align = align;
    cmd.valign = valign;
    cmd.wrap = wrap;
    cmd.bold = bold;
    cmd.color = color;
}

void UiText::Draw(DrawList& out, const UiFrame& f, float scale, Color tint) const {
    DrawUiText(out, f, scale, text, fontSize, Multiply(color, tint), alignment, verticalAlignment,
               wrap, bold);
}

}  // namespace grim
