/*
 * Builds the whole menu scene in code: the canvas with its bars, mode and map buttons, chests and
 * figures, then the modal windows for settings, tutorials and level-up rewards. A short-lived
 * builder creates the objects and stores references to the ones that change in the menu
 * controller, which does the work when a button is pressed. Listeners hold weak references, so a
 * press after the controller or a window has gone does nothing to it. Optional screens are added
 * by registered callbacks, which run after the main layout and before the customisation buttons
 * are placed. Build order matters, because later steps read references stored by earlier ones.
 */
#include "menu/menu_scene.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/player_canvas.hpp"
#include "catalogue/sm.hpp"
#include "grim/settings.hpp"
#include "menu/figure_builder.hpp"
#include "menu/level_up_rewards.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_texts.hpp"
#include "menu/settings_screen.hpp"
#include "menu/tutorial_pages.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_fit.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "player/shooting.hpp"
#include "progress/data_controller.hpp"
#include "progress/input_prompts.hpp"
#include "progress/prompt_text.hpp"
#include "services/ad_manager.hpp"
#include "services/facebook_manager.hpp"
#include "services/online_services.hpp"
#include "services/play_services.hpp"
#include "services/video_menu.hpp"

namespace grim {

namespace {
using P = AnimationClip::Property;

constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kGold{1, 0.84f, 0.3f, 1};
// The alpha of 0.62 leaves the menu faintly visible behind an open window.
constexpr Color kDim{0, 0, 0, 0.62f};
constexpr const char* kEn = "English";
constexpr Vec2 kScreenButton{116, 116};
constexpr const char* kEs = "Español";

// The list is a function-local static, so it is constructed on first use. Code that registers a
// contribution during static initialisation in another source file therefore finds it ready,
// whatever order the files are initialised in.
std::vector<MenuContribution>& Contributions() {
    static std::vector<MenuContribution> c;
    return c;
}

// Turns a null table entry into an empty string, since constructing std::string from a null
// pointer is undefined behaviour.
std::string En(const char* text) {
    return text ? text : "";
}

const Sprite* SpriteAt(std::string_view folder, int index) {
    return UiBuilder::SpriteAt(folder, index);
}

// A button listener that reaches the controller only while it exists.
std::function<void()> Call(MenuController* m, void (MenuController::*op)(), bool click = true) {
    // The controller is looked up when the button is pressed, not when the listener is made. If it
    // has been destroyed by then, the press does nothing.
    Weak<MenuController> w(m);
    return [w, op, click] {
        if (MenuController* c = w.get()) {
            if (click) c->MenuClick();
            (c->*op)();
        }
    };
}
// Takes a method with an int, and binds x now so that buttons made in a loop keep their own index.
// Mind the third argument of the two overloads: here it is the value passed to the method, while
// for a method without parameters it is the click flag.
std::function<void()> Call(MenuController* m, void (MenuController::*op)(int), int x,
                           bool click = true) {
    Weak<MenuController> w(m);
    return [w, op, x, click] {
        if (MenuController* c = w.get()) {
            if (click) c->MenuClick();
            (c->*op)(x);
        }
    };
}

// Two weak references are checked separately: the target still switches when the controller is
// gone, only without the click. The state is fixed when the listener is made, so opening and
// closing a window take two listeners, one with true and one with false.
std::function<void()> Toggle(GameObject* target, bool on, MenuController* m) {
    Weak<GameObject> t(target);
    Weak<MenuController> w(m);
    return [t, on, w] {
        if (MenuController* c = w.get()) c->MenuClick();
        if (GameObject* g = t.get()) g->SetActive(on);
    };
}

// One window in place of another (a settings page opening one of its own, and back): the
// windows never lie over one another.
std::function<void()> Swap(GameObject* hide, GameObject* show, MenuController* m) {
    Weak<GameObject> h(hide), sh(show);
    Weak<MenuController> w(m);
    return [h, sh, w] {
        if (MenuController* c = w.get()) c->MenuClick();
        // Hiding comes before showing, so there is no moment at which both modal panels are
        // active. Either reference may have expired without stopping the other half of the swap.
        if (GameObject* g = h.get()) g->SetActive(false);
        if (GameObject* g = sh.get()) g->SetActive(true);
    };
}

GameObject* Overlay(UiBuilder& ui, GameObject* canvas, const std::string& name, Vec2 window,
                    GameObject** windowOut) {
    return MenuOverlay(ui, canvas, name, window, windowOut);
}

// The buttons Enter presses in a window when the keyboard has highlighted none.
void Defaults(GameObject* overlay, std::initializer_list<UiButton*> buttons) {
    // The overlay must already carry a UiPanel, as those from MenuOverlay do, because the result
    // is used without a check. Buttons are appended in the order given, so a second call adds to
    // the list and does not replace it.
    auto* p = overlay->GetComponent<UiPanel>();
    for (UiButton* b : buttons) p->defaultButtons.emplace_back(b);
}

// The same keys on both scale axes: the pop of a window or banner.
void ScaleKeys(AnimationClip& clip, const std::string& path,
               std::initializer_list<std::pair<float, float>> keys) {
    for (P axis : {P::ScaleX, P::ScaleY})
        for (const auto& [t, v] : keys) clip.Key(path, axis, t, v);
}

// The banner pops from 0.6 of its size to 1.08 at 0.12 seconds, settles at 1 by 0.22 and stays
// until 1.6. The path "Banner" is the name given in UnlockMessage to a child of the object holding
// the animator, so the two must be renamed together.
std::shared_ptr<AnimatorController> UnlockController() {
    auto hidden = std::make_shared<AnimationClip>("Hidden", 0.1f);
    hidden->ActiveAt("Banner", 0, false);
    auto show = std::make_shared<AnimationClip>("Show", 1.6f);
    show->ActiveAt("Banner", 0, true).ActiveAt("Banner", 1.6f, false);
    ScaleKeys(*show, "Banner", {{0, 0.6f}, {0.12f, 1.08f}, {0.22f, 1}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Hidden", hidden);
    c->AddState("Show", show);
    // The empty source name ties the transition to no single state, and CanRestart lets a second
    // unlock during the 1.6 seconds start the pop again, so that a new text gets its full time on
    // screen.
    c->AddTransition("", "Show").OnTrigger("Unlock").CanRestart();
    c->AddTransition("Show", "Hidden").AtExit(1);
    return c;
}

// The paths are the part names that Preview passes for the zombie figure. A part renamed there
// would no longer be moved by these clips.
std::shared_ptr<AnimatorController> ZombieController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.6f, true);
    // The looping clip ends on the values it starts with, -8 degrees for the arm and 0 for the
    // head, so the repeat at 1.6 seconds shows no jump.
    idle->Key("arm_front", P::Rotation, 0, -8)
        .Key("arm_front", P::Rotation, 0.8f, 8)
        .Key("arm_front", P::Rotation, 1.6f, -8)
        .Key("head", P::Rotation, 0, 0)
        .Key("head", P::Rotation, 0.8f, -5)
        .Key("head", P::Rotation, 1.6f, 0);
    auto attack = std::make_shared<AnimationClip>("Attack", 0.7f);
    // The back arm peaks at 0.3 seconds, just after the front one at 0.25, so the blow does not
    // look like a single stiff movement. Both are back at 0 when the clip ends.
    attack->Key("arm_front", P::Rotation, 0, 0)
        .Key("arm_front", P::Rotation, 0.25f, 70)
        .Key("arm_front", P::Rotation, 0.7f, 0)
        .Key("arm_back", P::Rotation, 0, 0)
        .Key("arm_back", P::Rotation, 0.3f, 55)
        .Key("arm_back", P::Rotation, 0.7f, 0);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Attack", attack);
    c->AddTransition("", "Attack").OnTrigger("Attack").CanRestart();
    c->AddTransition("Attack", "Idle").AtExit(1);
    return c;
}

// State names double as trigger names here: "First" pops the window open, while "Next" and "Prev"
// slide the cards. The clip paths start at the panel that holds the animator, so they depend on
// the names "Window" from MenuOverlay and "Cards" from LevelUpPanel.
std::shared_ptr<AnimatorController> LevelUpController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
    auto first = std::make_shared<AnimationClip>("First", 0.3f);
    ScaleKeys(*first, "Window", {{0, 0.5f}, {0.2f, 1.05f}, {0.3f, 1}});
    // The cards slide out and the next one comes in from the other side.
    auto slide = [](const char* name, float dir) {
        auto clip = std::make_shared<AnimationClip>(name, 0.65f);
        // With dir 1 the cards move from 0 to -760, then jump to +760 between 0.37 and 0.38
        // seconds and return to 0 by 0.65. With dir -1 the signs flip. The two keys lie only 0.01
        // seconds apart so that the crossing looks like a cut and not a sweep back over the
        // window.
        clip->Key("Window/Cards", P::PositionX, 0, 0)
            .Key("Window/Cards", P::PositionX, 0.37f, -760 * dir)
            .Key("Window/Cards", P::PositionX, 0.38f, 760 * dir)
            .Key("Window/Cards", P::PositionX, 0.65f, 0);
        return clip;
    };
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("First", first);
    c->AddState("Next", slide("Next", 1));
    c->AddState("Prev", slide("Prev", -1));
    for (const char* t : {"First", "Next", "Prev"}) {
        // Quick presses of the arrows are covered by CanRestart: the same slide can begin again
        // before it has finished. The exit transition below then returns to "Idle", whose clip has
        // no keys.
        c->AddTransition("", t).OnTrigger(t).CanRestart();
        c->AddTransition(t, "Idle").AtExit(1);
    }
    return c;
}

// ---- The screen's parts ----

struct Builder {
    // The builder holds references to the scene and the controller and exists just while
    // BuildMenuScene runs. A listener created in it must therefore not capture the builder itself,
    // but weak references, indices or other plain values. Labels are created with language index
    // 0, and those that have a translation are handed to the controller's fields.
    Scene& s;
    UiBuilder ui;
    MenuController& m;
    GameObject* canvas;

