/*
 * Builds the race scene "Race0" in code and wires its parts together. RegisterRaceScenes first
 * files the course attachers, the burst template and the scene builder under their names, so that
 * BuildRaceScene can later lay out the courses from their JSON. The builder makes the controller
 * first, then the courses, the avatar and the view, and last the screen, which stores its texts
 * and panels in the controller's fields and points its buttons back at the controller's methods.
 * The on-screen jump and swing buttons go straight to the avatar instead.
 */
#include "race/race_scene.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/battle_scene.hpp"
#include "battle/map_look.hpp"
#include "catalogue/sm.hpp"
#include "director/battle_layers.hpp"
#include "director/map_layout.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/render/spark_burst.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/system/asset_folders.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "player/player_templates.hpp"
#include "progress/input_prompts.hpp"
#include "progress/prompt_text.hpp"
#include "progress/data_controller.hpp"
#include "race/diana.hpp"
#include "race/player_race.hpp"
#include "race/race_controller.hpp"
#include "race/rotating_obj.hpp"

namespace grim {

namespace {
// Ink and gold are for text outside the panels' boxes; dark and rust are for text on them.
constexpr Color kInk{1, 0.96f, 0.86f, 1};
constexpr Color kGold{1, 0.84f, 0.3f, 1};
constexpr Color kDark{0.25f, 0.17f, 0.1f, 1};
constexpr Color kRust{0.78f, 0.35f, 0.08f, 1};
// Behind the avatar (40 and up), in front of the map's ground.
constexpr int kPropOrder = 20;

// An index past the end of the loaded sprites gives nullptr: with two sprites loaded, Prop(2) is
// null while Prop(1) still works. The attachers use 0 for the target, 1 for the blades and 2 for
// the sign's post, so the order of the sprites matters.
const Sprite* Prop(int i) {
    const auto all = Resources::LoadAllSprites("Props/Race");
    return i < static_cast<int>(all.size()) ? all[static_cast<size_t>(i)] : nullptr;
}

// A target: the bullseye on its post, the disc a trigger one unit above the foot.
void AttachTarget(GameObject* o, const nlohmann::json&, const AssetJson::Where&) {
    o->layer = layers::kDefault;
    o->AddComponent<SpriteRenderer>(Prop(0), kPropOrder)->sortingLayer = 0;
    auto* c = o->AddComponent<CircleCollider2D>();
    c->isTrigger = true;
    // With the offset below, the disc reaches from 0.55 to 1.45 above the foot, so the lower post
    // does not count as a hit.
    c->radius = 0.45f;
    c->offset = {0, 1};
    // The template has to be registered before a course is laid out; RegisterRaceScenes does both
    // registrations.
    o->AddComponent<Diana>()->particle = Templates::Get("DianaBurst");
}

// A spinning sign on its post; anything passing through its blades turns it once round.
void AttachDecoration(GameObject* o, const nlohmann::json&, const AssetJson::Where&) {
    Scene& s = o->scene();
    o->layer = layers::kDefault;
    // The post is drawn at 18 and the blades at 19, which keeps both behind a target at 20.
    o->AddComponent<SpriteRenderer>(Prop(2), kPropOrder - 2);
    // The clips below find this child by the name "Blades", so a new name must be changed in every
    // Key call too.
    GameObject* blades = s.CreateObject("Blades", o);
    blades->transform.localPosition = {0, 1.6f, 0};
    blades->AddComponent<SpriteRenderer>(Prop(1), kPropOrder - 1);
    // The trigger sits on the root beside RotatingObj, centred on the blades' hub at 1.6, so
    // turning the blades does not move it.
    auto* c = o->AddComponent<CircleCollider2D>();
    c->isTrigger = true;
    c->radius = 0.6f;
    c->offset = {0, 1.6f};
    using P = AnimationClip::Property;
    auto still = std::make_shared<AnimationClip>("Still", 0.05f);
    still->Key("Blades", P::Rotation, 0, 0);
    // A full turn of -360 degrees in 0.9 seconds, or 400 degrees a second. It ends in the pose
    // that Still holds, so the change back shows no jump.
    auto spin = std::make_shared<AnimationClip>("Spin", 0.9f);
    spin->Key("Blades", P::Rotation, 0, 0).Key("Blades", P::Rotation, 0.9f, -360);
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Still", still);
    ctl->AddState("Spin", spin);
    ctl->AddTransition("", "Spin").OnTrigger("Rotate");
    ctl->AddTransition("Spin", "Still").AtExit(1);
    o->AddComponent<RotatingObj>()->anim = o->AddComponent<Animator>(ctl);
}

// The hit effect of a target. At speeds of 2 to 6 for half a second, a spark that nothing slows
// flies 1 to 3 units, fading from red to a clear pale tone. Each burst removes itself when done,
// so its user need not keep track of it.
GameObject* BuildBurst(Scene& s) {
    GameObject* o = s.CreateObject("DianaBurst");
    auto* p = o->AddComponent<SparkBurst>();
    p->burstCount = 26;
    p->speedMin = 2;
    p->speedMax = 6;
    p->lifetime = 0.5f;
    p->startSize = 0.2f;
    p->color = Gradient(Color{0.95f, 0.25f, 0.15f, 1}, Color{1, 0.95f, 0.85f, 0});
    p->sortingOrder = 70;
    p->destroyWhenDone = true;
    return o;
}

// ---- The race screen ----------------------------------------------------------------------

struct Screen {
    // The screen object is a temporary that is gone once Build returns, so no handler may capture
    // `this`. The handlers hold weak handles or look up the avatar when pressed. The first three
    // fields are filled in this order by BuildRaceScene.
    Scene& s;
    RaceController& rc;
    PlayerRace* avatar;
    // Members are initialised in the order they are declared, so `s` must stay above the builder
    // that takes it.
    UiBuilder ui{s};
    GameObject* canvas = nullptr;

