#include <gtest/gtest.h>

#include "front_fixture.hpp"
#include "platform/render/camera.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_scroll_view.hpp"

namespace grim {
namespace {

// Counts touches that reach a world object.
class WorldTouch : public Component {
public:
    void OnMouseDown() override { ++count; }
    int count = 0;
};

class Ui : public test::FrontFixture {
protected:
    UiButton* Button(const char* name, Vec2 pos, Vec2 size, int* clicks, GameObject* parent = nullptr) {
        GameObject* o = Element(name, pos, size, parent);
        o->AddComponent<UiImage>();
        auto* b = o->AddComponent<UiButton>();
        b->AddListener([clicks] { ++*clicks; });
        return b;
    }
    WorldTouch* WorldTarget(Vec2 canvasPoint) {
        scene().CreateObject("Main Camera")->AddComponent<Camera>();
        GameObject* o = scene().CreateObject("Target");
        o->transform.SetPosition(Camera::ScreenToWorld(Screen(canvasPoint)));
        o->AddComponent<BoxCollider2D>()->size = {2, 2};
        return o->AddComponent<WorldTouch>();
    }
};

TEST_F(Ui, ButtonClicksWhenTheTouchEndsOnItAndShowsItsPress) {
    int clicks = 0, presses = 0;
    UiButton* b = Button("Buy", {200, 200}, {100, 60}, &clicks);
    b->onPress.push_back([&] { ++presses; });
    TouchDown(1, {210, 205});
    Frames(1);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b->Tint(), b->pressedColor);
    TouchUp(1, {215, 195});
    Frames(1);
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(clicks, 1);

    // Dragged off before release: no click.
    TouchDown(2, {200, 200});
    Frames(1);
    TouchMove(2, {400, 400});
    Frames(1);
    TouchUp(2, {400, 400});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 2);
}