    void Background() { MenuBackground(ui, canvas); }

    // The number is a child of the star and the bar's fill a child of its frame, so each pair
    // moves together. The coin and gem amounts are anchored to the right corner and the level to
    // the left, which keeps both groups at the edges when the canvas changes width.
    void TopBar() {
        UiImage* star =
            ui.Image("Level", canvas, {0, 1}, {70, -62}, {100, 100}, "UI/Icons/07_star");
        m.levelT =
            ui.Text("LevelText", star->gameObject, {0.5f, 0.5f}, {0, -4}, {90, 60}, "0", 38, kInk);
        m.levelT->bold = true;
        UiImage* frame =
            ui.Image("XpBar", canvas, {0, 1}, {270, -62}, {280, 36}, "UI/Panels/04_bar_frame");
        frame->preserveAspect = false;
        GameObject* fillObj = ui.Fill("Fill", frame->gameObject, 5);
        auto* fill = fillObj->AddComponent<UiImage>(SpriteAt("UI/Panels", 5));
        // A Filled image can be drawn in part, which is what lets one sprite show progress through
        // a level. Stretching or resizing the object would distort its ends instead.
        fill->type = UiImage::Type::Filled;
        fill->raycastTarget = false;
        m.levelI = fill;

        ui.Image("CoinIcon", canvas, {1, 1}, {-470, -52}, {50, 50}, "Items/Pickups/00_coin");
        m.coinsText = ui.Text("Coins", canvas, {1, 1}, {-370, -52}, {140, 50}, "0", 32, kCream);
        m.coinsText->alignment = TextAlign::Left;
        m.coinsText->bold = true;
        ui.Image("GemIcon", canvas, {1, 1}, {-270, -52}, {50, 50}, "Items/Pickups/01_gem");
        m.gemsText = ui.Text("Gems", canvas, {1, 1}, {-175, -52}, {120, 50}, "0", 32, kCream);
        m.gemsText->alignment = TextAlign::Left;
        m.gemsText->bold = true;
    }

    // The character defending the totem from the decorative zombie.
    void Preview() {
        // From left to right stand the zombie at 95, the player at 300 and the totem at 445, all
        // measured from the middle of the bottom edge. The player is thus between the attacker and
        // the totem, and moving one figure means checking the other two.
        GameObject* stage = ui.Object("Stage", canvas, {0, 0}, {0, 0}, {10, 10});
        UiImage* stand = ui.Image("TotemStand", stage, {0.5f, 0}, {445, 125}, {150, 60}, "");
        stand->sprite = SpriteAt("Props/TotemStand", 0);
        m.totemI = ui.Image("Totem", stage, {0.5f, 0}, {445, 235}, {120, 170}, "");
        m.totemI->sprite = SpriteAt("Totem", 0);

        PlayerCanvas* pc = FigureBuilder::PlayerFigure(ui, "Player", stage, {0.5f, 0}, {300, 105},
                                                       1.45f, "Players/Joe");
        GameObject* fig = pc->gameObject;
        m.player = pc;
        // The gun is a child of the figure, so it follows it. Its size is given as 262 by 82 times
        // 0.6, about 157 by 49, so one factor changes both sides and keeps the proportions.
        m.playerCgun = ui.Image("Gun", fig, {0.5f, 0}, {-95, 150}, {262 * 0.6f, 82 * 0.6f}, "");
        m.playerCgun->sprite = SpriteAt("Guns/Rk7", 0);

        GameObject* zombie = ui.Object("Zombie", stage, {0.5f, 0}, {95, 105}, {10, 10});
        zombie->transform.localScale = Vec3{-1, 1, 1};  // faces the player
        // These names are what the clips in ZombieController address, which is why the animator is
        // added to this same object below.
        FigureBuilder::Figure(ui, zombie, "zombie",
                              {{"arm_back", {"Zombies/Zombies1-1", 3}},
                               {"leg_back", {"Zombies/Zombies1-1", 7}},
                               {"torso", {"Zombies/Zombies1-1", 0}},
                               {"leg_front", {"Zombies/Zombies1-1", 8}},
                               {"head", {"Zombies/ZombieHeads", 0}},
                               {"eyes", {"Zombies/ZombieEyes", 0}},
                               {"mouth", {"Zombies/ZombieMouths", 0}},
                               {"arm_front", {"Zombies/Zombies1-1", 4}}},
                              1.45f);
        m.enemyAnim = zombie->AddComponent<Animator>(ZombieController());
    }

    // The buttons of the customisation screens under the level display, each with its name
    // and its badge; the player's shows the character holding the AK-17.
    void ScreenButtons() {
        // All the buttons are created hidden and without a real position. PlaceScreenButtons later
        // shows those whose screen exists, so the controller's arrays are filled for the full
        // range of indices whether or not a button ever appears.
        for (int i = 0; i < MenuController::kScreens; ++i) {
            UiButton* b =
                ui.Button("Screen" + std::to_string(i), canvas, {0, 1}, {0, 0}, kScreenButton,
                          "UI/Panels/03_slot", Call(&m, &MenuController::OpenScreen, i));
            b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
            GameObject* o = b->gameObject;
            if (i == 0) {
                PlayerCanvas* pc = FigureBuilder::PlayerFigure(ui, "Player", o, {0.5f, 0}, {8, 38},
                                                               0.36f, "Players/Joe");
                m.player2 = pc;
                m.playerPanelGun = ui.Image("Gun", pc->gameObject, {0.5f, 0}, {-26, 42},
                                            {160 * 0.36f, 50 * 0.36f}, "");
                m.playerPanelGun->sprite = SpriteAt("Guns/Ak17", 0);
            } else {
                static constexpr std::array<std::pair<const char*, int>, 3> kPictures{
                    {{"Totem", 0}, {"Guns/Rk7", 0}, {"Icons/Defences", 2}}};
                // Button 0 shows the player's figure, so the pictures begin with button 1: index 1
                // takes entry 0, the totem. Raising the number of screens needs another entry
                // here, or the lookup runs past the array.
                const auto& [folder, index] = kPictures[static_cast<size_t>(i - 1)];
                ui.Image("Picture", o, {0.5f, 0.5f}, {0, 12}, {90, 70}, "")->sprite =
                    SpriteAt(folder, index);
            }
            UiText* label = ui.Text("Text", o, {0.5f, 0}, {0, 20}, {kScreenButton.x, 30},
                                    En(MenuTexts::buttons[static_cast<size_t>(i)][0]), 18, kCream);
            label->bold = true;
            m.buttonsText[static_cast<size_t>(i)] = label;
            UiImage* badge = ui.Image("Badge", o, {1, 1}, {-6, -6}, {40, 40}, "UI/Icons/06_badge");
            ui.Text("Count", badge->gameObject, {0.5f, 0.5f}, {0, 0}, {40, 40}, "0", 22)->bold =
                true;
            // The badge starts hidden with the count "0", so a button shows no alert until
            // something turns it on.
            badge->gameObject->SetActive(false);
            m.unlockAlerts[static_cast<size_t>(i)] = badge->gameObject;
            o->SetActive(false);
            m.screenButtons[static_cast<size_t>(i)] = o;
        }
    }

