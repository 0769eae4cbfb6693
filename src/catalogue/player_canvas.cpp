/*
 * Copies sprites from SM's current character into the preview images; an image whose index lies
 * past the set keeps its old picture.
 */
#include "catalogue/player_canvas.hpp"

#include "catalogue/sm.hpp"
#include "platform/ui/ui_image.hpp"

namespace grim {

void PlayerCanvas::ChangePlayer() {
    SM* sm = SM::instance.get();
    if (!sm) return;
    const SM::Set& set = sm->currenPlayer;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto index = static_cast<size_t>(kPartSprites[i]);
        if (UiImage* img = parts[i].get(); img && index < set.size()) img->sprite = set[index];
    }
}

}  // namespace grim
