#include "platform/ui/ui_image.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_rect.hpp"

namespace grim {

void UiImage::SetNativeSize() {
    if (!sprite) return;
    UiRect* r = gameObject->GetComponent<UiRect>();
    if (!r) r = gameObject->AddComponent<UiRect>();
    // The anchors close up on their middle, so the size is the picture's alone.
    const Vec2 mid = (r->anchorMin + r->anchorMax) * 0.5f;
    r->anchorMin = r->anchorMax = mid;
    r->size = sprite->pixelSize;
}

void UiImage::Draw(DrawList& out, const UiFrame& f, float scale, Color tint) const {
    const Color c = Multiply(color, tint);
    if (c.a <= 0) return;
    Vec2 lo = f.localMin(), hi = f.localMax();
    if (sprite && preserveAspect && sprite->pixelSize.x > 0 && sprite->pixelSize.y > 0) {
        const Vec2 box = hi - lo;
        const float k = std::min(box.x / sprite->pixelSize.x, box.y / sprite->pixelSize.y);
        const Vec2 fit = sprite->pixelSize * k, mid = (lo + hi) * 0.5f;
        lo = mid - fit * 0.5f;
        hi = mid + fit * 0.5f;
    }
    float u1 = 1;
    if (type == Type::Filled) {
        const float fill = Clamp(fillAmount, 0, 1);
        if (fill <= 0) return;
        hi.x = lo.x + (hi.x - lo.x) * fill;
        u1 = fill;
    }
    DrawList::Command& cmd = out.Add(sprite ? DrawList::Command::Kind::Sprite : DrawList::Command::Kind::Rect);
    f.Place(cmd, lo, hi, scale);
    // A mirrored frame shows the picture mirrored; its filled part stays on the frame's
    // left side, which is the picture's left side too.
    cmd.sprite = sprite;
    cmd.color = c;
    cmd.uvMax = {u1, 1};
}

}  // namespace grim
