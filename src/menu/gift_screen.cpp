/*
 * Assembles the gift button under the menu's canvas and wires it to a GiftController, which gets
 * weak handles to the texts, hint, badge and displays it later drives. A press goes through the
 * button's listener to OnOpen, and the menu's giftComplete callback leads to Complete. Both
 * callbacks hold the controller weakly, so they do nothing once it is gone. The animation built
 * here answers to the triggers "Ready" and "Open" that the controller fires, so those names must
 * agree.
 */
#include "menu/gift_screen.hpp"

#include <memory>

#include "menu/gift_controller.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {

namespace {
using P = AnimationClip::Property;
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kGold{1, 0.84f, 0.3f, 1};

// Idle; a wobble while the gift is ready; a pop when it opens.
std::shared_ptr<AnimatorController> GiftAnimation() {
    auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
    idle->Key("Picture", P::Rotation, 0, 0);
    // The swing to 10 and -10 degrees is over at 0.45 s; the equal keys there and at 1.2 s hold
    // the picture still for 0.75 s before the next round.
    auto wobble = std::make_shared<AnimationClip>("Ready", 1.2f, true);
    wobble->Key("Picture", P::Rotation, 0, 0)
        .Key("Picture", P::Rotation, 0.15f, 10)
        .Key("Picture", P::Rotation, 0.3f, -10)
        .Key("Picture", P::Rotation, 0.45f, 0)
        .Key("Picture", P::Rotation, 1.2f, 0);
    // Its 2 seconds match the controller's kOpenDelay, so the gift is granted as the pop ends.
    // Change the two together.
    auto open = std::make_shared<AnimationClip>("Open", 2.0f);
    for (P axis : {P::ScaleX, P::ScaleY})
        open->Key("Picture", axis, 0, 1).Key("Picture", axis, 0.3f, 1.3f).Key("Picture", axis, 1.8f, 1.15f)
            .Key("Picture", axis, 2.0f, 1);
    // The opening may interrupt a wobble halfway; this key sets the picture upright again.
    open->Key("Picture", P::Rotation, 0, 0);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Ready", wobble);
    c->AddState("Open", open);
    c->AddTransition("", "Ready").OnTrigger("Ready").CanRestart();
    c->AddTransition("", "Open").OnTrigger("Open").CanRestart();
    // Once the pop has played, the picture rests in Idle until the next gift fires "Ready".
    c->AddTransition("Open", "Idle").AtExit(1);
    return c;
}
}  // namespace

// Only hands Build over; the widgets can't exist before there is a scene, a menu and a canvas to
// pass to it.
void GiftScreen::Register() { AddMenuContribution(&GiftScreen::Build); }

void GiftScreen::Build(Scene& scene, MenuController& menu, GameObject& canvas) {
    UiBuilder ui(scene);
    GameObject* o = ui.Object("Gift", &canvas, {0, 1}, {565, -62}, {88, 88});
    // The object itself carries a fully transparent image that takes the presses, while the
    // picture ignores them. The clickable area thus stays 88 by 88 while the picture turns and
    // grows.
    auto* hit = o->AddComponent<UiImage>(nullptr, Color{1, 1, 1, 0});
    hit->raycastTarget = true;
    // The clips address this child by the name "Picture"; under another name it would not be
    // animated.
    UiImage* pic = ui.Image("Picture", o, {0.5f, 0.5f}, {0, 0}, {84, 84}, "Items/Pickups/05_gift");
    pic->raycastTarget = false;
    // The button, animator and audio source go on this same object because the controller's Start
    // looks for them on its own.
    auto* gift = o->AddComponent<GiftController>();
    o->AddComponent<UiButton>()->AddListener([w = Weak<GiftController>(gift)] {
        if (MenuController* m = MenuController::instance.get()) m->MenuClick();
        if (GiftController* g = w.get()) g->OnOpen();
    });
    o->AddComponent<Animator>(GiftAnimation());
    o->AddComponent<AudioSource>();
    gift->giftOpen = Resources::LoadClip("Sounds/giftOpen");

    UiText* t = ui.Text("Timer", o, {1, 0.5f}, {72, 16}, {130, 36}, "", 26, kCream);
    t->bold = true;
    t->alignment = TextAlign::Left;
    t->raycastTarget = false;
    gift->timerText = t;
    // The icon and the second countdown are children of one object, so the controller hides both
    // by switching that object off.
    GameObject* hint = ui.Object("Video", o, {1, 0.5f}, {72, -20}, {130, 30});
    ui.Image("Icon", hint, {0, 0.5f}, {14, 0}, {28, 28}, "UI/Controls/18_video")->raycastTarget =
        false;
    UiText* t2 = ui.Text("Timer", hint, {0, 0.5f}, {80, 0}, {96, 30}, "", 22, kGold);
    t2->bold = true;
    t2->alignment = TextAlign::Left;
    t2->raycastTarget = false;
    gift->timerText2 = t2;
    gift->videoHint = hint;

    UiImage* badge = ui.Image("Badge", o, {1, 1}, {-4, -4}, {36, 36}, "UI/Icons/06_badge");
    UiText* mark = ui.Text("Count", badge->gameObject, {0.5f, 0.5f}, {0, 0}, {36, 36}, "!", 22);
    mark->bold = true;
    mark->raycastTarget = false;
    // Hidden until the controller's Update finds the gift ready.
    badge->gameObject->SetActive(false);
    gift->readyBadge = badge->gameObject;

    // The opened gift's displays, over the countdowns beside the button for a moment (below
    // it lie the mode buttons).
    const std::array<std::pair<Weak<GameObject>*, const char*>, 3> displays{
        {{&gift->coins, "Items/Pickups/00_coin"},
         {&gift->chest1, "Items/Chests/00_normal_closed"},
         {&gift->chest2, "Items/Chests/02_rare_closed"}}};
    // All three displays lie on the same spot, so only one may be visible at a time; OpenGift
    // hides them all before it shows one. Each slot is the address of a controller handle, filled
    // at the end of the round. A display holds a single text, the one the controller looks up to
    // write the amount.
    for (const auto& [slot, sprite] : displays) {
        GameObject* d = ui.Object("Display", o, {1, 0.5f}, {80, 0}, {160, 76});
        UiImage* back = ui.Image("Back", d, {0.5f, 0.5f}, {0, 0}, {160, 76}, "UI/Panels/01_panel_dark");
        back->preserveAspect = false;
        back->raycastTarget = false;
        ui.Image("Icon", d, {0, 0.5f}, {34, 0}, {46, 46}, sprite)->raycastTarget = false;
        UiText* txt = ui.Text("Text", d, {0, 0.5f}, {110, 0}, {90, 46}, "", 34, kGold);
        txt->bold = true;
        txt->alignment = TextAlign::Left;
        txt->raycastTarget = false;
        d->SetActive(false);
        *slot = d;
    }
    o->SetActive(false);  // the menu shows it from level 1 on
    menu.gift = o;
    // The menu calls this after a shortening, which restarts the pause before the next one.
    menu.giftComplete = [w = Weak<GiftController>(gift)] {
        if (GiftController* g = w.get()) g->Complete();
    };
}

}  // namespace grim