    // Only the screens this build has get their button, packed from the left.
    void PlaceScreenButtons() {
        // The first centre is at 78 and a button is 116 wide, which leaves a margin of 20 on the
        // left. Each placed button moves x on by 128, that is its width and a gap of 12.
        float x = 78;
        for (int i = 0; i < MenuController::kScreens; ++i) {
            GameObject* o = m.screenButtons[static_cast<size_t>(i)].get();
            // A screen with no opener is skipped before x advances, so it leaves no hole. With
            // screens 0 and 2 available, their buttons stand at 78 and 206. This must run after
            // the contributions, since an opener set later would find its button still hidden.
            if (!o || !m.openScreen[static_cast<size_t>(i)]) continue;
            o->GetComponent<UiRect>()->SetAnchoredPosition({x, -178});
            o->SetActive(true);
            x += kScreenButton.x + 12;
        }
    }

    // One function fills all three map panels; the mode selects which controller fields receive
    // the references and which load method the buttons call. Any value other than 0 or 1 is
    // treated as the hard mode.
    void MapPanel(GameObject* panel, int mode) {
        std::array<Weak<UiText>, 8>& titles = mode == 0   ? m.normalTitles
                                              : mode == 1 ? m.raceTitles
                                                          : m.hardTitles;
        std::vector<Weak<UiText>>& best = mode == 0   ? m.waveBestText
                                          : mode == 1 ? m.raceBestText
                                                      : m.hardBest;
        std::vector<Weak<GameObject>>& locks = mode == 0   ? m.mapLocks
                                               : mode == 1 ? m.raceLocks
                                                           : m.hardLocks;
        void (MenuController::*load)(int) = mode == 0   ? &MenuController::LoadGame
                                            : mode == 1 ? &MenuController::LoadRace
                                                        : &MenuController::LoadHard;
        for (int i = 0; i < 8; ++i) {
            // Maps fill two rows of four. Map index 5 is in column 1 and row 1, so its centre is
            // -285 + 190 = -95 and 88 - 180 = -92. Slots of 176 by 166 at these steps leave a gap
            // of 14 both ways.
            const Vec2 pos{-285.0f + static_cast<float>(i % 4) * 190,
                           88.0f - static_cast<float>(i / 4) * 180};
            UiButton* b = ui.Button("Map" + std::to_string(i + 1), panel, {0.5f, 0.5f}, pos,
                                    {176, 166}, "UI/Panels/03_slot", Call(&m, load, i));
            b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
            const std::string folder = "Maps/Map" + std::to_string(i + 1);
            UiImage* sky = ui.Image("Sky", b->gameObject, {0.5f, 1}, {0, -52}, {160, 90}, "");
            sky->sprite = SpriteAt(folder, 0);
            sky->preserveAspect = false;
            UiImage* near = ui.Image("Near", b->gameObject, {0.5f, 1}, {0, -72}, {160, 50}, "");
            near->sprite = SpriteAt(folder, 2);
            near->preserveAspect = false;
            UiText* title = ui.Text("Title", b->gameObject, {0.5f, 0}, {0, 50}, {170, 30},
                                    En(MenuTexts::mapTitles[static_cast<size_t>(i)][0]), 16, kInk);
            title->bold = true;
            titles[static_cast<size_t>(i)] = title;
            // A race's best is a time (the stopwatch, and room for "m:s:h"); a battle's is a
            // wave (the star).
            const bool time = mode == 1;
            ui.Image("Star", b->gameObject, {0.5f, 0}, {time ? -56.0f : -34.0f, 20}, {26, 26},
                     time ? "UI/Race/00_clock" : "UI/Icons/07_star");
            // Its number starts clear of the star's right tip.
            UiText* t = ui.Text("Best", b->gameObject, {0.5f, 0}, {time ? 17.0f : 30.0f, 20},
                                {time ? 110.0f : 90.0f, 28}, "0", 22, kInk);
            // With left alignment the number begins at the box's left edge, whatever its length.
            // For a time that edge is 17 - 55 = -38, clear of the picture ending at -43; for a
            // wave it is 30 - 45 = -15, clear of -21.
            t->alignment = TextAlign::Left;
            // The best results and the locks are appended, not written by index, so a reference's
            // position equals its map index only as long as this function runs once for a mode.
            best.push_back(t);
            GameObject* lock =
                ui.Image("Lock", b->gameObject, {0.5f, 0.5f}, {0, 0}, {70, 70}, "UI/Icons/05_lock")
                    ->gameObject;
            lock->SetActive(false);
            locks.push_back(lock);
        }
    }

    void Modes() {
        // What is registered decides what is offered: without the first race scene there is
        // neither a race button nor a race panel, and without leaderboards no online ones. The
        // controller's references for them then stay unset.
        const bool race = Scene::IsRegistered("Race0");
        const bool online = OnlineServices::HasLeaderboards();
        struct Mode {
            int index;
            const char* sprite;
            bool built;
        };
        const std::array<Mode, 4> modes{{{0, "UI/Buttons/00_green", true},
                                         {1, "UI/Buttons/01_blue", race},
                                         {2, "UI/Buttons/02_red", true},
                                         {3, "UI/Buttons/03_yellow", online}}};
        int shown = 0;
        // The count has to be complete before the first button is placed, because the row's
        // starting point depends on how many there will be.
        for (const Mode& md : modes) shown += md.built ? 1 : 0;
        // The row is centred over the map panels and, with all four, ends at the screen's
        // right edge.
        constexpr float kModeW = 186, kModeStep = 196;
        // With four modes the first centre is 250 - 3 * 98 = -44 and the last is 544, so the row's
        // right edge is at 637. With two, the centres are 152 and 348, again balanced around 250,
        // the centre of the map panels.
        float x = 250 - (static_cast<float>(shown) - 1) * kModeStep / 2;
        for (const Mode& md : modes) {
            if (!md.built) continue;
            UiButton* b =
                ui.Button("Mode" + std::to_string(md.index), canvas, {0.5f, 1}, {x, -150},
                          {kModeW, 80}, md.sprite, Call(&m, &MenuController::SetPanel, md.index),
                          En(MenuTexts::modes[static_cast<size_t>(md.index)][0]), 22);
            // Fields are indexed by the mode's own number and not by its place in the row, so a
            // missing mode does not shift the others.
            m.modesText[static_cast<size_t>(md.index)] = UiBuilder::Label(b);
            m.modeImages[static_cast<size_t>(md.index)] = b->gameObject->GetComponent<UiImage>();
            UiImage* chosen = ui.Image("Chosen", b->gameObject, {0.5f, 0}, {0, -18}, {40, 40},
                                       "UI/Icons/03_arrow_down", Color{1, 0.84f, 0.3f, 1});
            chosen->raycastTarget = false;
            m.modeChosen[static_cast<size_t>(md.index)] = chosen->gameObject;
            // Mode 0 has no lock, so lock references are stored one place lower: mode 1 uses entry
            // 0 and mode 3 uses entry 2.
            if (md.index > 0) {
                GameObject* lock = ui.Image("Lock", b->gameObject, {1, 1}, {-12, -12}, {48, 48},
                                            "UI/Icons/05_lock")
                                       ->gameObject;
                lock->SetActive(false);
                m.btnLocks[static_cast<size_t>(md.index - 1)] = lock;
            }
            x += kModeStep;
        }
        // Called once the buttons and their arrows are stored. The mode marked here must be the
        // one whose map panel is left active below, which is 0 in both places.
        m.MarkMode(0);
        const std::array<Weak<GameObject>*, 3> panels{&m.normalP, &m.raceP, &m.hardP};
        for (int mode = 0; mode < 3; ++mode) {
            if (mode == 1 && !race) continue;
            GameObject* p = ui.Object("Maps" + std::to_string(mode), canvas, {0.5f, 0.5f},
                                      {250, -55}, {780, 380});
            MapPanel(p, mode);
            p->SetActive(mode == 0);
            *panels[static_cast<size_t>(mode)] = p;
        }
        if (online) {
            // The leaderboard screens fill it with their buttons.
            GameObject* p = ui.Object("Online", canvas, {0.5f, 0.5f}, {250, -55}, {780, 380});
            p->SetActive(false);
            m.onlineP = p;
        }
    }

