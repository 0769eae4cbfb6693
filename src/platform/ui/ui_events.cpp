/*
 * Routes input to the UI and draws it, both from the same tree of frames, so what is seen matches
 * what is hit. Process() cancels dead captures, hands each touch to its element, then handles the
 * wheel, the text field and the horizontal axis. A touch is bound to an element in Began() and
 * stays in captures_ until it ends, is cancelled or passes to a scroll view. HitTest() searches in
 * the reverse of drawing order and lets a modal panel shut out the rest. FrameOf() supplies the
 * geometry that turns screen points into canvas points.
 */
#include "platform/ui/ui_events.hpp"

#include <algorithm>

#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/ui/ui_element.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_scroll_view.hpp"

namespace grim {

std::vector<UiEvents::Capture> UiEvents::captures_;
Weak<UiInputField> UiEvents::focused_;
float UiEvents::lastAxis_ = 0;

namespace {

bool Visible(const GameObject* o) { return o->activeInHierarchy() && !o->destroyed(); }

bool CanvasLive(const Canvas* c) { return c->isActiveAndEnabled() && !c->gameObject->destroyed(); }

// A pivot of (0, 0) puts the origin at the canvas's corner, so points in this frame are canvas
// points.
UiFrame RootFrame(const Canvas* c) {
    UiFrame f;
    f.size = c->size();
    f.pivot = {0, 0};
    return f;
}

// Drawing and hit testing both ask this, so children cut off on screen cannot be touched there
// either.
const UiScrollView* ClipOf(const GameObject* o) {
    const auto* sv = o->GetComponent<UiScrollView>();
    return sv && sv->enabled && sv->clip ? sv : nullptr;
}

// `skip`: a subtree drawn elsewhere (the modal panel, drawn last).
void DrawNode(const GameObject* o, const UiFrame& f, float scale, DrawList& out,
              const GameObject* skip = nullptr) {
    // Tints are multiplied in a pass of their own before drawing, because the tinting component
    // may come after the one it colours: UiBuilder::Button() adds the image first and the button
    // second. The tint covers this object's components and is not handed down to the children.
    Color tint = Color::White();
    for (const auto& comp : o->components())
        if (const auto* e = dynamic_cast<const UiElement*>(comp.get()); e && e->enabled)
            tint = Multiply(tint, e->Tint());
    for (const auto& comp : o->components())
        if (const auto* e = dynamic_cast<const UiElement*>(comp.get()); e && e->enabled)
            e->Draw(out, f, scale, tint);
    const bool clip = ClipOf(o) != nullptr;
    if (clip) {
        Vec2 lo, hi;
        f.Bounds(lo, hi);
        DrawList::Command& c = out.Add(DrawList::Command::Kind::PushClip);
        // Canvas y runs up and the draw list's y runs down, hence the subtraction from
        // kCanvasHeight after scaling.
        c.center = {(lo.x + hi.x) * 0.5f * scale, kCanvasHeight - (lo.y + hi.y) * 0.5f * scale};
        c.size = {(hi.x - lo.x) * scale, (hi.y - lo.y) * scale};
    }
    for (const Transform* ch : o->transform.children()) {
        const GameObject* child = ch->gameObject();
        if (!Visible(child) || child == skip) continue;
        DrawNode(child, f.Child(child->GetComponent<UiRect>(), child->transform), scale, out, skip);
    }
    // Added after the children so that the clip covers the whole subtree; each PushClip needs its
    // PopClip.
    if (clip) out.Add(DrawList::Command::Kind::PopClip);
}

// Returns the topmost blocking object under p, or null. Later children are drawn on top, so they
// are tried first, and the object itself comes last. Children may stick out of their parent and
// still be hit, unless the parent clips.
GameObject* HitNode(const GameObject* o, const UiFrame& f, Vec2 p) {
    const bool inside = f.Contains(p);
    if (!ClipOf(o) || inside) {
        const auto& kids = o->transform.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const GameObject* child = (*it)->gameObject();
            if (!Visible(child)) continue;
            if (GameObject* hit = HitNode(child, f.Child(child->GetComponent<UiRect>(), child->transform), p))
                return hit;
        }
    }
    if (!inside) return nullptr;
    for (const auto& comp : o->components())
        if (const auto* e = dynamic_cast<const UiElement*>(comp.get()); e && e->Blocks())
            return const_cast<GameObject*>(o);
    return nullptr;
}

// The element that takes a touch landing on `o`: the nearest one up the tree, not beyond a
// canvas or a modal panel.
UiElement* HandlerFor(GameObject* o) {
    // An object can block a touch without handling it, such as an image inside a button; the walk
    // up then finds the button. The stop tests follow the component loop, so a handler on the
    // canvas or modal panel itself still counts.
    for (; o; o = o->parent()) {
        for (const auto& comp : o->components())
            if (auto* e = dynamic_cast<UiElement*>(comp.get()); e && e->enabled && e->HandlesTouches())
                return e;
        if (o->GetComponent<Canvas>()) break;
        if (const auto* p = o->GetComponent<UiPanel>(); p && p->enabled && p->modal) break;
    }
    return nullptr;
}

// The last shown modal panel of a subtree in drawing order.
void FindModal(const GameObject* o, UiPanel*& top) {
    // A parent is visited before its children and later finds overwrite earlier ones, so the panel
    // drawn last wins. top is not cleared here, which lets TopModal() carry it across canvases.
    if (auto* p = o->GetComponent<UiPanel>(); p && p->enabled && p->modal) top = p;
    for (const Transform* ch : o->transform.children()) {
        const GameObject* child = ch->gameObject();
        if (Visible(child)) FindModal(child, top);
    }
}

UiScrollView* ScrollAbove(const UiElement* e) {
    // Starts at the parent, so a scroll view is not returned as its own container.
    for (GameObject* o = e->gameObject->parent(); o; o = o->parent()) {
        if (auto* sv = o->GetComponent<UiScrollView>(); sv && sv->isActiveAndEnabled()) return sv;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool Live(const UiElement* e) { return e && e->isActiveAndEnabled() && !e->gameObject->destroyed(); }

}  // namespace

// Finds the frame of an object by collecting its ancestors up to the nearest canvas and applying
// their transforms from the outside in, since each frame is built from its parent's. It returns
// false, with out unchanged, when there is no canvas or the canvas is not live. It does not check
// whether the object itself is active.
bool UiEvents::FrameOf(const GameObject* obj, UiFrame& out, Canvas** canvasOut) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = obj; o; o = o->parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>()) {
            canvas = c;
            break;
        }
        chain.push_back(o);
    }
    if (!canvas || !CanvasLive(canvas)) return false;
    UiFrame f = RootFrame(canvas);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        f = f.Child((*it)->GetComponent<UiRect>(), (*it)->transform);
    out = f;
    if (canvasOut) *canvasOut = const_cast<Canvas*>(canvas);
    return true;
}

