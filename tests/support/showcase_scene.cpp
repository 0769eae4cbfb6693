/*
 * Registers a builder under the scene's name and assembles the demo object by object. Horizontal
 * input moves the crate's own transform through DemoMover, while the Up key sets a trigger that
 * makes the Animator play a hop on the Body child, so sliding and hopping don't overwrite each
 * other. The interface is built after the fountain because the button's listener needs the
 * fountain's SparkBurst.
 */
#include "support/showcase_scene.hpp"

#include "platform/animation/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/render/spark_burst.hpp"
#include "platform/system/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/render/world_text.hpp"

namespace grim {

namespace {

// Slides the crate with the game axis and hops on the jump key.
class DemoMover : public Component {
public:
    Animator* anim = nullptr;
    void Update() override {
        // Speed is 4 units per second at full axis, whatever the frame rate: a 0.02 s frame moves
        // 0.08. The clamp comes after the move, so a crate at 7.4 pushed to 7.6 ends the same
        // frame at 7.5.
        transform->Translate({Input::horizontal * 4 * Time::deltaTime(), 0});
        const Vec3 p = transform->position();
        transform->SetPosition(Vec3{Clamp(p.x, -7.5f, 7.5f), p.y, p.z});
        if (Input::GetKeyDown(Key::Up) && anim) anim->SetTrigger("Jump");
    }
};

std::shared_ptr<AnimatorController> HopController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    // The hop rises to 1.2 at 0.2 s and lands at 0.4 s. The turn ends at -360, which looks the
    // same as 0, so going back to Idle shows no snap. The tracks find their target by the name
    // "Body"; renaming that child means renaming it here too.
    auto hop = std::make_shared<AnimationClip>("Hop", 0.4f);
    hop->Key("Body", AnimationClip::Property::PositionY, 0, 0)
        .Key("Body", AnimationClip::Property::PositionY, 0.2f, 1.2f)
        .Key("Body", AnimationClip::Property::PositionY, 0.4f, 0)
        .Key("Body", AnimationClip::Property::Rotation, 0, 0)
        .Key("Body", AnimationClip::Property::Rotation, 0.4f, -360);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Hop", hop);
    c->AddTransition("Idle", "Hop").OnTrigger("Jump");
    // The way back needs no trigger, so one key press gives one hop and then Idle again.
    c->AddTransition("Hop", "Idle").AtExit(1);
    return c;
}

GameObject* UiObject(Scene& s, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = s.CreateObject(name, parent);
    auto* r = o->AddComponent<UiRect>();
    // Both anchors share one point of the parent, so the element keeps its given size and `pos` is
    // an offset from that point. The title, for example, is anchored at the top centre and sits 50
    // below it.
    r->anchorMin = r->anchorMax = anchor;
    r->size = size;
    o->transform.localPosition = {pos, 0};
    return o;
}

}  // namespace

void ShowcaseScene::Register() { Scene::Register(kName, &ShowcaseScene::Build); }

void ShowcaseScene::Build(Scene& s) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = {0.13f, 0.15f, 0.21f, 1};

    GameObject* crate = s.CreateObject("Crate");
    crate->transform.SetPosition(Vec2{-3, 0});
    GameObject* body = s.CreateObject("Body", crate);
    body->AddComponent<SpriteRenderer>(Resources::LoadSprite("demo/crate"));
    auto* mover = crate->AddComponent<DemoMover>();
    // The mover is added before the animator exists, so its pointer is filled in here; until then
    // DemoMover's null check ignores the jump key.
    mover->anim = crate->AddComponent<Animator>(HopController());

    GameObject* sign = s.CreateObject("Sign");
    sign->transform.SetPosition(Vec2{3, 0});
    auto* text = sign->AddComponent<WorldText>();
    text->text = "Púas · Cofre Épico";
    text->fontSize = 0.6f;
    text->color = {1, 0.95f, 0.8f, 1};

    GameObject* fountain = s.CreateObject("Fountain");
    fountain->transform.SetPosition(Vec2{0, -2.6f});
    auto* fx = fountain->AddComponent<SparkBurst>();
    fx->looping = true;
    fx->rate = 40;
    // The steady stream comes from `rate` alone; bursts come from the button's Emit call.
    fx->burstCount = 0;
    fx->spread = 40;
    fx->speedMin = 4;
    fx->speedMax = 6;
    fx->gravity = 0.6f;
    fx->lifetime = 1.2f;
    // The end colour has alpha 0, so sparks fade out over their 1.2 s instead of vanishing at full
    // brightness.
    fx->color = Gradient({1, 0.8f, 0.3f, 1}, {1, 0.3f, 0.1f, 0});
    fx->sortingOrder = 1;

    GameObject* ui = s.CreateObject("Canvas");
    ui->AddComponent<Canvas>();
    GameObject* title = UiObject(s, "Title", ui, {0.5f, 1}, {0, -50}, {900, 60});
    title->AddComponent<UiText>("Grimstake engine demo", 40)->bold = true;
    GameObject* help = UiObject(s, "Help", ui, {0.5f, 1}, {0, -100}, {900, 40});
    help->AddComponent<UiText>("Arrows or A/D move, Up hops, the button bursts the fountain", 22)->color =
        {0.8f, 0.85f, 0.9f, 1};

    GameObject* button = UiObject(s, "Burst", ui, {1, 0}, {-150, 90}, {220, 80});
    button->AddComponent<UiImage>()->color = {0.2f, 0.5f, 0.85f, 1};
    // The listener holds a weak handle, so a click after the fountain is destroyed does nothing
    // instead of reaching a dead component.
    Weak<SparkBurst> weakFx(fx);
    button->AddComponent<UiButton>()->AddListener([weakFx] {
        if (SparkBurst* e = weakFx.get()) e->Emit(80);
    });
    GameObject* label = UiObject(s, "Text", button, {0.5f, 0.5f}, {0, 0}, {220, 80});
    label->AddComponent<UiText>("Burst", 32);

    GameObject* stick = UiObject(s, "Joystick", ui, {0, 0}, {150, 150}, {200, 200});
    stick->AddComponent<UiImage>(Resources::LoadSprite("demo/stick_base"));
    GameObject* knob = UiObject(s, "Handle", stick, {0.5f, 0.5f}, {0, 0}, {90, 90});
    // The knob lies over the base, which carries the Joystick. Taking the knob out of raycasts
    // lets a press on it reach the base.
    knob->AddComponent<UiImage>(Resources::LoadSprite("demo/stick_knob"))->raycastTarget = false;
    stick->AddComponent<Joystick>()->handle = knob;
}

}  // namespace grim
