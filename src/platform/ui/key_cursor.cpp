/*
 * Moves a highlight frame between a canvas's buttons by key and clicks the framed one. Update()
 * runs the steps in order: a touch hides the frame, a direction key picks a button through Move(),
 * Enter or Space clicks it, and Frame() then draws the outcome. current_, shown_ and last_ carry
 * the choice from one update to the next, while Reachable() is worked out afresh for each move and
 * click, so panels opened in between count.
 */
#include "platform/ui/key_cursor.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_frame.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"

namespace grim {

namespace {
// Gives the middle and size of the object's bounds in canvas units. On false the outputs are left
// as they were.
bool Centre(const GameObject* o, Vec2& centre, Vec2& size) {
    UiFrame f;
    if (!UiEvents::FrameOf(o, f)) return false;
    Vec2 lo, hi;
    f.Bounds(lo, hi);
    centre = (lo + hi) * 0.5f;
    size = hi - lo;
    return true;
}
bool Down(Key a, Key b) {
    return Input::GetKeyDown(a) || Input::GetKeyDown(b);
}
}  // namespace

Canvas* KeyCursor::OwnCanvas() const {
    return gameObject->GetComponent<Canvas>();
}

std::vector<UiButton*> KeyCursor::Reachable() const {
    std::vector<UiButton*> all, out;
    Canvas* canvas = OwnCanvas();
    if (!canvas) return out;
    gameObject->GetComponentsInChildren<UiButton>(all);
    for (UiButton* b : all) {
        Vec2 c, size;
        if (!b->enabled || !b->interactable || !Centre(b->gameObject, c, size)) continue;
        // The button a tap at its centre would go to, as the touch routing finds it.
        for (GameObject* o = UiEvents::HitTest(canvas->ToScreen(c)); o; o = o->parent()) {
            // Walks up from the object hit, and the first enabled button decides: a hit on a
            // button's own child still counts for it, while a hit on a covering panel or another
            // button leaves b out.
            auto* hit = o->GetComponent<UiButton>();
            if (!hit || !hit->enabled) continue;
            if (hit == b) out.push_back(b);
            break;
        }
    }
    return out;
}

void KeyCursor::Update() {
    if (UiEvents::focused()) return;  // the keys type into a text field
    if (!Input::touches.empty()) Hide();
    Vec2 dir{0, 0};
    // A later test overrides an earlier one, so Left and Up pressed in the same update move up;
    // there are no diagonal moves.
    if (Down(Key::Left, Key::A)) dir = {-1, 0};
    if (Down(Key::Right, Key::D)) dir = {1, 0};
    if (Down(Key::Up, Key::W)) dir = {0, 1};
    if (Down(Key::Down, Key::S)) dir = {0, -1};
    if (dir.x != 0 || dir.y != 0) Move(dir);
    if (shown_ && (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space))) {
        const std::vector<UiButton*> now = Reachable();
        UiButton* b = current_.get();
        // The framed button may have been covered or disabled since it was chosen, so it must
        // still be reachable to be clicked.
        if (b && std::find(now.begin(), now.end(), b) != now.end()) b->Click();
    }
    Frame();
}

void KeyCursor::Move(Vec2 dir) {
    const std::vector<UiButton*> buttons = Reachable();
    if (buttons.empty()) return;
    UiButton* cur = current_.get();
    // Without a shown, reachable current button the search starts from last_, the centre framed
    // most recently, and ignores the direction.
    const bool valid = shown_ && cur && std::find(buttons.begin(), buttons.end(), cur) != buttons.end();
    Vec2 from = last_, size;
    if (valid) Centre(cur->gameObject, from, size);
    UiButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UiButton* b : buttons) {
        Vec2 c;
        if (b == cur || !Centre(b->gameObject, c, size)) continue;
        const Vec2 d = c - from;
        // Sideways distance counts double. Pressing Right, a button at offset (100, 0) scores 100
        // and one at (60, 30) scores 60 + 2 * 30 = 120, so the straight one wins although it is
        // farther. Buttons not more than 1 unit ahead get -1 and drop out.
        const float along = d.x * dir.x + d.y * dir.y;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // A first press, or a frame left on a closed panel: the nearest button of all.
        const float score = valid ? (along > 1 ? along + 2 * across : -1) : std::hypot(d.x, d.y);
        if (score >= 0 && score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    // Reached when the hidden current button is the sole reachable one: the loop skipped it, so it
    // is taken here.
    if (!best && !valid) best = buttons.front();
    if (!best) return;
    current_ = best;
    shown_ = true;
}

void KeyCursor::Frame() {
    UiButton* b = current_.get();
    Vec2 c, size;
    if (!shown_ || !b || !b->gameObject->activeInHierarchy() || !Centre(b->gameObject, c, size)) {
        if (GameObject* f = frame_.get()) f->SetActive(false);
        return;
    }
    // Kept when the button later disappears, so the next move starts from where the frame was.
    last_ = c;
    GameObject* f = frame_.get();
    if (!f) {
        // Four bars round the button, drawn above everything and taking no touches.
        f = gameObject->scene().CreateObject("KeyCursor", gameObject);
        f->AddComponent<UiRect>();
        for (int i = 0; i < 4; ++i) {
            GameObject* bar = gameObject->scene().CreateObject("Bar", f);
            bar->AddComponent<UiRect>();
            bar->AddComponent<UiImage>(nullptr, color)->raycastTarget = false;
        }
        frame_ = f;
    }
    f->SetActive(true);
    // The last child of the canvas draws on top.
    const auto& siblings = gameObject->transform.children();
    // Detaching and attaching again puts the frame at the end of the child list; it is done only
    // when something else has come last.
    if (siblings.empty() || siblings.back() != &f->transform) {
        f->SetParent(nullptr, false);
        f->SetParent(gameObject, false);
    }
    // The bars lie just outside the button. With thickness 5 and a 100 x 40 button, outer is 110 x
    // 50 and the top bar is centred at y = 22.5, covering 20 to 25 from the button's upper edge.
    const Vec2 outer = size + Vec2{thickness * 2, thickness * 2};
    auto* r = f->GetComponent<UiRect>();
    r->size = outer;
    r->SetCanvasPosition(c);
    const std::array<Vec2, 4> at{Vec2{0, (outer.y - thickness) / 2}, Vec2{0, -(outer.y - thickness) / 2},
                                 Vec2{-(outer.x - thickness) / 2, 0}, Vec2{(outer.x - thickness) / 2, 0}};
    const std::array<Vec2, 4> dims{Vec2{outer.x, thickness}, Vec2{outer.x, thickness},
                                   Vec2{thickness, outer.y}, Vec2{thickness, outer.y}};
    for (size_t i = 0; i < 4 && i < f->transform.children().size(); ++i) {
        GameObject* bar = f->transform.children()[i]->gameObject();
        auto* br = bar->GetComponent<UiRect>();
        br->size = dims[i];
        br->SetAnchoredPosition(at[i]);
    }
}

// current_ and last_ are kept, so the next direction key searches from the old place.
void KeyCursor::Hide() {
    shown_ = false;
    if (GameObject* f = frame_.get()) f->SetActive(false);
}

}  // namespace grim
