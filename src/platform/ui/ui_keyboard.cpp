#include "platform/ui/ui_keyboard.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_scroll_view.hpp"

namespace grim {

Weak<UiButton> UiKeyboard::focus_;
Weak<UiPanel> UiKeyboard::modal_;
Weak<UiButton> UiKeyboard::fallback_;
bool UiKeyboard::shown_ = false;
bool UiKeyboard::suspended_ = false;
bool UiKeyboard::fallbackShown_ = true;

namespace {

// Whether a keyboard canvas is live (the menu's): there the arrows move the highlight.
bool ArrowsMove() {
    for (Canvas* c : Canvas::Ordered())
        if (c->keys && c->isActiveAndEnabled() && !c->gameObject->destroyed()) return true;
    return false;
}

bool Visible(const GameObject* o) { return o->activeInHierarchy() && !o->destroyed(); }

// A button a touch at its centre reaches, on screen.
bool Reachable(UiButton* b) {
    if (!b->isActiveAndEnabled() || !b->interactable || b->gameObject->destroyed()) return false;
    Vec2 c;
    if (!UiEvents::CentreOf(b->gameObject, c)) return false;
    if (c.x < 0 || c.y < 0 || c.x > kCanvasWidth || c.y > kCanvasHeight) return false;
    return UiEvents::HandlerAt(c) == b;
}

// The clipping scroll view a button lies in, or null.
UiScrollView* ScrollOf(const UiButton* b) {
    for (GameObject* o = b->gameObject->parent(); o; o = o->parent()) {
        if (auto* sv = o->GetComponent<UiScrollView>(); sv && sv->isActiveAndEnabled() && sv->clip) return sv;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// A button scrolled out of its list's view, in a list a touch reaches: the keyboard
// scrolls it into view when it takes the highlight.
bool Scrolled(UiButton* b) {
    if (!b->isActiveAndEnabled() || !b->interactable || b->gameObject->destroyed()) return false;
    UiScrollView* sv = ScrollOf(b);
    Vec2 c;
    if (!sv || !UiEvents::CentreOf(sv->gameObject, c)) return false;
    const UiElement* h = UiEvents::HandlerAt(c);
    return h && UiEvents::Within(h->gameObject, sv->gameObject);
}

// Scrolls the list a button lies in until the button is wholly in view.
void Reveal(UiButton* b) {
    UiScrollView* sv = ScrollOf(b);
    UiFrame vf, bf;
    if (!sv || !UiEvents::FrameOf(sv->gameObject, vf) || !UiEvents::FrameOf(b->gameObject, bf)) return;
    Vec2 vlo, vhi, blo, bhi;
    vf.Bounds(vlo, vhi);
    bf.Bounds(blo, bhi);
    Vec2 d{0, 0};
    if (bhi.y > vhi.y) d.y = vhi.y - bhi.y;
    else if (blo.y < vlo.y) d.y = vlo.y - blo.y;
    if (bhi.x > vhi.x) d.x = vhi.x - bhi.x;
    else if (blo.x < vlo.x) d.x = vlo.x - blo.x;
    if (d.x != 0 || d.y != 0) sv->ScrollBy(d);
}

UiButton* DefaultOf(const UiPanel& p) {
    for (const auto& w : p.defaultButtons)
        if (UiButton* d = w.get(); d && Reachable(d)) return d;
    return nullptr;
}

// The buttons of a subtree in drawing order; `all`: every one, else only those inside
// panels that take keys. `fallback` becomes the default button of the last such panel.
void Collect(GameObject* o, bool all, std::vector<UiButton*>& out, UiButton*& fallback) {
    if (auto* p = o->GetComponent<UiPanel>(); p && p->enabled && p->keys) {
        all = true;
        if (UiButton* d = DefaultOf(*p)) fallback = d;
    }
    if (all)
        if (auto* b = o->GetComponent<UiButton>(); b && (Reachable(b) || Scrolled(b))) out.push_back(b);
    for (const Transform* ch : o->transform.children()) {
        GameObject* child = ch->gameObject();
        if (Visible(child)) Collect(child, all, out, fallback);
    }
}

// The default button of the last shown panel that takes keys, in drawing order.
void FindDefault(const GameObject* o, UiButton*& fallback) {
    if (auto* p = o->GetComponent<UiPanel>(); p && p->enabled && p->keys)
        if (UiButton* d = DefaultOf(*p)) fallback = d;
    for (const Transform* ch : o->transform.children()) {
        const GameObject* child = ch->gameObject();
        if (Visible(child)) FindDefault(child, fallback);
    }
}

bool Contains(const std::vector<UiButton*>& list, const UiButton* b) {
    for (const UiButton* x : list)
        if (x == b) return true;
    return false;
}

}  // namespace

UiKeyboard::Scope UiKeyboard::Gather() {
    Scope s;
    s.modal = UiEvents::TopModal();
    if (s.modal) {
        Collect(s.modal->gameObject, true, s.buttons, s.fallback);
        s.fallback = DefaultOf(*s.modal);
        s.arrows = true;
        return s;
    }
    for (Canvas* c : Canvas::Ordered()) {
        if (!c->isActiveAndEnabled() || c->gameObject->destroyed()) continue;
        s.arrows = s.arrows || c->keys;
        Collect(c->gameObject, c->keys, s.buttons, s.fallback);
    }
    return s;
}

UiButton* UiKeyboard::Fallback() {
    if (UiPanel* modal = UiEvents::TopModal()) return DefaultOf(*modal);
    UiButton* fallback = nullptr;
    for (Canvas* c : Canvas::Ordered())
        if (c->isActiveAndEnabled() && !c->gameObject->destroyed()) FindDefault(c->gameObject, fallback);
    return fallback;
}

std::vector<UiButton*> UiKeyboard::Buttons() { return Gather().buttons; }

UiButton* UiKeyboard::Target() {
    const Scope s = Gather();
    if (UiButton* f = focus_.get(); f && Contains(s.buttons, f)) return f;
    return s.fallback;
}

// The nearest button from `from` in the direction (dx, dy) (canvas pixels, y down), the
// sideways distance counting double so that a row or column is followed.
UiButton* UiKeyboard::Step(const Scope& s, UiButton* from, int dx, int dy) {
    Vec2 at;
    if (!UiEvents::CentreOf(from->gameObject, at)) return from;
    UiButton* best = nullptr;
    float bestCost = 0;
    for (UiButton* b : s.buttons) {
        if (b == from) continue;
        Vec2 c;
        if (!UiEvents::CentreOf(b->gameObject, c)) continue;
        const float along = (c.x - at.x) * static_cast<float>(dx) + (c.y - at.y) * static_cast<float>(dy);
        const float side = std::fabs((c.x - at.x) * static_cast<float>(dy) - (c.y - at.y) * static_cast<float>(dx));
        if (along <= 1) continue;
        const float cost = along + 2 * side;
        if (!best || cost < bestCost) {
            best = b;
            bestCost = cost;
        }
    }
    return best ? best : from;
}

void UiKeyboard::Process() {
    if (suspended_) return;  // a screen waits for a key to bind
    if (UiInputField* field = UiEvents::focused()) {
        // The keys are the field's, but Tab leaves it, as in any form: else a keyboard
        // player could never get past a field that takes the focus by itself.
        if (!Input::GetKeyDown(Key::Tab)) return;
        field->EndEdit();
    }
    UiPanel* modal = UiEvents::TopModal();
    if (modal_.get() != modal) {
        // A window opened or closed: the highlight starts again from its default button.
        modal_ = modal;
        focus_.reset();
    }
    auto down = [](Key k) { return Input::GetKeyDown(k); };
    bool tab = down(Key::Tab);
    bool enter = down(Key::Enter);
    int dx = (down(Key::Right) ? 1 : 0) - (down(Key::Left) ? 1 : 0);
    int dy = (down(Key::Down) ? 1 : 0) - (down(Key::Up) ? 1 : 0);
    // The pad: its direction buttons (and stick) move, A presses, B takes the default
    // button (a window's close); only where the arrows move, since in battle they play.
    const int pdx = (down(Key::PadRight) ? 1 : 0) - (down(Key::PadLeft) ? 1 : 0);
    const int pdy = (down(Key::PadDown) ? 1 : 0) - (down(Key::PadUp) ? 1 : 0);
    const bool padA = down(Key::PadA), padB = down(Key::PadB), padNext = down(Key::PadRB);
    const bool padBack = down(Key::PadBack);
    const bool pad = pdx != 0 || pdy != 0 || padA || padB || padNext || padBack;
    if (Input::AnyKeyDown()) shown_ = true;
    if (!tab && !enter && dx == 0 && dy == 0 && !pad) {
        if (shown_ && !focus_) {
            fallback_ = Fallback();  // for the frame drawn
            const UiPanel* top = UiEvents::TopModal();
            fallbackShown_ = Input::lastDevice != Device::Pad || top || ArrowsMove();
        }
        return;
    }
    const Scope s = Gather();
    bool back = false;
    if (s.arrows && pad) {
        dx = dx != 0 ? dx : pdx;
        dy = dy != 0 ? dy : pdy;
        enter = enter || padA;
        tab = tab || padNext;  // the right shoulder walks every button, as Tab does
        back = padB && s.modal;
    } else if (pad) {
        // In battle the pad plays; its Back button walks the shop's and the tutorial's
        // buttons as Tab does, and A presses the one it highlighted.
        tab = tab || padBack;
        const UiButton* f = focus_.get();
        enter = enter || (padA && f && Contains(s.buttons, f));
    }
    if (s.arrows) tab = tab || padBack;
    fallback_ = s.fallback;
    // In battle a pad's A presses only what its Back highlighted (else it jumps): the frame
    // does not stand on a default button A would not press.
    fallbackShown_ = s.arrows || !pad;
    UiButton* focus = focus_.get();
    if (focus && !Contains(s.buttons, focus)) focus = nullptr;
    if (s.buttons.empty()) return;
    if (tab || (s.arrows && (dx != 0 || dy != 0))) {
        // The highlight moves on from the default button, where it was shown.
        if (!focus) focus = s.fallback;
        if (!focus) {
            focus = s.buttons.front();
        } else if (tab) {
            size_t i = 0;
            while (s.buttons[i] != focus) ++i;
            focus = s.buttons[(i + 1) % s.buttons.size()];
        } else {
            if (dx != 0) focus = Step(s, focus, dx, 0);
            if (dy != 0) focus = Step(s, focus, 0, dy);
        }
        focus_ = focus;
        Reveal(focus);
    }
    if (enter) {
        UiButton* target = focus ? focus : s.fallback;
        if (target) target->Activate();
    } else if (back && s.fallback) {
        s.fallback->Activate();
    }
}

void UiKeyboard::Draw(DrawList& out) {
    if (!shown_) return;
    UiButton* b = focus_.get();
    if (!b && fallbackShown_) b = fallback_.get();
    if (!b || !b->isActiveAndEnabled()) return;
    if (UiPanel* modal = UiEvents::TopModal(); modal && !UiEvents::Within(b->gameObject, modal->gameObject))
        return;
    Canvas* canvas = nullptr;
    UiFrame f;
    if (!UiEvents::FrameOf(b->gameObject, f, &canvas)) return;
    Vec2 lo, hi;
    f.Bounds(lo, hi);
    const float s = canvas->scale(), w = 4, pad = 4;
    const float x0 = (lo.x - pad) * s, x1 = (hi.x + pad) * s;
    const float y0 = kCanvasHeight - (hi.y + pad) * s, y1 = kCanvasHeight - (lo.y - pad) * s;
    const Color gold{1, 0.84f, 0.3f, 1};
    auto bar = [&](Vec2 centre, Vec2 size) {
        DrawList::Command& c = out.Add(DrawList::Command::Kind::Rect);
        c.center = centre;
        c.size = size;
        c.color = gold;
    };
    bar({(x0 + x1) / 2, y0}, {x1 - x0 + w, w});
    bar({(x0 + x1) / 2, y1}, {x1 - x0 + w, w});
    bar({x0, (y0 + y1) / 2}, {w, y1 - y0 + w});
    bar({x1, (y0 + y1) / 2}, {w, y1 - y0 + w});
}

void UiKeyboard::Reset() {
    focus_.reset();
    modal_.reset();
    fallback_.reset();
    shown_ = false;
    suspended_ = false;
    fallbackShown_ = true;
}

}  // namespace grim