TEST_F(Ui, AButtonUnderAShownPanelIsNotPressedAndIsOnceThePanelHides) {
    int clicks = 0;
    UiButton* b = Button("Play", {300, 300}, {120, 60}, &clicks);
    GameObject* panelObj = Element("Pause", {640, 360}, {800, 600});
    auto* panel = panelObj->AddComponent<UiPanel>();
    Tap({300, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(UiEvents::HitTest(Screen({300, 300})), panelObj);
    panel->Hide();
    EXPECT_FALSE(panel->shown());
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, ANonInteractableButtonIgnoresTouchesButStillShieldsTheWorld) {
    WorldTouch* target = WorldTarget({500, 400});
    int clicks = 0;
    UiButton* b = Button("Locked", {500, 400}, {100, 100}, &clicks);
    b->interactable = false;
    Tap({500, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(b->Tint(), b->disabledColor);
    EXPECT_EQ(target->count, 0);
    b->Click();  // the bot's way in obeys the flag too
    EXPECT_EQ(clicks, 0);
    b->interactable = true;
    b->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, TouchesOnEmptyCanvasReachTheWorldAndUiTouchesDoNot) {
    WorldTouch* target = WorldTarget({900, 500});
    Tap({900, 500});
    EXPECT_EQ(target->count, 1);
    GameObject* cover = Element("Cover", {900, 500}, {50, 50});
    cover->AddComponent<UiImage>();
    TouchDown(3, {900, 500});
    Frames(1);
    EXPECT_TRUE(Input::touches.back().overUi);
    TouchUp(3, {900, 500});
    Frames(1);
    EXPECT_EQ(target->count, 1);
    // An image that lets touches through does not shield.
    cover->GetComponent<UiImage>()->raycastTarget = false;
    Tap({900, 500});
    EXPECT_EQ(target->count, 2);
}

TEST_F(Ui, JoystickAxisFollowsTheTouchAndFireWorksAtTheSameTime) {
    GameObject* stickObj = Element("Joystick", {150, 150}, {200, 200});
    GameObject* knob = Element("Handle", {0, 0}, {80, 80}, stickObj);
    auto* stick = stickObj->AddComponent<Joystick>();
    stick->handle = knob;
    int shots = 0;
    UiButton* fire = Button("Fire", {1100, 150}, {150, 150}, &shots);

    struct Case {
        Vec2 touch;
        float horizontal;
    };
    // Reach is half the width (100 px); beyond it the axis saturates; dead zone 0.05.
    const Case cases[] = {{{150, 150}, 0},  {{200, 150}, 0.5f}, {{250, 150}, 1},  {{400, 150}, 1},
                          {{100, 150}, -0.5f}, {{0, 150}, -1}, {{153, 150}, 0}};
    TouchDown(1, {150, 150});
    TouchDown(2, {1100, 150});
    Frames(1);
    EXPECT_TRUE(fire->isPressed());
    for (const Case& c : cases) {
        TouchMove(1, c.touch);
        Frames(1);
        EXPECT_NEAR(stick->Horizontal(), c.horizontal, 1e-4f) << c.touch.x;
        EXPECT_NEAR(Input::horizontal, c.horizontal, 1e-4f) << c.touch.x;
        EXPECT_TRUE(fire->isPressed());
    }
    TouchMove(1, {150 + 60, 150 + 80});  // diagonal beyond reach: clamped to the circle
    Frames(1);
    EXPECT_NEAR(stick->axis().Length(), 1, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-4f);
    EXPECT_NEAR(knob->transform.localPosition.x, 60, 1e-3f);

    TouchUp(1, {250, 150});
    TouchUp(2, {1100, 150});
    Frames(1);
    EXPECT_EQ(stick->Horizontal(), 0);
    EXPECT_EQ(Input::horizontal, 0);
    EXPECT_EQ(shots, 1);
}

TEST_F(Ui, KeyboardDrivesTheSameAxisAndADirectlyWrittenAxisSurvivesIdleDevices) {
    Input::Press(Key::D);
    Frames(1);
    EXPECT_EQ(Input::horizontal, 1);
    Input::Press(Key::Left);  // both directions cancel
    Frames(1);
    EXPECT_EQ(Input::horizontal, 0);
    Input::Release(Key::D);
    Frames(1);
    EXPECT_EQ(Input::horizontal, -1);
    Input::Release(Key::Left);
    Frames(1);
    EXPECT_EQ(Input::horizontal, 0);
    Input::horizontal = 0.7f;  // the bot steers
    Frames(3);
    EXPECT_EQ(Input::horizontal, 0.7f);
}

TEST_F(Ui, ScrollViewDragsWithinReachClipsAndTakesOverDragsFromItsButtons) {
    GameObject* view = Element("Scroll", {640, 360}, {400, 300});
    auto* sv = view->AddComponent<UiScrollView>();
    GameObject* content = scene().CreateObject("Content", view);
    auto* cr = content->AddComponent<UiRect>();
    cr->anchorMin = cr->anchorMax = {0.5f, 1};
    cr->pivot = {0.5f, 1};
    cr->size = {400, 1000};
    sv->SetContent(content);
    int clicks = 0;
    // 100 px below the content's top edge, i.e. 100 px below the viewport's top at start.
    UiButton* item = Button("Item", {0, 0}, {300, 80}, &clicks, content);
    item->gameObject->GetComponent<UiRect>()->anchorMin = {0.5f, 1};
    item->gameObject->GetComponent<UiRect>()->anchorMax = {0.5f, 1};
    item->transform->localPosition = {0, -100, 0};
    const float top = 360 + 150;
    EXPECT_EQ(sv->normalizedPosition().y, 1);

    // Dragging down at the top is held: no gap above the content.
    TouchDown(1, {640, 400});
    Frames(1);
    TouchMove(1, {640, 300});
    Frames(1);
    EXPECT_NEAR(content->transform.localPosition.y, 0, 1e-3f);
    // Dragging up scrolls; the press on the item was cancelled, so no click.
    TouchDown(2, {640, top - 100});
    Frames(1);
    EXPECT_TRUE(item->isPressed());
    TouchMove(2, {640, top - 100 + 250});
    Frames(1);
    EXPECT_FALSE(item->isPressed());
    EXPECT_NEAR(content->transform.localPosition.y, 250, 1e-3f);
    TouchUp(2, {640, top - 100 + 250});
    TouchUp(1, {640, 300});
    Frames(1);
    EXPECT_EQ(clicks, 0);
    // The item is now above the viewport: clipped, so a touch there misses it.
    EXPECT_EQ(UiEvents::HitTest(Screen({640, top + 150})), nullptr);
    // Past the bottom end is held too: at most 1000 - 300 px.
    sv->ScrollBy({0, 5000});
    EXPECT_NEAR(content->transform.localPosition.y, 700, 1e-3f);
    EXPECT_NEAR(sv->normalizedPosition().y, 0, 1e-4f);
    // The wheel over the view scrolls back up.
    Input::pointer = Screen({640, 360});
    Input::wheel = 2;
    Frames(1);
    EXPECT_NEAR(content->transform.localPosition.y, 700 - 2 * sv->wheelStep, 1e-3f);
    sv->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->transform.localPosition.y, 0, 1e-3f);
}

TEST_F(Ui, InputFieldTakesUtf8UpToItsCapAndTreatsTextAsData) {
    GameObject* o = Element("Code", {640, 360}, {400, 60});
    auto* field = o->AddComponent<UiInputField>();
    field->characterLimit = 6;
    std::string ended;
    field->onEndEdit.push_back([&](const std::string& s) { ended = s; });

    Input::textTyped = "abc";  // not focused: ignored
    Frames(1);
    EXPECT_EQ(field->text, "");
    Tap({640, 360});
    EXPECT_TRUE(field->focused());

    struct Case {
        const char* typed;
        const char* expect;
    };
    const Case cases[] = {
        {"Ép", "Ép"},
        {"ico€😀", "Épico€"},       // the cap counts code points, not bytes
        {"x", "Épico€"},            // full
        {"\b\b", "Épic"},           // backspace removes whole code points
        {"\x01\t", "Épic"},         // control characters are dropped
        {"\xff", "Épic\xEF\xBF\xBD"},  // a broken byte becomes U+FFFD
        {"'; DROP", "Épic\xEF\xBF\xBD'"},
    };
    for (const Case& c : cases) {
        Input::textTyped = c.typed;
        Frames(1);
        EXPECT_EQ(field->text, c.expect) << c.typed;
    }
    Input::Press(Key::Enter);
    Frames(1);
    Input::Release(Key::Enter);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, field->text);

    field->SetText("ÑandúÑandú");
    EXPECT_EQ(field->text, "ÑandúÑ");
    // A touch elsewhere ends an edit too.
    Tap({640, 360});
    EXPECT_TRUE(field->focused());
    Tap({100, 600});
    EXPECT_FALSE(field->focused());
}

TEST_F(Ui, LayoutFollowsAnchorsPivotsAndParents) {
    GameObject* panel = Element("Panel", {640, 360}, {600, 400});
    GameObject* bar = scene().CreateObject("Bar", panel);
    auto* r = bar->AddComponent<UiRect>();
    r->SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
    r->pivot = {0.5f, 1};
    r->size = {-40, 50};
    UiFrame f;
    ASSERT_TRUE(UiEvents::FrameOf(bar, f));
    Vec2 lo, hi;
    f.Bounds(lo, hi);
    EXPECT_NEAR(lo.x, 360, 1e-3f);
    EXPECT_NEAR(hi.x, 920, 1e-3f);
    EXPECT_NEAR(hi.y, 560, 1e-3f);
    EXPECT_NEAR(lo.y, 510, 1e-3f);
    // Scaling the parent scales the child about the parent's pivot.
    panel->transform.localScale = {0.5f, 0.5f, 1};
    ASSERT_TRUE(UiEvents::FrameOf(bar, f));
    f.Bounds(lo, hi);
    EXPECT_NEAR(hi.y, 460, 1e-3f);
    EXPECT_NEAR(lo.x, 500, 1e-3f);
    // Lining up an element with another by canvas position.
    GameObject* other = Element("Other", {100, 100}, {10, 10});
    other->GetComponent<UiRect>()->SetCanvasPosition(r->canvasPosition());
    EXPECT_NEAR(other->GetComponent<UiRect>()->canvasPosition().x, r->canvasPosition().x, 1e-3f);
    EXPECT_NEAR(other->GetComponent<UiRect>()->canvasPosition().y, 460, 1e-3f);
    // Inactive parents hide and unhook their children.
    panel->SetActive(false);
    EXPECT_FALSE(UiEvents::FrameOf(bar, f) && bar->activeInHierarchy());
}

TEST_F(Ui, CanvasScalesAReferenceResolutionByHeight) {
    Canvas* c = canvas()->GetComponent<Canvas>();
    c->referenceResolution = {1920, 1080};
    EXPECT_NEAR(c->scale(), 720.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(c->size().x, 1920, 1e-2f);
    int clicks = 0;
    Button("Corner", {1820, 100}, {200, 200}, &clicks);  // reference pixels
    // Its centre lands at 1820 * 2/3 canvas pixels.
    EXPECT_NE(UiEvents::HitTest({1820.0f * 2 / 3, 720 - 100.0f * 2 / 3}), nullptr);
    EXPECT_EQ(UiEvents::HitTest({1820.0f * 2 / 3 - 80, 720 - 100.0f * 2 / 3}), nullptr);
}


// A window over the whole screen, holding buttons, on its own canvas below another one.
TEST_F(Ui, AModalWindowTakesEveryTouchFromEveryCanvasAndIsDrawnLast) {
    int under = 0, above = 0, inside = 0;
    Button("Under", {300, 300}, {120, 60}, &under);
    GameObject* top = scene().CreateObject("Top");
    top->AddComponent<Canvas>()->sortingOrder = 5;  // over the window's canvas
    GameObject* jump = scene().CreateObject("Jump", top);
    auto* jr = jump->AddComponent<UiRect>();
    jr->anchorMin = jr->anchorMax = {0, 0};
    jr->size = {120, 120};
    jump->transform.localPosition = {1000, 100, 0};
    jump->AddComponent<UiImage>();
    jump->AddComponent<UiButton>()->AddListener([&] { ++above; });
    GameObject* window = Element("Window", {640, 360}, {1280, 720});
    auto* panel = window->AddComponent<UiPanel>();
    panel->modal = true;
    window->AddComponent<UiImage>(nullptr, Color{0, 0, 0, 0.5f});
    Button("Ok", {0, 0}, {100, 60}, &inside, window);
    WorldTouch* world = WorldTarget({640, 650});

    for (Vec2 p : {Vec2{300, 300}, Vec2{1000, 100}, Vec2{640, 650}, Vec2{640, 360}}) Tap(p);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(above, 0);  // a canvas drawn above the window's is covered all the same
    EXPECT_EQ(world->count, 0);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(UiEvents::TopModal(), panel);
    // The window and its button come last in the drawing, over the higher canvas.
    front().Render();
    const auto& cmds = front().drawList().commands();
    ASSERT_GE(cmds.size(), 4u);
    EXPECT_EQ(cmds.back().center.x, 640);  // the button "Ok"
    EXPECT_EQ(cmds[cmds.size() - 2].size.x, 1280);  // the window's backdrop

    panel->Hide();
    for (Vec2 p : {Vec2{300, 300}, Vec2{1000, 100}, Vec2{640, 650}}) Tap(p);
    EXPECT_EQ(under, 1);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(world->count, 1);
    EXPECT_EQ(UiEvents::TopModal(), nullptr);
}

TEST_F(Ui, TheKeyboardWorksTheButtonsOfTheTopWindowOrOfKeyedPanels) {
    int plain = 0, next = 0, yes = 0, no = 0, held = 0;
    Button("Plain", {100, 100}, {100, 60}, &plain);  // on a canvas without keys
    GameObject* tuto = Element("Tuto", {640, 100}, {500, 120});
    auto* tp = tuto->AddComponent<UiPanel>();
    tp->keys = true;
    UiButton* nb = Button("Next", {200, 0}, {60, 60}, &next, tuto);
    nb->onPress.push_back([&] { ++held; });
    tp->defaultButtons = {nb};
    PressKey(Key::Enter);  // the keyed panel's default button, press and click alike
    EXPECT_EQ(next, 1);
    EXPECT_EQ(held, 1);
    PressKey(Key::Tab);
    PressKey(Key::Tab);  // the plain canvas's button is not in the ring
    EXPECT_EQ(UiKeyboard::Target(), nb);
    EXPECT_EQ(UiKeyboard::Buttons(), (std::vector<UiButton*>{nb}));

    GameObject* window = Element("Window", {640, 360}, {1280, 720});
    auto* wp = window->AddComponent<UiPanel>();
    wp->modal = true;
    UiButton* yb = Button("Yes", {-100, 0}, {100, 60}, &yes, window);
    UiButton* nob = Button("No", {100, 0}, {100, 60}, &no, window);
    wp->defaultButtons = {nob, yb};
    Frames(1);
    EXPECT_EQ(UiKeyboard::Buttons(), (std::vector<UiButton*>{yb, nob}));
    EXPECT_EQ(UiKeyboard::Target(), nob);  // a new window starts from its default
    PressKey(Key::Left);
    EXPECT_EQ(UiKeyboard::Target(), yb);
    PressKey(Key::Left);  // nothing further left
    EXPECT_EQ(UiKeyboard::Target(), yb);
    PressKey(Key::Enter);
    EXPECT_EQ(yes, 1);
    PressKey(Key::Tab);
    PressKey(Key::Enter);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(next, 1);  // covered by the window
    nob->gameObject->SetActive(false);
    Frames(1);
    EXPECT_EQ(UiKeyboard::Target(), yb);  // the highlighted button went: the next default

    // A focused text field keeps Enter to itself.
    wp->Hide();
    GameObject* code = Element("Code", {640, 400}, {300, 60});
    auto* field = code->AddComponent<UiInputField>();
    Tap({640, 400});
    ASSERT_TRUE(field->focused());
    PressKey(Key::Enter);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(next, 1);
    PressKey(Key::Enter);
    EXPECT_EQ(next, 2);
}

// In battle (no keyboard canvas, no window) a pad's A jumps unless its Back highlighted a
// button: the gold frame never stands on a default button A would not press, while the
// keyboard, whose Enter does press it, sees the frame there.
TEST_F(Ui, ThePadsFrameInBattleStandsOnlyWhereItsAPresses) {
    auto frame = [] {
        DrawList out;
        UiKeyboard::Draw(out);
        return out.size();
    };
    int next = 0;
    GameObject* tuto = Element("Tuto", {640, 100}, {500, 120});
    auto* tp = tuto->AddComponent<UiPanel>();
    tp->keys = true;
    UiButton* nb = Button("Next", {200, 0}, {60, 60}, &next, tuto);
    tp->defaultButtons = {nb};
    PressKey(Key::PadA);
    EXPECT_EQ(next, 0);       // the jump, not the button
    EXPECT_EQ(frame(), 0u);   // and no frame on it
    PressKey(Key::PadBack);
    EXPECT_EQ(frame(), 4u);   // highlighted: the frame's four sides
    PressKey(Key::PadA);
    EXPECT_EQ(next, 1);
    UiKeyboard::Reset();
    PressKey(Key::D);              // any key: the keyboard's Enter would press the default
    EXPECT_EQ(frame(), 4u);
}

}  // namespace
}  // namespace grim