bool UiEvents::CentreOf(const GameObject* obj, Vec2& screen) {
    Canvas* canvas = nullptr;
    UiFrame f;
    if (!FrameOf(obj, f, &canvas)) return false;
    screen = canvas->ToScreen(f.Apply((f.localMin() + f.localMax()) * 0.5f));
    return true;
}

UiPanel* UiEvents::TopModal() {
    UiPanel* top = nullptr;
    for (const Canvas* c : Canvas::Ordered())
        if (CanvasLive(c)) FindModal(c->gameObject, top);
    return top;
}

bool UiEvents::Within(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

UiElement* UiEvents::HandlerAt(Vec2 screen) {
    GameObject* hit = HitTest(screen);
    return hit ? HandlerFor(hit) : nullptr;
}

GameObject* UiEvents::HitTest(Vec2 screen) {
    // A modal panel takes every touch: its own widgets', or its own.
    if (UiPanel* modal = TopModal()) {
        Canvas* canvas = nullptr;
        UiFrame f;
        if (FrameOf(modal->gameObject, f, &canvas))
            if (GameObject* hit = HitNode(modal->gameObject, f, canvas->FromScreen(screen))) return hit;
        // A touch beside the panel's widgets still lands on the panel, so the result is never null
        // while a modal is shown.
        return modal->gameObject;
    }
    const std::vector<Canvas*> order = Canvas::Ordered();
    // Canvases are drawn in this list's order, so the last one is on top and is asked first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Canvas* c = *it;
        if (!CanvasLive(c)) continue;
        if (GameObject* hit = HitNode(c->gameObject, RootFrame(c), c->FromScreen(screen))) return hit;
    }
    return nullptr;
}

