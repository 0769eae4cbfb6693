/*
 * Builds the weapon screen's objects in code and connects them to a WeaponCustom component, which
 * does the work afterwards. Register hands Build to the menu; Build creates the component and the
 * main window, then Builder adds the weapon list, the detail column, the statistics and two
 * overlay panels, storing each widget the component needs in its handles. Clicks go back to
 * WeaponCustom's methods with the tile's number bound in. Most texts and weapon pictures start
 * empty, because WeaponCustom writes them when the screen opens. Child names such as Gun, Price,
 * Lock and Level are looked up by string there, so they must match.
 */
#include "menu/weapon_screen.hpp"

#include <memory>
#include <string>

#include "menu/custom_screen.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "platform/ui/ui_builder.hpp"
#include "menu/weapon_custom.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {

namespace {
using CS = CustomScreen;
using WC = WeaponCustom;

constexpr Vec2 kWeaponTile{150, 96};
constexpr float kMount = 100;

// The big picture pops when the weapon or its attachments change.
std::shared_ptr<AnimatorController> ChangeController() {
    using P = AnimationClip::Property;
    // Has no keys: it is a rest state that leaves the picture as the Change clip ended.
    auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
    auto change = std::make_shared<AnimationClip>("Change", 0.25f);
    // Both axes get the same keys, so the picture grows evenly from 0.85 to 1.06 and settles at 1.
    // The last key has to be 1, or the picture would keep a wrong size in Idle.
    for (P axis : {P::ScaleX, P::ScaleY})
        change->Key("Picture", axis, 0, 0.85f).Key("Picture", axis, 0.15f, 1.06f).Key("Picture", axis, 0.25f, 1);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Change", change);
    // The trigger has the name that ChangeW and AddAtachment set. CanRestart lets a second pick
    // within the quarter second start the pop again.
    c->AddTransition("", "Change").OnTrigger("Change").CanRestart();
    c->AddTransition("Change", "Idle").AtExit(1);
    return c;
}


// Exists only while Build runs. It gathers the builder and the target component so that the
// methods need just a parent object.
struct Builder {
    UiBuilder ui;
    MenuController& m;
    WC& wc;

    // Lays out the weapon tiles; a tile's number is the weapon's index in the record and in the
    // price tables.
    void Weapons(GameObject* window) {
        UiImage* frame = ui.Image("Weapons", window, {0, 0.5f}, {190, -20}, {340, 560},
                                  "UI/Panels/01_panel_dark");
        frame->preserveAspect = false;
        for (int w = 0; w < WC::kWeapons; ++w) {
            // Two columns, even numbers on the left, and a row for every pair: weapon 3 is at x
            // 80, y 216 - 108 = 108, and weapon 9 at y -216.
            const Vec2 pos{w % 2 == 0 ? -80.0f : 80.0f, 216.0f - static_cast<float>(w / 2) * 108};
            UiButton* b = CS::Tile(ui, frame->gameObject, "Weapon" + std::to_string(w), pos, kWeaponTile,
                                   nullptr, CS::kTileOff, CS::Call(&wc, &WC::ChangeW, w));
            GameObject* o = b->gameObject;
            ui.Image("Gun", o, {0.5f, 0.5f}, {0, 10}, {128, 62}, "");
            // Weapon 0 costs nothing and gets no price, which is why ShowWeaponButtons starts at
            // 1.
            if (w > 0)
                ui.Text("Price", o, {0.5f, 0.5f}, {0, -32}, {140, 28},
                        "$" + std::to_string(WC::weaponCost[static_cast<size_t>(w)]), 20, CS::kCream)
                    ->bold = true;
            CS::Lock(ui, o, kWeaponTile);
            CS::Badge(ui, o, 32);
            wc.weaponButtons[static_cast<size_t>(w)] = b;
        }
    }

