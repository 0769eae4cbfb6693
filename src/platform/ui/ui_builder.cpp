/*
 * Creates UI objects in one scene, from bare rectangles to labelled buttons. Object() makes the
 * placed rectangle, and Image(), Text() and Button() add their components to it; Button() also
 * calls Text() for its label. Label() finds that text again through the child name the two share.
 */
#include "platform/ui/ui_builder.hpp"

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {

// An empty path means no picture and gives null without a lookup.
const Sprite* UiBuilder::LoadSprite(std::string_view path) {
    return path.empty() ? nullptr : Resources::LoadSprite(path);
}

const Sprite* UiBuilder::SpriteAt(std::string_view folder, int index) {
    const std::vector<const Sprite*> all = Resources::LoadAllSprites(folder);
    // With three sprites, 0 to 2 are valid and -1 or 3 gives null. The size is cast to int so that
    // a negative index is compared as a signed number.
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)]
                                                              : nullptr;
}

GameObject* UiBuilder::Object(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos,
                              Vec2 size) {
    GameObject* o = scene_.CreateObject(std::move(name), parent);
    auto* r = o->AddComponent<UiRect>();
    // Equal anchors tie the rectangle to one point of the parent, so size is its own size; Fill()
    // stretches instead.
    r->anchorMin = r->anchorMax = anchor;
    r->size = size;
    o->transform.localPosition = Vec3{pos.x, pos.y, 0};
    return o;
}

GameObject* UiBuilder::Fill(std::string name, GameObject* parent, float margin) {
    GameObject* o = scene_.CreateObject(std::move(name), parent);
    o->AddComponent<UiRect>()->Stretch(margin);
    return o;
}

UiImage* UiBuilder::Image(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                          std::string_view sprite, Color color) {
    GameObject* o = Object(std::move(name), parent, anchor, pos, size);
    auto* img = o->AddComponent<UiImage>(LoadSprite(sprite), color);
    img->preserveAspect = true;
    img->raycastTarget = false;  // pictures never take touches from the buttons around
    return img;
}

UiText* UiBuilder::Text(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                        std::string text, float fontSize, Color color) {
    GameObject* o = Object(std::move(name), parent, anchor, pos, size);
    auto* t = o->AddComponent<UiText>(std::move(text), fontSize);
    t->color = color;
    return t;
}

UiButton* UiBuilder::Button(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                            std::string_view sprite, std::function<void()> onClick,
                            std::string label, float fontSize) {
    GameObject* o = Object(std::move(name), parent, anchor, pos, size);
    // Unlike Image(), this leaves the aspect and touch settings at the component's defaults.
    // UiButton turns on its own raycastTarget, so the button takes touches either way.
    o->AddComponent<UiImage>(LoadSprite(sprite));
    auto* b = o->AddComponent<UiButton>();
    // An empty function is not added as a listener.
    if (onClick) b->AddListener(std::move(onClick));
    if (!label.empty()) {
        // The name "Text" is what Label() searches for, so the two must change together. The label
        // has the button's full size and sits at its centre.
        UiText* t = Text("Text", o, {0.5f, 0.5f}, {0, 0}, size, std::move(label), fontSize);
        t->bold = true;
    }
    return b;
}

UiText* UiBuilder::Label(UiButton* button) {
    if (!button) return nullptr;
    GameObject* t = button->gameObject->Find("Text");
    return t ? t->GetComponent<UiText>() : nullptr;
}

}  // namespace grim