// Draws in three layers: ordinary canvases, the modal panel, then canvases marked overModals, with
// the on-screen keyboard last. The panel is skipped in both canvas passes, because it has its own
// turn between them.
void UiEvents::Draw(DrawList& out) {
    UiPanel* modal = TopModal();
    const GameObject* skip = modal ? modal->gameObject : nullptr;
    const std::vector<Canvas*> order = Canvas::Ordered();
    for (const Canvas* c : order)
        if (CanvasLive(c) && !c->overModals) DrawNode(c->gameObject, RootFrame(c), c->scale(), out, skip);
    Canvas* canvas = nullptr;
    UiFrame f;
    if (modal && FrameOf(modal->gameObject, f, &canvas)) DrawNode(modal->gameObject, f, canvas->scale(), out);
    for (const Canvas* c : order)
        if (CanvasLive(c) && c->overModals) DrawNode(c->gameObject, RootFrame(c), c->scale(), out, skip);
    UiKeyboard::Draw(out);
}

float UiEvents::KeyboardAxis() {
    float a = 0;
    if (InputMap::Held(Action::Right)) a += 1;
    // Left and Right held together cancel to 0, and then the pad decides as well.
    if (InputMap::Held(Action::Left)) a -= 1;
    // The pad's stick counts as far as it is pushed, unless a bound key already steers.
    if (a == 0) a = Input::padAxis;
    return a;
}

void UiEvents::SetFocus(UiInputField* field) {
    UiInputField* old = focused_.get();
    focused_ = field;
    // The new field is stored first, so code run by EndEdit() already sees the new focus.
    if (old && old != field && old->focused()) old->EndEdit();
}

void UiEvents::Reset() {
    UiKeyboard::Reset();
    // Captures are dropped without OnTouchCancel(), so no listeners run from here.
    captures_.clear();
    focused_.reset();
    lastAxis_ = 0;
}

void UiEvents::Began(Touch& t) {
    UiKeyboard::TouchSeen();
    GameObject* hit = HitTest(t.screen);
    UiElement* handler = hit ? HandlerFor(hit) : nullptr;
    // Touching anything but the focused field ends its edit, before the touched element reacts.
    if (UiInputField* f = focused_.get(); f && static_cast<UiElement*>(f) != handler) f->EndEdit();
    if (!hit) {
        if (Engine* e = Engine::Current()) e->TouchWorld(Camera::ScreenToWorld(t.screen));
        return;
    }
    // Set even when nothing handles the touch: a plain blocking element still keeps it from the
    // world.
    t.overUi = true;
    if (!handler) return;
    Canvas* canvas = nullptr;
    UiFrame f;
    if (!FrameOf(handler->gameObject, f, &canvas)) return;
    const Vec2 p = canvas->FromScreen(t.screen);
    // Recorded before OnTouchDown(), whose listeners may clear captures_; adding it afterwards
    // would leave an entry behind such a reset. p is kept as the start from which Moved() measures
    // a drag.
    captures_.push_back({t.id, Weak<UiElement>(handler), p});
    handler->OnTouchDown(p);
}

// The element must be live, which Process() checks before calling.
void UiEvents::Moved(Capture& c, Vec2 screen) {
    UiElement* e = c.element.get();
    Canvas* canvas = nullptr;
    UiFrame f;
    if (!FrameOf(e->gameObject, f, &canvas)) return;
    const Vec2 p = canvas->FromScreen(screen);
    // A drag that starts on something inside a scroll view becomes the view's.
    if (!dynamic_cast<UiScrollView*>(e) && Vec2::Distance(p, c.start) > kDragThreshold) {
        if (UiScrollView* sv = ScrollAbove(e)) {
            // The first element gets a cancel, so a button dragged this way fires onRelease but no
            // click. The view then receives the original start and the current point, so the
            // distance already covered is not lost. From then on the capture holds a scroll view,
            // and the test above no longer applies.
            e->OnTouchCancel();
            c.element = Weak<UiElement>(sv);
            sv->OnTouchDown(c.start);
            sv->OnTouchMove(p);
            return;
        }
    }
    e->OnTouchMove(p);
}

