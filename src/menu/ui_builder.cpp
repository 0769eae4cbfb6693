/*
 * Creates menu widgets in layers: Object makes a placed rectangle, Image, Text and Button add
 * components to one, and Overlay and the figure methods combine those. Characters are assembled
 * from a rig: the caller pairs each role with a sprite folder and index, and Figure turns the
 * pairs into placed images. PlayerFigure and Portrait differ in the roles they pass and in what
 * they do with the result.
 */
#include "menu/ui_builder.hpp"

#include "catalogue/character_rig.hpp"
#include "catalogue/player_canvas.hpp"
#include "platform/core/game_object.hpp"
#include "platform/system/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {

const Sprite* UiBuilder::LoadSprite(std::string_view path) {
    return path.empty() ? nullptr : Resources::LoadSprite(path);
}

// The bounds check covers negative indexes and folders with too few sprites or none, so callers
// can pass an index unchecked but must expect null.
const Sprite* UiBuilder::SpriteAt(std::string_view folder, int index) {
    const std::vector<const Sprite*> all = Resources::LoadAllSprites(folder);
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)]
                                                              : nullptr;
}

GameObject* UiBuilder::Object(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos,
                              Vec2 size) {
    GameObject* o = scene_.CreateObject(std::move(name), parent);
    auto* r = o->AddComponent<UiRect>();
    // Equal anchors pin the object to one point of the parent, so its size stays as given instead
    // of stretching with the parent.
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
    // Adds the image directly rather than through Image(), which would turn off raycastTarget; a
    // button has to receive touches.
    o->AddComponent<UiImage>(LoadSprite(sprite));
    auto* b = o->AddComponent<UiButton>();
    if (onClick) b->AddListener(std::move(onClick));
    if (!label.empty()) {
        // The name "Text" is what Label() searches for; renaming it here alone would make Label()
        // return null.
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

// The caller must pass a valid windowOut, as it is written without a check. The overlay starts
// hidden and has to be shown through its UiPanel.
GameObject* UiBuilder::Overlay(GameObject* parent, const std::string& name, Vec2 window,
                               GameObject** windowOut) {
    constexpr Color kDim{0, 0, 0, 0.62f};
    GameObject* o = Fill(name, parent);
    auto* panel = o->AddComponent<UiPanel>();
    o->AddComponent<UiImage>(nullptr, kDim);
    UiImage* w = Image("Window", o, {0.5f, 0.5f}, {0, 0}, window, "UI/Panels/00_panel");
    w->preserveAspect = false;
    // Image() turned touches off; the window takes them itself so that they do not fall through to
    // what lies behind.
    w->raycastTarget = true;
    panel->Hide();
    *windowOut = w->gameObject;
    return o;
}

// Goes through the rig's parts in the rig's order, not that of partSprites. If a role is listed
// twice, the last entry wins.
std::vector<UiImage*> UiBuilder::Figure(GameObject* root, const std::string& rigName,
                                        const PartSprites& partSprites, float scale) {
    std::vector<UiImage*> images;
    for (const CharacterRig::Part& part : CharacterRig::Parts(rigName)) {
        std::string folder;
        int index = -1;
        for (const auto& [role, where] : partSprites)
            if (role == part.role) std::tie(folder, index) = where;
        // A role without an entry keeps index -1 and gets no image. A role whose sprite is not
        // found still gets one, 10 by 10 with a null sprite.
        if (index < 0) continue;
        const Sprite* s = SpriteAt(folder, index);
        const Vec2 size = s ? s->pixelSize * scale : Vec2{10, 10};
        // Rig positions are in units of 100 pixels: at scale 0.5, a part at (0, 1.2) stands 60
        // above the root's bottom edge. The image is named after its role, which PlayerFigure
        // reads back.
        UiImage* img = Image(part.role, root, {0.5f, 0}, part.at * (100 * scale), size, "");
        img->sprite = s;
        img->preserveAspect = false;
        // The pivot comes from the rig, so that point of the sprite, not its centre, lands on
        // part.at.
        img->gameObject->GetComponent<UiRect>()->pivot = CharacterRig::Pivot(folder, index);
        images.push_back(img);
    }
    return images;
}

PlayerCanvas* UiBuilder::PlayerFigure(std::string name, GameObject* parent, Vec2 anchor, Vec2 pos,
                                      float scale, const std::string& folder) {
    GameObject* fig = Object(std::move(name), parent, anchor, pos, {10, 10});
    auto* pc = fig->AddComponent<PlayerCanvas>();
    PartSprites set;
    for (const CharacterRig::Part& p : CharacterRig::Parts("player"))
        set.push_back({p.role, {folder, p.sprite}});
    // The canvas's parts are head, eyes, torso, both legs, back arm, front arm, hair.
    size_t legs = 0;
    for (UiImage* img : Figure(fig, "player", set, scale)) {
        const std::string& role = img->gameObject->name;
        // A role not matched below stays at -1: its image is still drawn but is not handed to the
        // canvas.
        int slot = -1;
        if (role == "head") slot = 0;
        if (role == "eyes") slot = 1;
        if (role == "torso") slot = 2;
        // Legs take slots 3 and 4 in the order the rig lists them, whichever of back or front
        // comes first.
        if (role == "leg_back" || role == "leg_front") slot = 3 + static_cast<int>(legs++);
        if (role == "arm_back") slot = 5;
        if (role == "arm_front") slot = 6;
        if (role == "hair") slot = 7;
        if (slot >= 0 && slot < 8) pc->parts[static_cast<size_t>(slot)] = img;
    }
    return pc;
}

// Figure places parts from the feet, so the root is shifted down until the head's centre falls on
// pos. With the centre 130 above the feet and scale 0.5, the root goes to pos.y - 65 + 5; its
// bottom edge is 5 lower, and the head is back at pos.y.
GameObject* UiBuilder::Portrait(GameObject* parent, Vec2 pos, float scale,
                                const std::string& folder) {
    PartSprites set;
    Vec2 head{0, 0};
    for (const CharacterRig::Part& p : CharacterRig::Parts("player")) {
        if (p.role != "head" && p.role != "eyes" && p.role != "hair") continue;
        set.push_back({p.role, {folder, p.sprite}});
        if (p.role != "head") continue;
        // The head's centre, from the figure's feet.
        const Sprite* s = SpriteAt(folder, p.sprite);
        const Vec2 size = s ? s->pixelSize : Vec2{0, 0};
        const Vec2 pivot = CharacterRig::Pivot(folder, p.sprite);
        // Moves from the pivot point to the sprite's centre, at scale 1: a pivot of (0.5, 0) on a
        // sprite 60 high adds 30 upwards. Without a sprite the size is zero and the pivot point
        // itself is used.
        head = p.at * 100 + Vec2{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    }
    // The root's children stand on its bottom edge, half its height below its centre.
    GameObject* root =
        Object("Portrait", parent, {0.5f, 0.5f}, pos - head * scale + Vec2{0, 5}, {10, 10});
    Figure(root, "player", set, scale);
    return root;
}

}  // namespace grim