    // A button that clicks, then runs the controller's operation.
    std::function<void()> Op(void (RaceController::*fn)()) {
        // The weak handle makes a press do nothing once the controller is gone.
        Weak<RaceController> w(&rc);
        return [w, fn] {
            if (RaceController* r = w.get()) {
                r->Click();
                (r->*fn)();
            }
        };
    }

    // A window over a dimmed backdrop: modal, so nothing it covers takes touches or keys
    // while it is shown.
    GameObject* Panel(const std::string& name, Vec2 size, GameObject*& cover) {
        // Two objects come out of this: `cover`, which the controller keeps to show or hide the
        // whole window, and the returned box, which is the parent for the contents. The window
        // starts hidden.
        cover = ui.Fill(name, canvas);
        cover->AddComponent<UiImage>()->color = {0, 0, 0, 0.45f};
        cover->AddComponent<UiPanel>()->modal = true;
        cover->SetActive(false);
        UiImage* box = ui.Image("Box", cover, {0.5f, 0.5f}, {0, 0}, size, "UI/Panels/00_panel");
        // Lets the one panel picture stretch to each window's own size.
        box->preserveAspect = false;
        return box->gameObject;
    }

    UiText* Label(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                  const std::string& text, float font, Color c) {
        UiText* t = ui.Text(name, parent, anchor, pos, size, text, font, c);
        t->bold = true;
        return t;
    }

    // `label` is an output: it refers to one of the controller's fields and receives the button's
    // text object, so that the controller can reword it later. `text` is only the wording it
    // starts with.
    UiButton* WideButton(const std::string& name, GameObject* parent, Vec2 pos, const char* sprite,
                         std::function<void()> fn, Weak<UiText>& label, const std::string& text) {
        UiButton* b = ui.Button(name, parent, {0.5f, 0.5f}, pos, {300, 76}, sprite, std::move(fn), text, 34);
        b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
        label = UiBuilder::Label(b);
        return b;
    }