void UiEvents::Process() {
    // Touches that vanished, or whose element went away, are cancelled.
    std::erase_if(captures_, [](const Capture& c) {
        UiElement* e = c.element.get();
        const bool present = std::any_of(Input::touches.begin(), Input::touches.end(),
                                         [&](const Touch& t) { return t.id == c.touch; });
        if (e && (!present || !Live(e))) e->OnTouchCancel();
        // Live() is asked again after the cancel, because listeners run by it may have removed the
        // element.
        return !e || !present || !Live(e);
    });
    for (Touch& t : Input::touches) {
        auto cap = std::find_if(captures_.begin(), captures_.end(),
                                [&](const Capture& c) { return c.touch == t.id; });
        if (t.phase == Touch::Phase::Began) {
            Input::lastDevice = Device::Touch;
            if (cap != captures_.end()) {  // the same id again: the old touch is over
                if (UiElement* e = cap->element.get()) e->OnTouchCancel();
                captures_.erase(cap);
            }
            Began(t);
            continue;
        }
        if (cap == captures_.end()) continue;
        t.overUi = true;
        UiElement* e = cap->element.get();
        // A listener of an earlier touch in this loop may have disabled the element; the next
        // Process() cancels and drops the capture.
        if (!Live(e)) continue;
        if (t.phase == Touch::Phase::Moved) {
            Moved(*cap, t.screen);
        } else if (t.phase == Touch::Phase::Ended) {
            Canvas* canvas = nullptr;
            UiFrame f;
            const int id = t.id;
            if (FrameOf(e->gameObject, f, &canvas)) {
                const Vec2 p = canvas->FromScreen(t.screen);
                // Being inside is judged where the touch ended, not where it began, so a finger
                // that slid off and came back still clicks.
                e->OnTouchUp(p, f.Contains(p));
            }
            // A listener may have changed the list: find the entry again.
            std::erase_if(captures_, [&](const Capture& c) { return c.touch == id; });
        }
    }

    // The wheel goes to the nearest active scroll view at or above the object under the pointer,
    // so with nested views the inner one scrolls alone.
    if (Input::wheel != 0)
        if (GameObject* hit = HitTest(Input::pointer))
            for (GameObject* o = hit; o; o = o->parent())
                if (auto* sv = o->GetComponent<UiScrollView>(); sv && sv->isActiveAndEnabled()) {
                    sv->Wheel(Input::wheel);
                    break;
                }

    // Before the text field: the Enter that ends an edit presses nothing else. A field that
    // a button pressed by this Enter focused keeps its focus: that Enter was the button's.
    UiInputField* typing = focused_.get();
    UiKeyboard::Process();
    if (UiInputField* f = focused_.get()) {
        // A field that was hidden or disabled while focused ends its edit and gets none of the
        // typed text.
        if (!Live(f)) {
            f->EndEdit();
        } else {
            if (!Input::textTyped.empty()) f->Type(Input::textTyped);
            // Focus is read again because Type() may have moved it; Enter submits only a field
            // that was focused before UiKeyboard::Process() and still is.
            if (Input::GetKeyDown(Key::Enter) && focused_.get() == f && f == typing) f->Submit();
        }
    }

    float axis = KeyboardAxis();
    for (const Joystick* j : Joystick::All())
        if (j->isActiveAndEnabled()) axis += j->Horizontal();
    // Sources are summed before clamping: a key at 1 and a stick at -0.4 give 0.6, while 1 and 0.5
    // give 1.5, cut to 1.
    axis = Clamp(axis, -1, 1);
    // Zero is written once, when the axis returns to rest. After that Input::horizontal is left
    // alone, so a value set elsewhere is not overwritten on each pass.
    if (axis != 0 || axis != lastAxis_) Input::horizontal = axis;
    lastAxis_ = axis;
}

}  // namespace grim