    void Detail(GameObject* window) {
        // Centre line of the column, left of the window's middle because the statistics frame is
        // wider than the weapon list.
        constexpr float cx = -40;
        UiImage* star = ui.Image("Level", window, {0.5f, 0.5f}, {cx - 160, 255}, {76, 76}, "UI/Icons/07_star");
        wc.levelT = ui.Text("Text", star->gameObject, {0.5f, 0.5f}, {0, -3}, {70, 50}, "1", 30, CS::kInk);
        wc.levelT->bold = true;
        wc.nameT = ui.Text("Name", window, {0.5f, 0.5f}, {cx + 30, 255}, {300, 56}, "", 38, CS::kInk);
        wc.nameT->bold = true;
        UiImage* stage = ui.Image("Stage", window, {0.5f, 0.5f}, {cx, 125}, {420, 180},
                                  "UI/Panels/01_panel_dark");
        stage->preserveAspect = false;
        wc.bigPicture = ui.Image("Picture", stage->gameObject, {0.5f, 0.5f}, {0, 0}, {300, 120}, "");
        // The animator sits on the stage while its clips address the child named Picture, so
        // renaming that child would stop the pop.
        wc.anim = stage->gameObject->AddComponent<Animator>(ChangeController());
        wc.levelBar = CS::Bar(ui, window, {0.5f, 0.5f}, {cx, 12}, {320, 30});

        // The camouflage button and the three mounts.
        wc.cammoT = ui.Text("CammoTitle", window, {0.5f, 0.5f}, {cx - 150, -55}, {150, 40}, "", 24, CS::kInk);
        wc.cammoT->bold = true;
        UiButton* cammo = ui.Button("Cammo", window, {0.5f, 0.5f}, {cx - 150, -130}, {kMount, kMount},
                                    "UI/Panels/03_slot", CS::Call(&wc, &WC::OpenCammoPanel));
        cammo->gameObject->GetComponent<UiImage>()->preserveAspect = false;
        wc.cammoSwatch = ui.Image("Swatch", cammo->gameObject, {0.5f, 0.5f}, {0, 0}, {78, 78}, "");
        // Shown by ChangeW while the weapon's stored level is 0, the same condition on which
        // OpenCammoPanel refuses.
        wc.cammoLock = CS::Lock(ui, cammo->gameObject, {kMount, kMount});
        wc.cammoBadge = CS::Badge(ui, cammo->gameObject, 34);
        wc.upgradesT = ui.Text("UpgradesTitle", window, {0.5f, 0.5f}, {cx + 75, -55}, {300, 40},
                               WC::kUpgradesEn, 24, CS::kInk);
        wc.upgradesT->bold = true;
        for (int i = 0; i < WC::kMounts; ++i) {
            const auto s = static_cast<size_t>(i);
            // The mounts stand 110 apart at x -75, 35 and 145, leaving 10 between slots 100 wide.
            // The bound number is the one SelectAddAtachment checks against the weapon's level.
            UiButton* b = ui.Button("Mount" + std::to_string(i), window, {0.5f, 0.5f},
                                    {cx - 35 + static_cast<float>(i) * 110, -130}, {kMount, kMount},
                                    "UI/Panels/03_slot", CS::Call(&wc, &WC::SelectAddAtachment, i));
            b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
            wc.mountIcons[s] = ui.Image("Icon", b->gameObject, {0.5f, 0.5f}, {0, 0}, {84, 84}, "");
            wc.mountLocks[s] = CS::Lock(ui, b->gameObject, {kMount, kMount});
            // A mount has a single alert flag, so its badge is a plain mark, whereas the
            // camouflage button's badge gets a count.
            wc.mountBadges[s] = CS::Badge(ui, b->gameObject, 30, "!");
        }
    }