    void Chests() {
        // Without the chest scene the chests are still built, with their badges, but get no button
        // component and so cannot be pressed.
        const bool openable = Scene::IsRegistered("Chest");
        m.chestPos = {{-20, 70}, {120, 70}, {260, 70}};
        // Button 0 epic, 1 rare, 2 normal; each opens its own kind.
        const std::array<int, 3> kinds{2, 1, 0};
        for (size_t b = 0; b < 3; ++b) {
            const int kind = kinds[b];
            GameObject* o = ui.Object("Chest" + std::to_string(b), canvas, {0.5f, 0}, m.chestPos[b],
                                      {120, 100});
            // Closed-chest pictures are taken at kind times 2, so button 0, which has kind 2, uses
            // sprite 4. The controller's arrays below are indexed by button, while OpenChest gets
            // the kind; mixing the two would swap epic and normal.
            o->AddComponent<UiImage>(SpriteAt("Items/Chests", kind * 2))->preserveAspect = true;
            if (openable)
                o->AddComponent<UiButton>()->AddListener(
                    Call(&m, &MenuController::OpenChest, kind));
            UiImage* badge = ui.Image("Badge", o, {1, 1}, {-8, -8}, {44, 44}, "UI/Icons/06_badge");
            m.chestC[b] =
                ui.Text("Count", badge->gameObject, {0.5f, 0.5f}, {0, 0}, {44, 44}, "0", 24);
            m.chestC[b]->bold = true;
            o->SetActive(false);
            m.chests[b] = o;
        }
        // The chest hint stands on the ground strip under the map cards, right of the chests
        // (the menu puts it after the last one shown), its arrow pointing back at them.
        GameObject* hint = ui.Object("ChestHint", canvas, {0.5f, 0}, {90, 70}, {340, 70});
        // With the pivot on the left edge, the hint's position says where it begins, not where its
        // middle is. It can then be put beside a chest without taking half its width of 340 into
        // account.
        hint->GetComponent<UiRect>()->pivot = {0, 0.5f};
        ui.Image("Arrow", hint, {0, 0.5f}, {28, 0}, {52, 52}, "UI/Icons/04_alert_arrow")
            ->gameObject->transform.localRotation = 180;
        m.tutoEx[1] = ui.Text("Text", hint, {0, 0.5f}, {200, 0}, {270, 44},
                              En(MenuTexts::tutorialHints[1][0]), 26, kGold);
        m.tutoEx[1]->bold = true;
        m.tutoEx[1]->alignment = TextAlign::Left;
        // Under it, for a key or pad player: the highlight's way to the chests.
        UiText* chestKeys = ui.Text("Keys", hint, {0, 0.5f}, {200, -34}, {270, 26}, "", 20, kGold);
        chestKeys->alignment = TextAlign::Left;
        PromptText::On(chestKeys, [](Device d, int idiom) {
            using K = InputPrompts::MenuKey;
            return InputPrompts::Menu(K::Move, d, idiom) + ", " + InputPrompts::Menu(K::Press, d, idiom);
        });
        hint->SetActive(false);
        m.tutChes = hint;

        // The level-1 guide stands at the right end of the ground strip, clear of the totem's
        // pedestal and of the map cards.
        GameObject* lucas = FigureBuilder::PlayerFigure(ui, "Lucas", canvas, {0.5f, 0}, {575, 6},
                                                        0.56f, "Players/Lucas")
                                ->gameObject;
        lucas->SetActive(false);
        m.levelLucas = lucas;
    }

    void CornerButtons() {
        UiButton* share = ui.Button("Share", canvas, {1, 0}, {-70, 70}, {96, 96},
                                    "UI/Controls/17_share", [] { OnlineServices::FeedShare(); });
        // Both corner buttons start inactive and nothing in the builder turns them on. The stored
        // references are how they get shown.
        share->gameObject->SetActive(false);
        m.shareB = share->gameObject;
        // The cheat's button: a heap of coins.
        UiButton* hack =
            ui.Button("Hack", canvas, {1, 0}, {-180, 70}, {96, 96}, "UI/Controls/14_add",
                      Call(&m, &MenuController::PlusCoins, 1000));
        hack->gameObject->SetActive(false);
        m.hackBtn = hack->gameObject;
    }

    // Used twice, for the settings window and for the first tutorial, each with its own list of
    // check marks. The labels pointer may be null, in which case the button texts are not stored.
    void LanguageChoice(GameObject* parent, Vec2 at, std::vector<Weak<GameObject>>& checks,
                        Weak<UiText>* labels) {
        for (int lang = 0; lang < 2; ++lang) {
            // The two centres lie at -115 and +115 from the given point, and a width of 210 leaves
            // 20 between the buttons. The loop index is also the language number passed to
            // ChangeIdiom.
            UiButton* b = ui.Button(
                lang == 0 ? "English" : "Spanish", parent, {0.5f, 0.5f},
                at + Vec2{static_cast<float>(lang) * 230 - 115, 0}, {210, 70}, "UI/Buttons/01_blue",
                Call(&m, &MenuController::ChangeIdiom, lang), lang == 0 ? kEn : kEs, 26);
            // The settings window passes the address of entry 1 of its texts, so English lands in
            // entry 1 and Spanish in entry 2. The pointer needs room for two entries.
            if (labels) labels[lang] = UiBuilder::Label(b);
            GameObject* check =
                ui.Image("Check", b->gameObject, {1, 1}, {-6, -6}, {40, 40}, "UI/Icons/11_check")
                    ->gameObject;
            check->SetActive(false);
            // Marks are pushed in language order, so the position in the list is the language
            // number.
            checks.push_back(check);
        }
    }

    // The credits window's rows: one per configured link, under the title.
    static constexpr float kLinkRow = 64, kLinkStep = 76, kCreditsTop = 120, kCreditsBottom = 44;
    static int LinkCount() {
        int n = 0;
        for (const std::string& url : MenuController::Links()) n += url.empty() ? 0 : 1;
        return n;
    }
    // Tall enough for every link row, never less than the usual window.
    static float CreditsHeight() {
        // Five links need 64 + 4 * 76 = 368 for the rows and 120 + 368 + 44 = 532 in total. Four
        // need 456 and so get the usual 480. The test for zero keeps the formula from giving a
        // negative row height when no link is configured.
        const int n = LinkCount();
        const float rows = n > 0 ? kLinkRow + kLinkStep * static_cast<float>(n - 1) : 0;
        return std::max(480.0f, kCreditsTop + rows + kCreditsBottom);
    }

