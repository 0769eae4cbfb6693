#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui_element.hpp"

namespace grim {

// A one-line text entry (redeem codes). A touch on it gives it the keyboard; typed text
// is appended as plain UTF-8 data (never interpreted), capped at characterLimit code
// points; Enter or a touch elsewhere ends the edit.
class UiInputField : public UiElement {
public:
    UiInputField() { raycastTarget = true; }

    std::string text;
    std::string placeholder;
    size_t characterLimit = 0;  // code points; 0: no limit
    bool interactable = true;
    float fontSize = 28;
    Color textColor = Color::Black();
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    TextAlign alignment = TextAlign::Left;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;
    // An edit ended with Enter (after onEndEdit): the text is sent, as a form's button would.
    std::vector<std::function<void(const std::string&)>> onSubmit;

    // Replaces the text (bad UTF-8 repaired, control characters dropped, the cap applied).
    void SetText(std::string_view s);
    // Applies what the keyboard produced: text, '\b' erases one code point, '\r' or '\n'
    // ends the edit, other control characters are ignored.
    void Type(std::string_view typed);
    bool focused() const { return focused_; }
    void Focus();
    void EndEdit();
    // Ends the edit as Enter does: onEndEdit, then onSubmit.
    void Submit();

    bool HandlesTouches() const override { return true; }
    void OnTouchDown(Vec2 p) override;
    void Draw(DrawList& out, const UiFrame& f, float scale, Color tint) const override;

private:
    bool Append(char32_t cp);
    void Changed();
    bool focused_ = false;
};

}  // namespace grim