    void Stats(GameObject* window) {
        UiImage* frame = ui.Image("Stats", window, {1, 0.5f}, {-215, -20}, {400, 560},
                                  "UI/Panels/01_panel_dark");
        frame->preserveAspect = false;
        for (int i = 0; i < WC::kStats; ++i) {
            const auto s = static_cast<size_t>(i);
            // Rows go down by 64 from 225 to -223 for the eighth, which keeps them inside the
            // frame, 280 to either side of its centre.
            const float y = 225 - static_cast<float>(i) * 64;
            UiText* label = ui.Text("Label" + std::to_string(i), frame->gameObject, {0.5f, 0.5f},
                                    {-100, y}, {160, 40}, "", 20, CS::kCream);
            label->alignment = TextAlign::Left;
            label->bold = true;
            wc.statLabels[s] = label;
            wc.plusBars[s] = CS::Bar(ui, frame->gameObject, {0.5f, 0.5f}, {50, y}, {130, 24});
            // The base fill is added to the parent of the plus fill, so both share one bar and the
            // stretch where plus goes beyond base can be seen as the gain.
            GameObject* bar = wc.plusBars[s]->gameObject->parent();
            GameObject* base = ui.Fill("Base", bar, 4);
            auto* fill = base->AddComponent<UiImage>(UiBuilder::LoadSprite(CS::kBlueBar));
            // UpdatePanel sets fillAmount, which needs the Filled type to cut the image.
            fill->type = UiImage::Type::Filled;
            fill->raycastTarget = false;
            wc.baseBars[s] = fill;
            UiText* value = ui.Text("Value" + std::to_string(i), frame->gameObject, {0.5f, 0.5f},
                                    {150, y}, {70, 40}, "", 22);
            value->bold = true;
            wc.statTexts[s] = value;
        }
    }

    void AttachmentPanel(GameObject* root) {
        GameObject* window = nullptr;
        // MenuOverlay returns the whole overlay, which is what gets shown and hidden, and gives
        // the inner window through the last argument for the contents.
        GameObject* panel = MenuOverlay(ui, root, "Attachments", {900, 560}, &window);
        wc.attachmentPanel = panel;
        CS::CloseButton(ui, window, CS::Call(&wc, &WC::CloseAttachmentPanel));
        wc.attachmentsTitleT = ui.Text("Title", window, {0.5f, 1}, {0, -50}, {400, 50}, WC::kUpgradesEn, 34, CS::kInk);
        wc.attachmentsTitleT->bold = true;
        UiButton* remove = ui.Button("Remove", window, {0, 1}, {130, -50}, {200, 72}, "UI/Buttons/02_red",
                                     CS::Call(&wc, &WC::RemoveAttachment), WC::kRemoveEn, 22);
        wc.quitarT = UiBuilder::Label(remove);
        for (int k = 0; k < WC::kAttachments; ++k) {
            // Four to a row: attachment 5 is in column 1 of the second row, at x -100, y 60 - 215
            // = -155.
            const Vec2 pos{-300.0f + static_cast<float>(k % 4) * 200, 60.0f - static_cast<float>(k / 4) * 215};
            // Starts with the tint MarkFitted uses for an attachment that is not fitted.
            UiButton* b = CS::Tile(ui, window, "Attachment" + std::to_string(k), pos, {180, 200},
                                   "UI/Panels/03_slot", CS::kInvisible, CS::Call(&wc, &WC::AddAtachment, k));
            GameObject* o = b->gameObject;
            UiImage* icon = ui.Image("Icon", o, {0.5f, 0.5f}, {0, 30}, {100, 100}, "");
            icon->sprite = UiBuilder::SpriteAt("Icons/WeaponAttachments", k);
            // Kept so that Fit can put the same picture on the mount.
            wc.attachmentIcons[static_cast<size_t>(k)] = icon->sprite;
            // Left empty because the name depends on the weapon: attachments 4 and 6 are called
            // differently on some. UpdatePanel fills it in.
            UiText* name = ui.Text("Name", o, {0.5f, 0.5f}, {0, -42}, {176, 36}, "", 20, CS::kInk);
            name->bold = true;
            CS::Price(ui, o, {0, -78}, false, std::to_string(WC::kAttachmentCost), 22)->color = CS::kInk;
            CS::Lock(ui, o, {104, 104}, {0, 30});  // over the icon: the name and price stay readable
            wc.attachmentButtons[static_cast<size_t>(k)] = b;
        }
    }