    void Links(GameObject* parent, float height) {
        const std::array<std::string, 5>& links = MenuController::Links();
        // The first row's centre, from the window's centre.
        float y = height / 2 - kCreditsTop - kLinkRow / 2;
        for (int x = 0; x < 5; ++x) {
            const std::string url = links[static_cast<size_t>(x)];
            // An empty link is skipped before y moves, so the rows close up. The index x still
            // names the link's own entry, because the listeners and the badge array below use it.
            if (url.empty()) continue;
            // The label is the address without whatever precedes the double slash, and without one
            // trailing slash. An address that has no double slash is shown from its first
            // character.
            std::string host =
                url.substr(url.find("//") == std::string::npos ? 0 : url.find("//") + 2);
            if (!host.empty() && host.back() == '/') host.pop_back();
            UiButton* b =
                ui.Button("Link" + std::to_string(x), parent, {0.5f, 0.5f}, {-40, y}, {380, 64},
                          "UI/Buttons/04_grey", Call(&m, &MenuController::OpenUrl, x), host, 22);
            // The badge pays its coins once and opens the link too.
            Weak<MenuController> w(&m);
            // Pressing the badge makes two calls in a row, which Call cannot express, so it has a
            // listener of its own with the same weak check. It captures the index by value because
            // x changes as the loop goes on.
            UiButton* badge = ui.Button(
                "Coins", b->gameObject, {1, 0.5f}, {70, 0}, {110, 56}, "UI/Buttons/03_yellow",
                [w, x] {
                    if (MenuController* c = w.get()) {
                        c->OpenUrl(x);
                        c->CheckCoins(x);
                    }
                },
                "+50", 24);
            ui.Image("Coin", badge->gameObject, {0, 0.5f}, {14, 0}, {30, 30},
                     "Items/Pickups/00_coin");
            m.plusCoinsUrl[static_cast<size_t>(x)] = badge->gameObject;
            y -= kLinkStep;
        }
    }

    void Settings() {
        // MenuOverlay gives back two objects: the full-screen panel, which is what gets shown or
        // hidden, and the window inside it, to which the contents are attached.
        GameObject* window = nullptr;
        GameObject* panel = Overlay(ui, canvas, "Settings", {660, 500}, &window);
        ui.Button("Open", canvas, {1, 1}, {-60, -56}, {84, 84}, "UI/Controls/15_settings",
                  Toggle(panel, true, &m));
        Defaults(panel, {ui.Button("Close", window, {1, 1}, {-24, -24}, {64, 64},
                                   "UI/Controls/12_close", Toggle(panel, false, &m))});
        m.settingsText[0] = ui.Text("Sound", window, {0.5f, 1}, {-60, -90}, {220, 50},
                                    En(MenuTexts::settings[0][0]), 32, kInk);
        m.settingsText[0]->bold = true;
        UiButton* sound =
            ui.Button("SoundToggle", window, {0.5f, 1}, {110, -90}, {80, 80},
                      "UI/Sound/01_sound_on", Call(&m, &MenuController::SetSound, false));
        m.soundI = sound->gameObject->GetComponent<UiImage>();
        // Sprite 0 is the picture for sound off and 1 the one for sound on, the order in which a
        // bool can index them.
        m.soundSprite = {SpriteAt("UI/Sound", 0), SpriteAt("UI/Sound", 1)};
        LanguageChoice(window, {0, 60}, m.idiomCheck, &m.settingsText[1]);

        // Credits and controls take the settings window's place and give it back on closing.
        GameObject* credits = nullptr;
        const float creditsHeight = CreditsHeight();
        GameObject* creditsPanel = Overlay(ui, canvas, "Credits", {640, creditsHeight}, &credits);
        ui.Text("Title", credits, {0.5f, 1}, {0, -60}, {560, 60}, "Grimstake", 40, kInk)->bold =
            true;
        Defaults(creditsPanel, {ui.Button("Close", credits, {1, 1}, {-24, -24}, {64, 64},
                                          "UI/Controls/12_close", Swap(creditsPanel, panel, &m))});
        Links(credits, creditsHeight);
        UiButton* cb = ui.Button("CreditsButton", window, {0.5f, 0}, {-130, 90}, {230, 76},
                                 "UI/Buttons/00_green", Swap(panel, creditsPanel, &m),
                                 En(MenuTexts::settings[3][0]), 28);
        m.settingsText[3] = UiBuilder::Label(cb);

        GameObject* controls = nullptr;
        GameObject* controlsPanel = Overlay(ui, canvas, "Controls", {900, 600}, &controls);
        Defaults(controlsPanel, {ui.Button("Close", controls, {1, 1}, {-24, -24}, {64, 64},
                                           "UI/Controls/12_close", Swap(controlsPanel, panel, &m))});
        m.controlsText[0] = ui.Text("Title", controls, {0.5f, 1}, {0, -60}, {600, 56},
                                    En(MenuTexts::controls[0][0]), 40, kInk);
        m.controlsText[0]->bold = true;
        // The device the panel names, under the title.
        UiText* device = ui.Text("Device", controls, {0.5f, 1}, {0, -108}, {600, 36}, "", 24, kInk);
        PromptText::On(
            device,
            [](Device d, int idiom) -> std::string {
                if (d == Device::Pad) return idiom == 1 ? "Mando" : "Gamepad";
                return idiom == 1 ? "Teclado" : "Keyboard";
            },
            true);
        // Every action's keys (or a pad's buttons, when a pad was used last) beside the
        // picture of its on-screen control, in two columns, from the player's bindings; the
        // joystick drawn as the battle shows it, its knob on its base.
        using Make = PromptText::Make;
        auto of = [](std::initializer_list<Action> actions) -> Make {
            // The actions are copied into a vector because an initializer_list does not own its
            // elements: the array behind it ends with the calling expression, while the returned
            // function runs long afterwards.
            const std::vector<Action> list(actions);
            return [list](Device d, int idiom) {
                std::string out;
                for (Action a : list) {
                    const std::string keys = InputPrompts::Of(a, d, idiom);
                    out += (out.empty() ? "" : "   ") + keys;
                }
                return out;
            };
        };
        struct KeyRow {
            const char* picture;
            Make keys;
        };
        // The keys are functions and not finished strings, so the text can be made again when the
        // device or language changes. The first row has no picture name because the joystick is
        // put together from two images in the loop below.
        const std::array<KeyRow, 8> rows{{
            {"", [](Device d, int idiom) { return InputPrompts::Of({Action::Left, Action::Right}, d, idiom); }},
            {"UI/Controls/02_jump", of({Action::Jump})},
            {"UI/Controls/03_fire", of({Action::Fire})},
            {"UI/Controls/04_melee", of({Action::Melee})},
            {"UI/Controls/05_reload", of({Action::Reload})},
            {"UI/Controls/07_ability", of({Action::Ability})},
            {"UI/Controls/08_pause", of({Action::Pause})},
            // The menus' own keys: the next button, the highlight's moves, press (and leave).
            {"UI/Icons/11_check", [](Device d, int idiom) {
                 using K = InputPrompts::MenuKey;
                 std::string out = InputPrompts::Menu(K::Next, d, idiom) + "  " +
                                   InputPrompts::Menu(K::Move, d, idiom) + "  " +
                                   InputPrompts::Menu(K::Press, d, idiom);
                 const std::string back = InputPrompts::Menu(K::Back, d, idiom);
                 // A device without a back key yields an empty string, and the separating spaces
                 // are then left out too.
                 return back.empty() ? out : out + "  " + back;
             }},
        }};
        for (size_t i = 0; i < rows.size(); ++i) {
            // Rows 0 to 3 form the left column and 4 to 7 the right one, at heights 130, 30, -70
            // and -170. Row 5, for instance, is at x 0 and y 30.
            const float x = i < 4 ? -410.0f : 0.0f;
            const float y = 130 - static_cast<float>(i % 4) * 100;
            GameObject* icon = ui.Object("Key" + std::to_string(i), controls, {0.5f, 0.5f}, {x + 50, y}, {84, 84});
            if (i == 0) {
                ui.Image("Base", icon, {0.5f, 0.5f}, {0, 0}, {84, 84}, "UI/Controls/00_joystick_base");
                ui.Image("Knob", icon, {0.5f, 0.5f}, {14, 0}, {38, 38}, "UI/Controls/01_joystick_knob");
            } else {
                ui.Image("Picture", icon, {0.5f, 0.5f}, {0, 0}, {84, 84}, rows[i].picture);
            }
            // The text box is 320 wide around x + 260, so it starts at x + 100, just 8 past the
            // icon's right edge at x + 92. It ends at x + 420, which is 10 into the next column
            // but before its icon.
            UiText* t = ui.Text("Keys" + std::to_string(i), controls, {0.5f, 0.5f}, {x + 260, y}, {320, 80}, "", 26, kInk);
            t->bold = true;
            t->alignment = TextAlign::Left;
            PromptText::On(t, rows[i].keys, true);
        }
        UiButton* kb = ui.Button("ControlsButton", window, {0.5f, 0}, {130, 90}, {230, 76},
                                 "UI/Buttons/00_green", Swap(panel, controlsPanel, &m),
                                 En(MenuTexts::settings[4][0]), 28);
        m.settingsText[4] = UiBuilder::Label(kb);

        // Everything else the player can set: the whole settings window, in this one's place.
        GameObject* all = SettingsScreen::Build(ui, canvas, panel, m);
        // A picture, as the controls' window is: the same in every language. In the sound's
        // row, where the arrow keys and a pad's directions find it.
        ui.Button("AllSettingsButton", window, {0.5f, 1}, {220, -90}, {80, 80},
                  "UI/Controls/15_settings", Swap(panel, all, &m));
    }