    void Build() {
        canvas = s.CreateObject("Canvas");
        auto* c = canvas->AddComponent<Canvas>();
        c->sortingOrder = 10;
        c->followsUiScale = true;  // the counters and windows grow with the player's UI scale, as in battle

        // Targets left, top left; the timer, top centre; the countdown in the middle.
        ui.Image("TargetIcon", canvas, {0, 1}, {44, -46}, {44, 70}, "Props/Race/00_target")
            ->raycastTarget = false;
        UiText* left = Label("DianasLeft", canvas, {0, 1}, {130, -44}, {120, 56}, "", 44, kGold);
        left->alignment = TextAlign::Left;
        rc.dianasLeft = left;
        ui.Image("ClockIcon", canvas, {0.5f, 1}, {-110, -44}, {56, 56}, "UI/Race/00_clock")
            ->raycastTarget = false;
        // The starting texts match the controller's starting state: TimerText gives "0:0" for no
        // time at all, and countDown begins at 3.
        rc.countUpT = Label("CountUp", canvas, {0.5f, 1}, {20, -44}, {220, 60}, "0:0", 48, kInk);
        rc.countDownT = Label("CountDown", canvas, {0.5f, 0.5f}, {0, 120}, {320, 140}, "3", 120, kGold);
        // Under the countdown, until the race starts: the keys that run it.
        Weak<RaceController> rw(&rc);
        UiImage* strip = ui.Image("KeysStrip", canvas, {0.5f, 0.5f}, {0, 30}, {940, 46}, "",
                                  Color{0.05f, 0.06f, 0.1f, 0.72f});
        strip->preserveAspect = false;
        PromptText::On(Label("KeysHint", strip->gameObject, {0.5f, 0.5f}, {0, 0}, {900, 40}, "", 26, kInk),
                       [rw](Device d, int idiom) -> std::string {
                           // The text is worked out from the controller's state each time it is
                           // asked for, and is empty once startRace is set. Idiom 1 gives the
                           // Spanish words, any other value the English ones.
                           const RaceController* r = rw.get();
                           if (r && r->startRace) return "";
                           const bool es = idiom == 1;
                           return InputPrompts::Hint(InputPrompts::Of({Action::Left, Action::Right}, d, idiom),
                                                     es ? "correr" : "run") +
                                  "     " +
                                  InputPrompts::Hint(InputPrompts::Of(Action::Jump, d, idiom), es ? "saltar" : "jump") +
                                  "     " +
                                  InputPrompts::Hint(InputPrompts::Of({Action::Melee, Action::Fire}, d, idiom),
                                                     es ? "golpear" : "swing");
                       },
                       false, strip);

        // Sound and pause, top right.
        UiButton* sound = ui.Button("SoundI", canvas, {1, 1}, {-40, -40}, {56, 56}, "UI/Sound/01_sound_on",
                                    Op(&RaceController::SetSound));
        // The controller swaps this button's picture between the two sprites below, so their order
        // must stay off, then on.
        rc.soundI = sound->gameObject->GetComponent<UiImage>();
        rc.soundSprite = {UiBuilder::LoadSprite("UI/Sound/00_sound_off"),
                          UiBuilder::LoadSprite("UI/Sound/01_sound_on")};
        ui.Button("PauseB", canvas, {1, 1}, {-108, -40}, {56, 56}, "UI/Controls/08_pause",
                  Op(&RaceController::Pause));

        Controls();

        // The countdown's blocker: a clear cover over every control, modal so that the
        // keyboard's highlight keeps off them too.
        GameObject* block = ui.Fill("BlockPanel", canvas);
        // Fully clear, and left active here, unlike the windows made by Panel, so the controls are
        // covered from the start of the countdown.
        block->AddComponent<UiImage>()->color = {0, 0, 0, 0};
        block->AddComponent<UiPanel>()->modal = true;
        rc.blockPanel = block;

        // One variable serves all three windows, and each call to Panel overwrites it. Store it in
        // the controller and set its default button before building the next window.
        GameObject* cover = nullptr;
        // The pause menu.
        GameObject* pause = Panel("PauseMenu", {420, 360}, cover);
        rc.pauseMenu = cover;
        UiButton* resume = WideButton("ResumeB", pause, {0, 90}, "UI/Buttons/00_green",
                                      Op(&RaceController::Resume), rc.resumirT, "Resume");
        cover->GetComponent<UiPanel>()->defaultButtons = {resume};
        WideButton("RestartB", pause, {0, -2}, "UI/Buttons/01_blue", Op(&RaceController::RestartInv),
                   rc.reiniciarT, "Restart");
        ui.Button("MenuB", pause, {0.5f, 0.5f}, {0, -100}, {76, 76}, "UI/Controls/10_home",
                  Op(&RaceController::Menu));
        // Under the window: the pause key resumes, by the device in hand.
        PromptText::On(Label("KeysHint", cover, {0.5f, 0.5f}, {0, -210}, {700, 34}, "", 24, kInk),
                       [](Device d, int idiom) {
                           return InputPrompts::Hint(InputPrompts::Of(Action::Pause, d, idiom),
                                                     idiom == 1 ? "Resumir" : "Resume");
                       });

        // The time-out panel.
        GameObject* over = Panel("GameOverPanel", {520, 340}, cover);
        rc.gameOverPanel = cover;
        rc.gameOverTitle = Label("Title", over, {0.5f, 1}, {0, -60}, {480, 60}, "Time is up", 44, kRust);
        // This restart button has a label field of its own, reiniciar2T, because the pause menu's
        // button exists at the same time and both need their wording set.
        UiButton* again = WideButton("RestartB", over, {0, 0}, "UI/Buttons/01_blue",
                                     Op(&RaceController::RestartInv), rc.reiniciar2T, "Restart");
        cover->GetComponent<UiPanel>()->defaultButtons = {again};
        ui.Button("MenuB", over, {0.5f, 0}, {0, 70}, {80, 80}, "UI/Controls/10_home", Op(&RaceController::Menu));

        // The finish panel: the time, the new-best badge, restart and menu.
        GameObject* done = Panel("RaceOverPanel", {540, 400}, cover);
        rc.raceOverPanel = cover;
        rc.raceOverTitle = Label("Title", done, {0.5f, 1}, {0, -56}, {500, 56}, "Race finished!", 40, kRust);
        ui.Image("ClockIcon", done, {0.5f, 0.5f}, {-120, 40}, {64, 64}, "UI/Race/00_clock")->raycastTarget = false;
        // Left empty here; the controller holds the handle through which the time is written.
        UiText* time = Label("FinalTime", done, {0.5f, 0.5f}, {30, 40}, {260, 70}, "", 56, kDark);
        rc.finalTime = time;
        // Star and text share this parent, so the controller shows or hides the whole badge with
        // one object, nwB. It starts hidden.
        GameObject* badge = ui.Object("NewBest", done, {0.5f, 0.5f}, {0, -36}, {300, 50});
        ui.Image("Star", badge, {0, 0.5f}, {40, 0}, {40, 40}, "UI/Icons/07_star")->raycastTarget = false;
        UiText* best = Label("Text", badge, {0, 0.5f}, {190, 0}, {240, 46}, "New Best", 32, kRust);
        best->alignment = TextAlign::Left;
        rc.newBestT = best;
        badge->SetActive(false);
        rc.nwB = badge;
        // This button has a picture and no text, so there is no label to hand to the controller.
        UiButton* rerun = ui.Button("RestartB", done, {0.5f, 0}, {-80, 70}, {88, 88},
                                    "UI/Controls/11_restart", Op(&RaceController::RestartInv));
        cover->GetComponent<UiPanel>()->defaultButtons = {rerun};
        ui.Button("MenuB", done, {0.5f, 0}, {80, 70}, {88, 88}, "UI/Controls/10_home", Op(&RaceController::Menu));
    }

