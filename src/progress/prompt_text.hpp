#pragma once

#include <functional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/input.hpp"

namespace grim {

class UiImage;
class UiText;

// A text that names keys or pad buttons (InputPrompts), rewritten every frame for the device
// used last and the record's language, so that plugging in a pad, touching the screen,
// rebinding or switching the language shows at once.
class PromptText : public Component {
public:
    using Make = std::function<std::string(Device device, int idiom)>;
    // On the text's own object. `always`: after a touch too, with the keyboard's names
    // (a reference panel); otherwise a touch player sees nothing (a hint). A `backdrop`
    // (a strip under a hint over the world) shows only while the text says something.
    static PromptText* On(UiText* text, Make make, bool always = false, UiImage* backdrop = nullptr);

    void Update() override;
    void Refresh();

private:
    Weak<UiText> text_;
    Weak<UiImage> backdrop_;
    Make make_;
    bool always_ = false;
};

}  // namespace grim