    void UnlockMessage() {
        // A canvas of its own, drawn over any window: screens show the message while open.
        GameObject* top = s.CreateObject("UnlockCanvas");
        auto* topCanvas = top->AddComponent<Canvas>();
        topCanvas->overModals = true;
        topCanvas->followsUiScale = true;
        topCanvas->sortingOrder = 100;
        GameObject* o = ui.Object("Unlock", top, {0.5f, 0.5f}, {0, 40}, {620, 120});
        UiImage* banner =
            ui.Image("Banner", o, {0.5f, 0.5f}, {0, 0}, {620, 120}, "UI/Panels/02_banner");
        banner->preserveAspect = false;
        m.unlockText =
            ui.Text("Text", banner->gameObject, {0.5f, 0.5f}, {0, 4}, {560, 80}, "", 34, kCream);
        m.unlockText->bold = true;
        banner->gameObject->SetActive(false);
        // The animator sits on the parent and the banner it switches on and off is a child. Its
        // own object thus stays active and can take the next trigger while the banner is hidden.
        m.unlockAnim = o->AddComponent<Animator>(UnlockController());
    }

    // One square of a level-up card: a picture and a caption.
    UiText* Tile(GameObject* card, int slot, const Sprite* icon, const std::string& caption) {
        // Five tiles fit in a row. Slot 7 is column 2 of row 1, so it stands at 0 and -145. There
        // is room for ten: slot 10 would be centred at -280, right on the lower edge of a window
        // 560 high.
        const Vec2 pos{-280.0f + static_cast<float>(slot % 5) * 140,
                       -10.0f - static_cast<float>(slot / 5) * 135};
        GameObject* t =
            ui.Object("Tile" + std::to_string(slot), card, {0.5f, 0.5f}, pos, {130, 125});
        UiImage* img = ui.Image("Icon", t, {0.5f, 1}, {0, -40}, {76, 76}, "");
        img->sprite = icon;
        UiText* text = ui.Text("Caption", t, {0.5f, 0}, {0, 22}, {134, 44}, caption, 18, kInk);
        text->bold = true;
        // The caption is returned so that callers can keep it for translation. Tiles whose text is
        // the same in both languages, such as chest counts, are built without storing it.
        return text;
    }

    // A card of the level-up panel; `kind` 0 the player's level, 1 a weapon's, 2 a defence's,
    // named by its heading.
    GameObject* Card(GameObject* cards, const std::string& name, const std::string& header, int kind) {
        GameObject* c = ui.Fill(name, cards);
        UiText* heading = ui.Text("Heading", c, {0.5f, 1}, {50, -54}, {560, 50}, MenuTexts::CardHeading(kind, 0), 40, kInk);
        heading->bold = true;
        // The kind is stored beside the heading because the text depends on it: rewriting the
        // heading in another language needs both.
        m.cardHeadings.push_back({heading, kind});
        UiImage* star = ui.Image("Star", c, {0.5f, 1}, {-250, -70}, {96, 96}, "UI/Icons/07_star");
        ui.Text("Level", star->gameObject, {0.5f, 0.5f}, {0, -4}, {90, 60}, header, 36, kInk)
            ->bold = true;
        // Cards lie on top of one another in the same area, so they begin hidden and are shown as
        // the panel needs them.
        c->SetActive(false);
        return c;
    }

    void PlayerCards(GameObject* cards) {
        // The lists are sized first because entries are written by id, in the order the levels
        // happen to grant them. Ids in the reward table must stay below these sizes, as the writes
        // are not checked. An id granted at no level leaves its entry unset.
        m.levelUpT.resize(4);
        m.levelToName.resize(8);
        m.abilityT.resize(7);
        m.tUpT.resize(3);
        // What each level brings (the grants of LevelUpRewards), as pictures.
        for (int level = 1; level <= LevelUpRewards::kPlayerLevels; ++level) {
            const LevelUpRewards::PlayerLevel& r = LevelUpRewards::PlayerLevelRow(level);
            GameObject* c =
                Card(cards, "Level" + std::to_string(level), MenuTexts::LevelLabel(level), 0);
            // One counter runs through all the kinds of reward, so the tiles follow one another
            // without gaps. A new reward kind has to use it as well, and a level's total must stay
            // within the ten places of a card.
            int slot = 0;
            // Counting down puts the epic chests before the rare and normal ones. A kind with no
            // chests takes no tile.
            for (int kind = 2; kind >= 0; --kind)
                if (r.chests[static_cast<size_t>(kind)] > 0) {
                    std::string count = "x";  // built in steps: GCC 12 warns falsely on "x" + s
                    count += std::to_string(r.chests[static_cast<size_t>(kind)]);
                    Tile(c, slot++, SpriteAt("Items/Chests", kind * 2), count);
                }
            for (int w : r.weapons)
                Tile(c, slot++, SpriteAt(SM::WeaponFolder(w), 0), Shooting::Info(w).name);
            for (int t : r.towers)
                m.levelToName[static_cast<size_t>(t)] =
                    Tile(c, slot++, SpriteAt("Icons/Defences", t), MenuTexts::TowerName(t, 0));
            for (int k : r.upgradeSlots)
                // A new slot, open: the "add" sign, not the padlock of a locked one.
                m.levelUpT[static_cast<size_t>(k)] = Tile(
                    c, slot++, SpriteAt("UI/Controls", 14), MenuTexts::UpgradeSlot(k, 0));
            for (int a : r.abilities)
                m.abilityT[static_cast<size_t>(a)] =
                    Tile(c, slot++, SpriteAt("Icons/Abilities", a),
                         En(MenuTexts::abilities[static_cast<size_t>(a)][0]));
            for (int k : r.totemMounts)
                m.tUpT[static_cast<size_t>(k)] =
                    Tile(c, slot++, SpriteAt("Totem", 0), MenuTexts::TotemUpgrade(k, 0));
            if (level == LevelUpRewards::kGoldLevel)
                Tile(c, slot++, SpriteAt("Players/Gold", 0),
                     SM::CharacterName(LevelUpRewards::kGoldCharacter));
            // Levels count from 1 but are stored from 0, so the card for level 1 is in entry 0.
            m.levelP[static_cast<size_t>(level - 1)] = c;
        }
    }

