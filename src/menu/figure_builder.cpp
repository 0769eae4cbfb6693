/*
 * Builds menu figures as UI images laid out under a root object from a rig's part list. Figure
 * does the placing for a given rig, while PlayerFigure and Portrait first pair the "player" rig's
 * roles with sprites of one character folder and pass that list to it. PlayerFigure then sorts the
 * returned images into the slots of a PlayerCanvas; Portrait lists only the head's roles and
 * shifts the root so that the head, not the feet, lands on the wanted point. No state is kept
 * between calls.
 */
#include "menu/figure_builder.hpp"

#include <tuple>

#include "catalogue/character_rig.hpp"
#include "catalogue/player_canvas.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"

namespace grim {

std::vector<UiImage*> FigureBuilder::Figure(UiBuilder& ui, GameObject* root,
                                            const std::string& rigName,
                                            const PartSprites& partSprites, float scale) {
    std::vector<UiImage*> images;
    for (const CharacterRig::Part& part : CharacterRig::Parts(rigName)) {
        std::string folder;
        int index = -1;
        // The search runs to the end, so the last entry for a role wins. A role that is not listed
        // leaves the index at -1 and its part is skipped.
        for (const auto& [role, where] : partSprites)
            if (role == part.role) std::tie(folder, index) = where;
        if (index < 0) continue;
        const Sprite* s = UiBuilder::SpriteAt(folder, index);
        // A listed sprite that can't be found still gets an image, 10 by 10 with no sprite, so the
        // returned list has an entry for it.
        const Vec2 size = s ? s->pixelSize * scale : Vec2{10, 10};
        UiImage* img = ui.Image(part.role, root, {0.5f, 0}, part.at * (100 * scale), size, "");
        img->sprite = s;
        img->preserveAspect = false;
        // The sprite carries the art's pivot from the catalogue index (the loader reads it).
        img->gameObject->GetComponent<UiRect>()->pivot = s ? s->pivot : Vec2{0.5f, 0.5f};
        images.push_back(img);
    }
    return images;
}

PlayerCanvas* FigureBuilder::PlayerFigure(UiBuilder& ui, std::string name, GameObject* parent,
                                          Vec2 anchor, Vec2 pos, float scale,
                                          const std::string& folder) {
    GameObject* fig = ui.Object(std::move(name), parent, anchor, pos, {10, 10});
    auto* pc = fig->AddComponent<PlayerCanvas>();
    PartSprites set;
    for (const CharacterRig::Part& p : CharacterRig::Parts("player"))
        set.push_back({p.role, {folder, p.sprite}});
    // The canvas's parts are head, eyes, torso, both legs, back arm, front arm, hair.
    size_t legs = 0;
    for (UiImage* img : Figure(ui, fig, "player", set, scale)) {
        const std::string& role = img->gameObject->name;
        int slot = -1;
        if (role == "head") slot = 0;
        if (role == "eyes") slot = 1;
        if (role == "torso") slot = 2;
        // The two legs take slots 3 and 4 in the order the rig lists them, whichever is the front
        // one.
        if (role == "leg_back" || role == "leg_front") slot = 3 + static_cast<int>(legs++);
        if (role == "arm_back") slot = 5;
        if (role == "arm_front") slot = 6;
        if (role == "hair") slot = 7;
        // A role without a slot stays visible in the figure, but the canvas gets no handle to it.
        if (slot >= 0 && slot < 8) pc->parts[static_cast<size_t>(slot)] = img;
    }
    return pc;
}

GameObject* FigureBuilder::Portrait(UiBuilder& ui, GameObject* parent, Vec2 pos, float scale,
                                    const std::string& folder) {
    PartSprites set;
    Vec2 head{0, 0};
    for (const CharacterRig::Part& p : CharacterRig::Parts("player")) {
        if (p.role != "head" && p.role != "eyes" && p.role != "hair") continue;
        set.push_back({p.role, {folder, p.sprite}});
        // Only the head sets the centring offset. With its pivot at the bottom edge (y 0) and a
        // height of 40 pixels, the centre lies 20 above the part's own point; a middle pivot adds
        // nothing.
        if (p.role != "head") continue;
        // The head's centre, from the figure's feet.
        if (const Sprite* s = UiBuilder::SpriteAt(folder, p.sprite))
            head = p.at * 100 +
                   Vec2{(0.5f - s->pivot.x) * s->pixelSize.x, (0.5f - s->pivot.y) * s->pixelSize.y};
    }
    // The root's children stand on its bottom edge, half its height below its centre.
    GameObject* root =
        ui.Object("Portrait", parent, {0.5f, 0.5f}, pos - head * scale + Vec2{0, 5}, {10, 10});
    Figure(ui, root, "player", set, scale);
    return root;
}

}  // namespace grim