    // The joystick bottom left; jump and swing bottom right, as in battle: on a canvas of
    // their own under the race's, with the player's size and opacity.
    void Controls() {
        GameObject* controls = s.CreateObject("RaceControls");
        controls->AddComponent<Canvas>()->sortingOrder = 9;
        PlayerTemplates::BuildJoystick(s, controls);
        // No click handler is given; the action hangs on onPress instead, so the jump does not
        // wait for the finger to lift. The avatar is looked up at each press, and without one the
        // press is ignored.
        ui.Button("Jump", controls, {1, 0}, {-330, 110}, {130, 130}, "UI/Controls/02_jump", nullptr)
            ->onPress.push_back([] {
                if (PlayerRace* p = PlayerRace::instance.get()) p->Jump();
            });
        UiButton* hit = ui.Button("Hit", controls, {1, 0}, {-150, 150}, {170, 170}, "UI/Controls/04_melee", nullptr);
        hit->onPress.push_back([] {
            if (PlayerRace* p = PlayerRace::instance.get()) p->Hit();
        });
        // The avatar gets the button's animator so that it can pulse the button itself. Without an
        // avatar the button simply has no pulse.
        if (avatar) avatar->hitAnim = hit->gameObject->AddComponent<Animator>(PlayerTemplates::PulseController("Hit"));
        // Comes last, when the joystick and both buttons are already under this canvas.
        PlayerTemplates::ApplyTouchSettings(controls);
    }
};
}  // namespace

// Numbers start at 1: PathOf(3) ends in races/race3.json.
std::string RaceScene::PathOf(int mapNumber) {
    return (AssetFolders::HandWritten() / "races" / ("race" + std::to_string(mapNumber) + ".json")).string();
}

GameObject* RaceScene::BuildAvatar(Scene& s, Vec2 feet) {
    s.BeginBuild();
    PlayerRace* p = nullptr;
    PlayerTemplates::FigureHooks hooks;
    // The hook sets `p` from inside BuildFigure, and the wiring below relies on it having run by
    // then. Capturing by reference is fine because the hooks are used within this function.
    hooks.body = [&](GameObject* root) {
        p = root->AddComponent<PlayerRace>();
        p->ground = layers::Mask(layers::kGround);
    };
    const PlayerTemplates::Figure f = PlayerTemplates::BuildFigure(s, feet, hooks);
    p->rig = f.body;
    p->groundCheck = f.groundCheck;
    // One renderer per part, in the figure's own order. The `true` also finds renderers on parts
    // that are switched off.
    for (GameObject* part : f.parts) p->parts.emplace_back(part->GetComponentInChildren<SpriteRenderer>(true));
    p->eyes = f.eyes;
    p->hair = f.hair;
    p->anim = f.anim;
    p->aud = f.aud;
    p->aud2 = f.aud2;
    p->run = Resources::LoadClip("Sounds/run");
    p->land = Resources::LoadClip("Sounds/land");
    p->click = Resources::LoadClip("Sounds/click");
    p->gun = f.weaponLook;
    p->shooting = f.weapon;
    // What the targets answer to.
    f.hitBox->tag = "Gun";
    s.EndBuild();
    return f.root;
}

void BuildRaceScene(Scene& s) {
    // The collision rules are in place before the courses and the avatar bring their colliders.
    layers::SetUpBattleMatrix(s.physics());
    DataController::AddToScene(s);
    SM::AddToScene(s);

    GameObject* ctl = s.CreateObject("RaceController");
    auto* rc = ctl->AddComponent<RaceController>();
    rc->dianas = RaceScene::kTargets;
    rc->aud = ctl->AddComponent<AudioSource>();
    rc->error = Resources::LoadClip("Sounds/error");
    rc->raceAud = Resources::LoadClip("Sounds/raceAud");
    rc->winClip = Resources::LoadClip("Sounds/winClip");
    rc->dianaS = Resources::LoadClip("Sounds/dianaS");
    rc->click = Resources::LoadClip("Sounds/click");
    // All eight courses are built up front. The files count from 1 and the list from 0, so
    // race3.json becomes maps[2], in line with currentMap's range of 0 to 7.
    for (int m = 1; m <= 8; ++m) rc->maps.emplace_back(MapLayout::Build(s, m, RaceScene::PathOf(m)));

    // The controller puts the avatar on the chosen course's start.
    GameObject* avatar = RaceScene::BuildAvatar(s, {0, 0.05f});
    FollowCamera* view = BuildFollowView(s);
    rc->view = view;
    view->Follow(avatar);
    // Needs both the controller and the avatar, so it stays at the end.
    Screen{s, *rc, avatar->GetComponent<PlayerRace>()}.Build();
}

void RegisterRaceScenes() {
    // A second call returns at once, so nothing is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterMapLook();
    MapLayout::RegisterAttacher("Target", AttachTarget);
    MapLayout::RegisterAttacher("Decoration", AttachDecoration);
    Templates::Register({"DianaBurst", BuildBurst});
    Scene::Register("Race0", BuildRaceScene);
}

}  // namespace grim