    void ItemCards(GameObject* cards) {
        m.upWeaponT.resize(3);
        m.lupWeaponT.resize(5);
        m.upTowerT.resize(3);
        m.lupTowerT.resize(5);
        m.levelUpNameTower.resize(6);
        for (int n = 1; n <= LevelUpRewards::kWeaponLevels; ++n) {
            GameObject* c = Card(cards, "Weapon" + std::to_string(n), MenuTexts::LevelLabel(n), 1);
            // The second row holds five tiles, slots 5 to 9. On levels 2 to 4, where an upgrade
            // slot and the in-game level take two, that leaves room for three camouflages; on the
            // other levels there is room for four.
            int slot = 5;  // the second row: the first is the weapon's own picture
            for (int cam : LevelUpRewards::WeaponLevelRow(n).cammos)
                Tile(c, slot++, SpriteAt("Guns/Cammos", cam), "");
            // Levels 2, 3 and 4 open upgrade slots 0, 1 and 2, hence the subtraction of 2 both in
            // the stored entry and in the caption.
            if (n >= 2 && n <= 4)
                m.upWeaponT[static_cast<size_t>(n - 2)] =
                    Tile(c, slot++, SpriteAt("Icons/WeaponAttachments", 0),
                         MenuTexts::UpgradeSlot(n - 2, 0));
            m.lupWeaponT[static_cast<size_t>(n - 1)] =
                Tile(c, slot++, SpriteAt("UI/Icons", 2), MenuTexts::InGameLevel(n - 1, 0));
            m.levelPG[static_cast<size_t>(n - 1)] = c;
        }
        for (int n = 1; n <= 5; ++n) {
            GameObject* c = Card(cards, "Tower" + std::to_string(n), MenuTexts::LevelLabel(n), 2);
            int slot = 5;
            // Defences open a mount on each of the first three levels, one level sooner than
            // weapons, so here the subtraction is 1. Such a card uses four tiles and the later
            // ones a single tile.
            if (n <= 3) {
                m.upTowerT[static_cast<size_t>(n - 1)] =
                    Tile(c, slot++, SpriteAt("Icons/TowerAttachments", 0),
                         MenuTexts::UpgradeSlot(n - 1, 0));
                // Two of the attachments that the new mount can hold.
                for (int a = 0; a < 2; ++a) {
                    // Each mount covers a pair of attachments: level 2 gives k = 2 and 3. The
                    // names are read at k but the pictures at k + 2, so level 2 shows sprites 4
                    // and 5. Both offsets have to change together if the sprite folder changes.
                    const int k = (n - 1) * 2 + a;
                    m.levelUpNameTower[static_cast<size_t>(k)] =
                        Tile(c, slot++, SpriteAt("Icons/TowerAttachments", k + 2),
                             En(MenuTexts::towerAttachments[static_cast<size_t>(k)][0]));
                }
            }
            m.lupTowerT[static_cast<size_t>(n - 1)] =
                Tile(c, slot++, SpriteAt("UI/Icons", 2), MenuTexts::InGameLevel(n - 1, 0));
            m.levelPT[static_cast<size_t>(n - 1)] = c;
        }
    }

    void LevelUpPanel() {
        GameObject* window = nullptr;
        GameObject* panel = Overlay(ui, canvas, "LevelUp", {820, 560}, &window);
        m.levelUpPanel = panel;
        m.levelUpAnim = panel->AddComponent<Animator>(LevelUpController());
        // Player, weapon and defence cards share this one parent, and it is this object the slide
        // clips move. Anything that should stay still during a slide, like the arrow buttons,
        // belongs to the window instead.
        GameObject* cards = ui.Fill("Cards", window);
        PlayerCards(cards);
        ItemCards(cards);
        // One picture serves the weapon and defence cards alike, and being under "Cards" it slides
        // with them. It covers heights 30 to 210, which is why those cards leave their first row
        // of tiles empty.
        GameObject* icon = ui.Object("ImageLevel", cards, {0.5f, 0.5f}, {60, 120}, {320, 180});
        m.levelUpIBack = icon->AddComponent<UiImage>(SpriteAt("UI/Panels", 3));
        m.levelUpIBack->raycastTarget = false;
        m.levelUpIBack->preserveAspect = false;
        m.levelUpI = ui.Image("Icon", icon, {0.5f, 0.5f}, {0, 0}, {260, 150}, "");
        icon->SetActive(false);
        m.imageLevel = icon;
        // The pictures are looked up once and kept by weapon and defence number, ready to be put
        // in the shared icon.
        for (int w = 0; w < 10; ++w)
            m.weaponS[static_cast<size_t>(w)] = SpriteAt(SM::WeaponFolder(w), 0);
        for (int t = 0; t < 8; ++t)
            m.towerS[static_cast<size_t>(t)] = SpriteAt("Icons/Defences", t);

        m.rightB = ui.Button("Next", window, {1, 0}, {-70, 60}, {80, 80}, "UI/Icons/01_arrow_right",
                             Call(&m, &MenuController::SetLevelUpPanel))
                       ->gameObject;
        m.leftB = ui.Button("Prev", window, {0, 0}, {70, 60}, {80, 80}, "UI/Icons/00_arrow_left",
                            Call(&m, &MenuController::SetPreviousLevel))
                      ->gameObject;
        m.leftB->SetActive(false);
        m.xb = ui.Button("Close", window, {1, 1}, {-24, -24}, {64, 64}, "UI/Controls/12_close",
                         Call(&m, &MenuController::CloseLevelUpPanel))
                   ->gameObject;
        m.xb->SetActive(false);
        // Next starts visible and Close hidden, so both are listed for Enter. The previous arrow
        // is left out, since confirming should lead forward.
        Defaults(panel, {m.rightB->GetComponent<UiButton>(), m.xb->GetComponent<UiButton>()});
    }

    // A tutorial panel showing texts first..last one page at a time.
    GameObject* Pages(const std::string& name, int first, int last, GameObject* extraOnLast) {
        GameObject* window = nullptr;
        GameObject* panel = Overlay(ui, canvas, name, {760, 380}, &window);
        auto* pages = panel->AddComponent<TutorialPages>();
        // Both ends are included, and the index is that of the text table as well as of the
        // controller's tutoText, so a page keeps its number however the texts are divided between
        // panels.
        for (int i = first; i <= last; ++i) {
            GameObject* page = ui.Fill("Page" + std::to_string(i), window, 40);
            UiText* t = ui.Text("Text", page, {0.5f, 0.5f}, {0, 30}, {640, 200},
                                En(MenuTexts::tutorial[static_cast<size_t>(i)][0]), 32, kInk);
            t->bold = true;
            m.tutoText[static_cast<size_t>(i)] = t;
            // Moves an object that already exists onto the last page, so it is seen with that page
            // alone. Passing false keeps its local placement, which is then measured from the
            // page's bottom edge and not the canvas's.
            if (i == last && extraOnLast) extraOnLast->SetParent(page, false);
            pages->pages.push_back(page);
        }
        // For a key or pad player, beside the next button: the key that presses it.
        UiText* keys = ui.Text("Keys", window, {1, 0}, {-300, 60}, {300, 30}, "", 22, kInk);
        keys->alignment = TextAlign::Right;
        PromptText::On(keys, [](Device d, int idiom) {
            return InputPrompts::Hint(InputPrompts::Menu(InputPrompts::MenuKey::Press, d, idiom),
                                      idiom == 1 ? "siguiente" : "next");
        });
        // The listener holds weak references to the pages and to the controller. The page still
        // turns if the controller has gone, but without the click.
        Weak<TutorialPages> w(pages);
        Weak<MenuController> mw(&m);
        Defaults(panel, {ui.Button("Next", window, {1, 0}, {-70, 60}, {80, 80},
                                   "UI/Icons/01_arrow_right", [w, mw] {
                                       if (MenuController* c = mw.get()) c->MenuClick();
                                       if (TutorialPages* p = w.get()) p->Next();
                                   })});
        return panel;
    }

