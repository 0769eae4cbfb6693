/*
 * Turns typed code points into an edited string and tells the listeners. Focus() registers the
 * field with UiEvents, Type() filters input through Append(), and EndEdit() or Submit() closes the
 * edit. The focused_ flag changes before any outside call, so a callback that ends the edit again
 * returns at once.
 */
#include "platform/ui/ui_input_field.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/core/time.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/ui/utf8.hpp"

namespace grim {

namespace {
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }
}  // namespace

bool UiInputField::Append(char32_t cp) {
    if (IsControl(cp)) return false;
    // The cap counts code points, not bytes, so an accented letter stored in two bytes uses up
    // one.
    if (characterLimit > 0 && Utf8::CodePoints(text) >= characterLimit) return false;
    Utf8::Append(text, cp);
    return true;
}

void UiInputField::Changed() {
    // Iterating a copy lets a listener add or remove listeners without invalidating the loop.
    const auto copy = onValueChanged;
    for (const auto& fn : copy)
        if (fn) fn(text);
}

void UiInputField::SetText(std::string_view s) {
    const std::string before = text;
    text.clear();
    for (size_t pos = 0; pos < s.size();) Append(Utf8::Next(s, pos));
    // Compares the filtered result, so setting "ab\n" over "ab" notifies nobody.
    if (text != before) Changed();
}

void UiInputField::Type(std::string_view typed) {
    if (!interactable) return;
    bool changed = false;
    for (size_t pos = 0; pos < typed.size();) {
        const char32_t cp = Utf8::Next(typed, pos);
        if (cp == '\b') {
            if (!text.empty()) {
                Utf8::PopBack(text);
                changed = true;
            }
        } else if (cp == '\r' || cp == '\n') {
            // Value listeners hear the final text before the edit ends. The rest of the input is
            // dropped: "ab\rcd" adds only "ab".
            if (changed) Changed();
            Submit();
            return;
        } else {
            // Append() must stand first, or short-circuiting would skip every character after the
            // first change.
            changed = Append(cp) || changed;
        }
    }
    if (changed) Changed();
}

void UiInputField::Focus() {
    if (!interactable || focused_) return;
    focused_ = true;
    UiEvents::SetFocus(this);
}

void UiInputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    // Another field may hold the focus by now; only this field's own claim is released.
    if (UiEvents::focused() == this) UiEvents::SetFocus(nullptr);
    const auto copy = onEndEdit;
    for (const auto& fn : copy)
        if (fn) fn(text);
}

void UiInputField::Submit() {
    if (!focused_) return;
    EndEdit();
    const auto copy = onSubmit;
    for (const auto& fn : copy)
        if (fn) fn(text);
}

void UiInputField::OnTouchDown(Vec2) { Focus(); }

void UiInputField::Draw(DrawList& out, const UiFrame& f, float scale, Color tint) const {
    // A small inset keeps the text off the field's border.
    UiFrame inner = f;
    inner.size = {std::max(0.0f, f.size.x - 20), f.size.y};
    if (!focused_) {
        const bool empty = text.empty();
        DrawUiText(out, inner, scale, empty ? placeholder : text, fontSize,
                   Multiply(empty ? placeholderColor : textColor, tint), alignment,
                   TextVAlign::Middle, false, false);
        return;
    }
    // The caret blinks in real time, so it blinks in a paused game too.
    const bool caret = static_cast<int64_t>(Time::realtimeSinceStartup() * 2) % 2 == 0;
    // The caret is drawn at the end for alternate half seconds and never enters the stored text.
    DrawUiText(out, inner, scale, caret ? text + "|" : text, fontSize, Multiply(textColor, tint),
               alignment, TextVAlign::Middle, false, false);
}

}  // namespace grim