    void CammoPanel(GameObject* root) {
        GameObject* window = nullptr;
        GameObject* panel = MenuOverlay(ui, root, "Cammos", {960, 600}, &window);
        wc.cammoPanel = panel;
        CS::CloseButton(ui, window, CS::Call(&wc, &WC::CloseCammoPanel));
        wc.cammosTitleT = ui.Text("Title", window, {0.5f, 1}, {0, -50}, {400, 50}, "", 34, CS::kInk);
        wc.cammosTitleT->bold = true;
        for (int c = 0; c < WC::kCammos; ++c) {
            const auto i = static_cast<size_t>(c);
            // Eight to a row: camouflage 17 is in column 1 of the third row, at x -275, y 140 -
            // 300 = -160.
            const Vec2 pos{-385.0f + static_cast<float>(c % 8) * 110, 140.0f - static_cast<float>(c / 8) * 150};
            UiButton* b = CS::Tile(ui, window, "Cammo" + std::to_string(c), pos, {104, 104}, "UI/Panels/03_slot",
                                   CS::kTileOff, CS::Call(&wc, &WC::ChangeCammo, c));
            GameObject* o = b->gameObject;
            ui.Image("Swatch", o, {0.5f, 0.5f}, {0, 0}, {84, 84}, "")->sprite = UiBuilder::SpriteAt("Guns/Cammos", c);
            const int price = WC::cammosCost[i];
            // Each tile gets a level, a price or, for camouflage 0 that comes with the weapon,
            // neither. ShowCammoLocks tests the same constant, so the two have to change together.
            if (price == WC::kNotForSale) {
                // The same index as in ChangeCammo, so the tile and the refusal message name the
                // same level: camouflage 13 uses entry 3, level 4.
                const int level = WC::cammosUnlock[static_cast<size_t>(c >= WC::kFirstGemCammo ? (c + 2) / 4 : c / 4)];
                // Groups star and number under one object, so that a single switch of Level hides
                // both.
                GameObject* l = ui.Object("Level", o, {0.5f, 0.5f}, {0, -68}, {110, 30});
                ui.Image("Star", l, {0.5f, 0.5f}, {-18, 0}, {28, 28}, "UI/Icons/07_star");
                ui.Text("Text", l, {0.5f, 0.5f}, {14, 0}, {40, 30}, std::to_string(level), 22, CS::kInk)->bold = true;
            } else if (c > 0) {
                // The flag picks gems instead of coins from camouflage 18 on, the boundary at
                // which ChangeCammo switches the charge.
                UiText* t = CS::Price(ui, o, {0, -68}, c >= WC::kFirstGemCammo, std::to_string(price), 20);
                t->color = CS::kInk;
            }
            CS::Lock(ui, o, {104, 104});
            CS::Badge(ui, o, 28, "!");
            wc.cammoButtons[i] = b;
        }
    }
};
}  // namespace

void WeaponScreen::Register() {
    AddMenuContribution(&WeaponScreen::Build);
}

void WeaponScreen::Build(Scene& scene, MenuController& menu, GameObject& canvas) {
    GameObject* holder = scene.CreateObject("WeaponCustom");
    // The component lives on an object of its own, apart from the overlay that Open and Close show
    // and hide. It has to exist before Builder, which keeps a reference to it and binds the
    // buttons to it.
    auto* wc = holder->AddComponent<WeaponCustom>();
    Builder b{UiBuilder(scene), menu, *wc};
    GameObject* window = nullptr;
    GameObject* root = MenuOverlay(b.ui, &canvas, "WeaponScreen", {1240, 680}, &window);
    // Open and Close switch this whole overlay; the two panels made below are tracked by their own
    // handles.
    wc->screen = root;
    wc->titleT = b.ui.Text("Title", window, {0, 1}, {175, -50}, {300, 50}, "Gun", 36, CS::kInk);
    wc->titleT->bold = true;
    CS::CloseButton(b.ui, window, CS::Call(wc, &WeaponCustom::Close));
    CS::Counters(b.ui, menu, window);
    b.Weapons(window);
    b.Detail(window);
    b.Stats(window);
    // The panels are windows of their own above the screen.
    b.AttachmentPanel(&canvas);
    b.CammoPanel(&canvas);

    // The menu's Gun button opens the screen.
    Weak<WeaponCustom> w(wc);
    // Holds the component weakly, so a click after it has been destroyed does nothing.
    menu.openScreen[2] = [w] {
        if (WeaponCustom* c = w.get()) c->Open();
    };
}

}  // namespace grim