    void Tutorials() {
        // First start: greeting, language choice, and off to the tutorial battle.
        GameObject* window = nullptr;
        GameObject* first = Overlay(ui, canvas, "Tutorial", {780, 460}, &window);
        m.tutoText[0] = ui.Text("Title", window, {0.5f, 1}, {0, -70}, {700, 60},
                                En(MenuTexts::tutorial[0][0]), 40, kInk);
        m.tutoText[0]->bold = true;
        m.tutoText[1] = ui.Text("Text", window, {0.5f, 1}, {0, -150}, {680, 90},
                                En(MenuTexts::tutorial[1][0]), 28, kInk);
        LanguageChoice(window, {0, -20}, m.idiomCheck2, nullptr);
        // The player leaves this window by going into battle on map 0; unlike the other windows it
        // gets no close button, and so Enter goes to this one.
        UiButton* go =
            ui.Button("Go", window, {0.5f, 0}, {0, 70}, {280, 84}, "UI/Buttons/00_green",
                      Call(&m, &MenuController::LoadGame, 0), En(MenuTexts::tutorial[17][0]), 32);
        m.tutoText[17] = UiBuilder::Label(go);
        Defaults(first, {go});
        m.tutoP = first;

        // It is created on the canvas and handed to Pages below, so it has to exist before that
        // call. The key text attached to it moves along as its child.
        UiText* hint = ui.Text("Hint", canvas, {0.5f, 0}, {0, 40}, {640, 60},
                               En(MenuTexts::tutorialHints[0][0]), 24, kGold);
        hint->bold = true;
        m.tutoEx[0] = hint;
        // Under it, for a key or pad player: the panel's button is the one the key presses.
        PromptText::On(ui.Text("Keys", hint->gameObject, {0.5f, 0}, {0, -12}, {640, 30}, "", 22, kGold),
                       [](Device d, int idiom) {
                           return InputPrompts::Hint(InputPrompts::Menu(InputPrompts::MenuKey::Press, d, idiom),
                                                     idiom == 1 ? "cerrar" : "close");
                       });
        // Texts 2 to 9 make eight pages and 10 to 16 seven more. Entries 0, 1 and 17 belong to the
        // first window above, so the three together cover 0 to 17, and a text inserted in the
        // table shifts these ranges.
        m.tutPanel = Pages("Tutorial1", 2, 9, hint->gameObject);
        m.tutPanel2 = Pages("Tutorial2", 10, 16, nullptr);
    }
};
}  // namespace

// Builds the shell shared by the modal windows: a full-screen panel that dims the menu, with a
// centred window inside. It returns the panel for showing and hiding and writes the window through
// windowOut, which must not be null. The caller adds its own contents and close button.
GameObject* MenuOverlay(UiBuilder& ui, GameObject* parent, const std::string& name, Vec2 window,
                        GameObject** windowOut) {
    GameObject* o = ui.Fill(name, parent);
    // The window grows with the player's UI scale as far as the screen has room.
    o->AddComponent<UiFit>()->size = window;
    auto* panel = o->AddComponent<UiPanel>();
    panel->modal = true;
    o->AddComponent<UiImage>(nullptr, kDim);
    GameObject* w =
        ui.Image("Window", o, {0.5f, 0.5f}, {0, 0}, window, "UI/Panels/00_panel")->gameObject;
    w->GetComponent<UiImage>()->preserveAspect = false;
    // The window takes pointer hits itself, so a press on an empty part of it stops there.
    w->GetComponent<UiImage>()->raycastTarget = true;
    // The overlay starts closed. Contents are added by callers after this point, to a window that
    // is already hidden.
    panel->Hide();
    *windowOut = w;
    return o;
}

GameObject* MenuBackground(UiBuilder& ui, GameObject* canvas) {
    GameObject* bg = ui.Fill("Background", canvas);
    auto* sky = bg->AddComponent<UiImage>(Resources::LoadSprite("Maps/Map1/00_sky"));
    sky->raycastTarget = false;
    // The hills reach past both sides of the screen (80 pixels each on the usual canvas),
    // also when a small UI scale makes the canvas wider.
    constexpr float kOverhang = 2400 * 0.6f - kCanvasWidth;
    // The width here is extra width and not the full one. Once the anchors are stretched below,
    // the parent's width is added to it: on a canvas of 1280 the value is 1440 - 1280 = 160, which
    // makes hills 1440 wide.
    UiImage* far = ui.Image("Far", bg, {0.5f, 0}, {0, 330}, {kOverhang, 600 * 0.6f}, "");
    UiImage* near = ui.Image("Near", bg, {0.5f, 0}, {0, 150}, {kOverhang, 480 * 0.6f}, "");
    for (auto [hills, index] : {std::pair{far, 1}, std::pair{near, 2}}) {
        hills->sprite = SpriteAt("Maps/Map1", index);
        hills->preserveAspect = false;
        // Anchoring to both bottom corners makes the hills follow the canvas width. Without this
        // step they would stay at the small width given above.
        hills->gameObject->GetComponent<UiRect>()->SetAnchors({0, 0}, {1, 0});
    }
    return bg;
}

void FollowUiScale(Canvas& c) {
    c.followsUiScale = true;
    // The usual canvas size is given as the area that must still fit when the player's scale
    // enlarges the interface.
    c.fitSize = {kCanvasWidth, kCanvasHeight};
}

void AddMenuContribution(MenuContribution fn) {
    // Contributions run in the order they were added, and the list is not emptied after a build.
    // Each time the menu is built they all run again, so registering the same function twice would
    // add its screens twice.
    Contributions().push_back(std::move(fn));
}

// Creates the shared services first, then the controller with its sounds, then the canvas with its
// contents. The controller must exist before the builder, which writes into its fields from the
// first bar on.
void BuildMenuScene(Scene& s) {
    // The progress holder and the sprite catalogue come with every scene.
    DataController::AddToScene(s);
    SM::AddToScene(s);
    // The rewarded-video glue lives from the first scene on, so the menu can offer videos
    // before the first battle.
    ADManager::AddToScene(s);
    // The social share lives with the menu; it offers the share only with a configured network.
    FacebookManager::AddToScene(s);
    // The leaderboard glue lives from its first scene on; the Online button needs it.
    PlayServices::AddToScene(s);
    s.CreateObject("Main Camera")->AddComponent<Camera>()->backgroundColor = {0.1f, 0.12f, 0.16f,
                                                                              1};

    GameObject* root = s.CreateObject("MenuController");
    auto* menu = root->AddComponent<MenuController>();
    menu->aud = root->AddComponent<AudioSource>();
    // Music has an object and source of its own, so it can loop and change volume without
    // affecting the effects played through the controller's source.
    GameObject* musicObj = s.CreateObject("Music", root);
    auto* music = musicObj->AddComponent<AudioSource>();
    music->clip = Resources::LoadClip("Sounds/menuMusic");
    music->loop = true;
    music->playOnAwake = true;
    music->volume = 0;  // the sound setting decides when the menu starts
    menu->audfond = music;
    menu->click = Resources::LoadClip("Sounds/click");
    menu->chaChing = Resources::LoadClip("Sounds/chaChing");
    menu->error = Resources::LoadClip("Sounds/error");
    menu->levelUpClip = Resources::LoadClip("Sounds/levelUpClip");

    GameObject* canvas = s.CreateObject("Canvas");
    // Nothing on the menu is steered by the arrows: they move the keyboard's highlight.
    auto* c = canvas->AddComponent<Canvas>();
    c->keys = true;
    FollowUiScale(*c);
    Builder b{s, UiBuilder(s), *menu, canvas};
    b.Background();
    b.TopBar();
    b.Preview();
    b.Modes();
    b.Chests();
    b.CornerButtons();
    b.ScreenButtons();
    // At this point the bars, map panels, chests and screen buttons are stored in the controller,
    // so contributions can attach to them. The settings, tutorial and level-up references are
    // still unset and must not be used from a contribution. Inside the loop, c is the callback and
    // hides the canvas of the same name.
    for (auto& c : Contributions()) c(s, *menu, *canvas);
    b.PlaceScreenButtons();
    b.Settings();
    b.Tutorials();
    b.LevelUpPanel();
    b.UnlockMessage();
}

void RegisterMenuScenes() {
    // Registering only stores the builder function under the name; the scene is built when it is
    // loaded. Contributions can therefore be added before or after this call, as long as it is
    // before the menu loads.
    Scene::Register("Menu", BuildMenuScene);
    // The rewarded-video glue pays the gift timer's video and holds the music through the menu.
    VideoMenu::Register([]() -> VideoMenu* { return MenuController::instance.get(); });
}

}  // namespace grim
