/*
 * Builds the chest-opening screen in code and hands its pieces to a ChestController. Build makes
 * the controller first, then a Builder adds the canvas section by section, stores the widgets the
 * controller has to drive in its fields and binds the buttons to its methods. The animation clips
 * find objects by name path, so an object's name here and the path in its clip have to stay equal.
 * The sections also depend on order: Buttons reads the chest button that Chest stores.
 */
#include "menu/chest_scene.hpp"

#include <memory>
#include <string>

#include "catalogue/player_canvas.hpp"
#include "catalogue/sm.hpp"
#include "menu/chest_controller.hpp"
#include "menu/chest_tables.hpp"
#include "menu/figure_builder.hpp"
#include "menu/menu_scene.hpp"
#include "menu/player_upgrade_catalogue.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "progress/input_prompts.hpp"
#include "progress/prompt_text.hpp"

namespace grim {

namespace {
using P = AnimationClip::Property;
using CC = ChestController;

constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kGold{1, 0.84f, 0.3f, 1};
constexpr Color kStamp{0.85f, 0.12f, 0.1f, 1};
constexpr Vec2 kChestSize{330, 280};
constexpr float kCoinRise = 190;
// Shared by the coin's clip and by its timed removal, so one change keeps the two in step.
constexpr float kCoinLife = 0.8f;

// Wraps a controller method as a button callback. The weak handle is tested on each press, so a
// callback that outlives the controller does nothing instead of calling through a dead pointer.
std::function<void()> Call(CC* cc, void (CC::*op)()) {
    Weak<CC> w(cc);
    return [w, op] {
        if (CC* c = w.get()) (c->*op)();
    };
}

// Writes the same times and values to both scale axes, so the object keeps its proportions. A
// squash needs separate ScaleX and ScaleY keys, as in the chest's Click clip.
void ScaleKeys(AnimationClip& clip, const std::string& path,
               std::initializer_list<std::pair<float, float>> keys) {
    for (P axis : {P::ScaleX, P::ScaleY})
        for (const auto& [t, v] : keys) clip.Key(path, axis, t, v);
}

// The chest: a sway while it waits, a squash on each tap, a pop as it opens.
std::shared_ptr<AnimatorController> ChestAnimation() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.6f, true);
    // The first and last keys are equal, so the loop closes without a jump: -2 at 0 s, 2 at 0.8 s
    // and -2 again at 1.6 s.
    idle->Key("Chest", P::Rotation, 0, -2).Key("Chest", P::Rotation, 0.8f, 2).Key("Chest", P::Rotation, 1.6f, -2);
    auto click = std::make_shared<AnimationClip>("Click", 0.22f);
    // Rotation is keyed to 0 because a tap can interrupt the sway at any angle. Width and height
    // then move in opposite directions, 1.12 against 0.86 at 0.08 s, which reads as a squash
    // rather than a change of size.
    click->Key("Chest", P::Rotation, 0, 0)
        .Key("Chest", P::ScaleX, 0, 1)
        .Key("Chest", P::ScaleX, 0.08f, 1.12f)
        .Key("Chest", P::ScaleX, 0.22f, 1)
        .Key("Chest", P::ScaleY, 0, 1)
        .Key("Chest", P::ScaleY, 0.08f, 0.86f)
        .Key("Chest", P::ScaleY, 0.22f, 1);
    auto open = std::make_shared<AnimationClip>("Open", 0.45f);
    open->Key("Chest", P::Rotation, 0, 0)
        .Key("Chest", P::Rotation, 0.1f, -6)
        .Key("Chest", P::Rotation, 0.2f, 6)
        .Key("Chest", P::Rotation, 0.3f, 0);
    // The lowest point, 0.85, falls in the middle of the shake; the overshoot to 1.15 comes at
    // 0.32 s, just after the shake has ended at 0.3 s, and the scale is back at 1 when the clip
    // ends.
    ScaleKeys(*open, "Chest", {{0, 1}, {0.2f, 0.85f}, {0.32f, 1.15f}, {0.45f, 1}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Click", click);
    c->AddState("Open", open);
    c->AddState("Opened", nullptr);
    c->AddTransition("Idle", "Click").OnTrigger("Click");
    // Click also leads to itself, so a second tap within the 0.22 s squash is answered at once
    // rather than after the return to Idle.
    c->AddTransition("Click", "Click").OnTrigger("Click");
    c->AddTransition("Click", "Idle").AtExit(1);
    // The empty source name ties the transition to no single state, so the chest can open from the
    // sway or in the middle of a squash.
    c->AddTransition("", "Open").OnTrigger("Open");
    c->AddTransition("Open", "Opened").AtExit(1);
    return c;
}

// The reward panel: it pops out of the chest; a duplicate gets stamped and shaken before
// its coin prize pops in the same way.
std::shared_ptr<AnimatorController> GiftAnimation() {
    auto open = std::make_shared<AnimationClip>("Open", 0.45f);
    ScaleKeys(*open, "Window", {{0, 0.2f}, {0.28f, 1.08f}, {0.45f, 1}});
    // Duplicated ends with the stamp shown and the rays at alpha 0, so this clip hides the stamp
    // and raises the rays itself. Without these keys a panel opened after a duplicate could keep
    // that look.
    open->ActiveAt("Window/Stamp", 0, false)
        .Key("Window/Picture", P::Rotation, 0, 0)
        .Key("Window/Picture/Rays", P::ColorA, 0, 0)
        .Key("Window/Picture/Rays", P::ColorA, 0.45f, 0.85f);
    // A duplicate: the panel pops open as for a new item, then the stamp comes down on it.
    auto dup = std::make_shared<AnimationClip>("Duplicated", 1.1f);
    ScaleKeys(*dup, "Window", {{0, 0.2f}, {0.28f, 1.08f}, {0.45f, 1}});
    // The stamp is switched on at 0.45 s, when the window's pop has finished. The picture holds
    // still until 0.7 s, then shakes and comes back to 0 at 1.1 s, while the rays are gone by 0.8
    // s.
    dup->ActiveAt("Window/Stamp", 0, false)
        .ActiveAt("Window/Stamp", 0.45f, true)
        .Key("Window/Picture", P::Rotation, 0, 0)
        .Key("Window/Picture", P::Rotation, 0.7f, 0)
        .Key("Window/Picture", P::Rotation, 0.8f, -7)
        .Key("Window/Picture", P::Rotation, 0.9f, 7)
        .Key("Window/Picture", P::Rotation, 1.0f, -4)
        .Key("Window/Picture", P::Rotation, 1.1f, 0)
        .Key("Window/Picture/Rays", P::ColorA, 0, 0)
        .Key("Window/Picture/Rays", P::ColorA, 0.45f, 0.85f)
        .Key("Window/Picture/Rays", P::ColorA, 0.8f, 0);
    // The stamp falls from 2.2 times its size, dips slightly under at 0.63 s and settles at 0.7 s,
    // the moment the picture's shake begins, so the shake looks like its impact.
    ScaleKeys(*dup, "Window/Stamp", {{0.45f, 2.2f}, {0.63f, 0.95f}, {0.7f, 1}});
    auto c = std::make_shared<AnimatorController>();
    // The panel waits here, with no clip, until a trigger arrives.
    c->AddState("Hidden", nullptr);
    c->AddState("Open", open);
    c->AddState("Duplicated", dup);
    c->AddState("Shown", nullptr);
    // State and trigger share one name. CanRestart lets a clip begin again while its own state is
    // active, so two rewards in quick succession both get their pop.
    for (const char* t : {"Open", "Duplicated"}) {
        c->AddTransition("", t).OnTrigger(t).CanRestart();
        c->AddTransition(t, "Shown").AtExit(1);
    }
    return c;
}

// A coin that rises from where it appears and fades.
std::shared_ptr<AnimatorController> CoinAnimation() {
    auto fly = std::make_shared<AnimationClip>("Fly", kCoinLife);
    // The keys move the child "Coin" and not its holder, so height 0 is wherever the holder was
    // placed. Alpha stays at 1 until 0.48 s (0.6 of 0.8 s) and then falls to 0, so the coin fades
    // during the last part of its climb.
    fly->Key("Coin", P::PositionY, 0, 0)
        .Key("Coin", P::PositionY, kCoinLife, kCoinRise)
        .Key("Coin", P::Rotation, 0, 0)
        .Key("Coin", P::Rotation, kCoinLife, 200)
        .Key("Coin", P::ColorA, 0, 1)
        .Key("Coin", P::ColorA, kCoinLife * 0.6f, 1)
        .Key("Coin", P::ColorA, kCoinLife, 0);
    ScaleKeys(*fly, "Coin", {{0, 0.4f}, {0.15f, 1.1f}, {kCoinLife, 0.8f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Fly", fly);
    c->AddState("Gone", nullptr);
    c->AddTransition("Fly", "Gone").AtExit(1);
    return c;
}

// Carries what the sections share: scene, UI builder, controller and canvas. It lives only as long
// as Build runs, so callbacks kept for later must not capture it; they hold weak handles or the
// scene pointer instead.
struct Builder {
    Scene& s;
    UiBuilder ui;
    CC& cc;
    GameObject* canvas;

    void Background() {
        GameObject* bg = MenuBackground(ui, canvas);
        // The screen darkens towards the chest so the reward stands out.
        UiImage* shade = ui.Image("Shade", bg, {0.5f, 0.5f}, {0, 0}, {1280, 720}, "");
        shade->color = Color{0.05f, 0.04f, 0.08f, 0.55f};
    }

    // Hangs the name on the top centre, the counters on the top right and the odds button on the
    // top left. Offsets count from those anchors, so the groups keep to their edges if the canvas
    // changes width. The texts are placeholders that the controller reaches through the stored
    // fields.
    void TopBar() {
        cc.chestName = ui.Text("ChestName", canvas, {0.5f, 1}, {0, -52}, {700, 70}, "", 48, kCream);
        cc.chestName->bold = true;
        ui.Image("CoinIcon", canvas, {1, 1}, {-300, -52}, {50, 50}, "Items/Pickups/00_coin");
        cc.coinsText = ui.Text("Coins", canvas, {1, 1}, {-200, -52}, {140, 50}, "0", 32, kCream);
        cc.coinsText->alignment = TextAlign::Left;
        cc.coinsText->bold = true;
        ui.Image("GemIcon", canvas, {1, 1}, {-110, -52}, {50, 50}, "Items/Pickups/01_gem");
        cc.gemsText = ui.Text("Gems", canvas, {1, 1}, {-30, -52}, {80, 50}, "0", 32, kCream);
        cc.gemsText->alignment = TextAlign::Left;
        cc.gemsText->bold = true;
        UiButton* odds = ui.Button("OddsB", canvas, {0, 1}, {130, -52}, {220, 70}, "UI/Buttons/01_blue",
                                   Call(&cc, &CC::OpenOdds), "Odds", 24);
        cc.oddsT = UiBuilder::Label(odds);
    }

    // The chest has two levels: the holder keeps the place on screen and carries the Animator,
    // while its child "Chest" carries the picture and the button and is what the clips turn and
    // scale.
    void Chest() {
        GameObject* holder = ui.Object("ChestHolder", canvas, {0.5f, 0}, {0, 40 + kChestSize.y / 2}, kChestSize);
        GameObject* chest = ui.Object("Chest", holder, {0.5f, 0.5f}, {0, 0}, kChestSize);
        // With the pivot near the base, the sway and the squash work from the bottom of the chest,
        // so it seems to stand on the ground.
        chest->GetComponent<UiRect>()->pivot = {0.5f, 0.1f};
        // Cancels the shift that the new pivot causes. The pivot went from 0.5 to 0.1 of the
        // height, which alone would raise the picture by 0.4 * 280 = 112, so the chest is lowered
        // by 112. A different pivot needs a different factor here.
        chest->transform.localPosition = Vec3{0, -kChestSize.y * 0.4f, 0};
        for (int i = 0; i < 6; ++i) cc.chestS[static_cast<size_t>(i)] = UiBuilder::SpriteAt("Items/Chests", i);
        auto* img = chest->AddComponent<UiImage>(cc.chestS[0]);
        img->preserveAspect = true;
        auto* b = chest->AddComponent<UiButton>();
        b->disabledColor = Color::White();  // the open chest keeps its colours
        b->AddListener(Call(&cc, &CC::Tap));
        cc.chestI = img;
        cc.bc = b;
        cc.anim = holder->AddComponent<Animator>(ChestAnimation());

        // Flying coins appear around the chest and rise over it.
        GameObject* coins = ui.Fill("Coins", canvas);
        // Offsets from the bottom centre, the anchor that the coin spawner uses. The first six
        // form an arch, 300 high at the sides and 360 near the middle, and the last lies on the
        // centre line at 320.
        cc.pos = {{-150, 300}, {-90, 340}, {-30, 360}, {30, 360}, {90, 340}, {150, 300}, {0, 320}};
        Weak<GameObject> layer(coins);
        Scene* scene = &s;
        // The controller keeps this function and may call it much later, so the layer is held
        // weakly and a missing layer ends the call. The scene is a plain pointer and is used only
        // after that test.
        cc.coin = [layer, scene](Vec2 at) {
            GameObject* parent = layer.get();
            if (!parent) return;
            UiBuilder b(*scene);
            // The holder takes the position and the child carries the picture. The clip keys
            // PositionY from 0, so on a single object it would overwrite the height given in `at`.
            GameObject* o = b.Object("FlyingCoin", parent, {0.5f, 0}, at, {10, 10});
            b.Image("Coin", o, {0.5f, 0.5f}, {0, 0}, {56, 56}, "Items/Pickups/00_coin");
            o->AddComponent<Animator>(CoinAnimation());
            // Removes the holder 0.85 s after it appears: 0.8 s for the clip, plus a small margin
            // so the coin has faded out before it goes.
            scene->Destroy(o, kCoinLife + 0.05f);
        };

        // Text, arrow and key prompt share this parent, so the controller can hide the whole hint
        // through clickG.
        GameObject* hint = ui.Object("TapHint", canvas, {0.5f, 0}, {0, 480}, {520, 160});
        cc.clickT = ui.Text("Text", hint, {0.5f, 1}, {0, -30}, {520, 60}, "", 40, kGold);
        cc.clickT->bold = true;
        ui.Image("Arrow", hint, {0.5f, 0}, {0, 20}, {70, 70}, "UI/Icons/04_alert_arrow")
            ->gameObject->transform.localRotation = 90;
        // For a key or pad player: the key that taps it (nothing highlighted, it presses the chest).
        UiText* keys = ui.Text("Keys", hint, {0.5f, 0}, {0, 78}, {520, 32}, "", 26, kGold);
        keys->bold = true;
        // The prompt is a function of device and language rather than a fixed string, so the same
        // label can serve a keyboard or a pad in either language.
        PromptText::On(keys, [](Device d, int idiom) { return InputPrompts::Menu(InputPrompts::MenuKey::Press, d, idiom); });
        cc.clickG = hint;
    }

    void Buttons() {
        UiButton* skip = ui.Button("SkipB", canvas, {1, 0}, {-150, 70}, {230, 80}, "UI/Buttons/04_grey",
                                   Call(&cc, &CC::Skip), "Skip", 30);
        cc.skipB = skip->gameObject;
        cc.skipT = UiBuilder::Label(skip);
        // Done has the same anchor, offset and size as Skip, so the two must take turns. It starts
        // inactive and leaves the spot to Skip.
        UiButton* done = ui.Button("DoneB", canvas, {1, 0}, {-150, 70}, {230, 80}, "UI/Buttons/00_green",
                                   Call(&cc, &CC::Done), "Done", 32);
        done->gameObject->SetActive(false);
        cc.doneB = done->gameObject;
        cc.doneT = UiBuilder::Label(done);
        // Equip sits 100 units above that shared spot. The buttons are 80 high, which leaves a gap
        // of 20, so it can show together with Done.
        UiButton* equip = ui.Button("EquipB", canvas, {1, 0}, {-150, 170}, {230, 80}, "UI/Buttons/03_yellow",
                                    Call(&cc, &CC::Equip), "Equip", 32);
        equip->gameObject->SetActive(false);
        cc.equipB = equip->gameObject;
        cc.equipT = UiBuilder::Label(equip);
        // Enter with nothing highlighted: Done once it shows, else a tap on the chest.
        auto* keys = canvas->AddComponent<UiPanel>();
        // The panel is here for keys alone; as a pointer target it could take presses meant for
        // the widgets.
        keys->raycastTarget = false;
        keys->keys = true;
        // The order sets the priority: Done is listed before the chest. bc is filled by Chest, so
        // if Buttons ran earlier the second entry would be an empty handle.
        keys->defaultButtons = {Weak<UiButton>(done), Weak<UiButton>(cc.bc.get())};
    }

    // Puts the pictures for all kinds of reward into the same frame: amounts, camouflage, player
    // figure, upgrade, attachment and totem. They overlap, so the controller has to show those
    // that belong to the current reward and hide the others.
    void RewardPanel() {
        GameObject* gift = ui.Object("Gift", canvas, {0.5f, 0}, {0, 468}, {760, 300});
        GameObject* window = ui.Image("Window", gift, {0.5f, 0.5f}, {0, 0}, {760, 300}, "UI/Panels/00_panel")->gameObject;
        window->GetComponent<UiImage>()->preserveAspect = false;
        cc.giftP = gift;
        // The Animator sits on Gift, so the clip paths start at its child: Window, Window/Picture,
        // Window/Picture/Rays and Window/Stamp. Renaming one of these objects would cut it off
        // from its keys.
        cc.giftanim = gift->AddComponent<Animator>(GiftAnimation());

        UiImage* frame = ui.Image("Picture", window, {0, 0.5f}, {150, 0}, {250, 250}, "UI/Panels/01_panel_dark");
        frame->preserveAspect = false;
        GameObject* pic = frame->gameObject;
        UiImage* rays = ui.Image("Rays", pic, {0.5f, 0.5f}, {0, 0}, {250, 250}, "Effects/08_rays");
        // The alpha equals the value that the Open clip's last rays key reaches, so the two should
        // change together.
        rays->color = Color{1, 0.9f, 0.5f, 0.85f};

        cc.plusCoins = ui.Text("PlusCoins", pic, {0.5f, 0.5f}, {0, -60}, {220, 70}, "", 52, kGold);
        cc.plusCoins->bold = true;
        // The icon is a child of the amount, so showing or hiding the text takes the icon along.
        // It stands 110 above a text that is 60 below the centre, which puts it 50 above the
        // centre of the picture.
        ui.Image("Icon", cc.plusCoins->gameObject, {0.5f, 0.5f}, {0, 110}, {110, 110}, "Items/Pickups/00_coin");
        cc.plusGems = ui.Text("PlusGems", pic, {0.5f, 0.5f}, {0, -60}, {220, 70}, "", 52, Color{0.6f, 0.9f, 1, 1});
        cc.plusGems->bold = true;
        ui.Image("Icon", cc.plusGems->gameObject, {0.5f, 0.5f}, {0, 110}, {110, 110}, "Items/Pickups/01_gem");

        // A camouflage: its swatch, and the weapon wearing it.
        cc.cammoGun = ui.Image("CammoGun", pic, {0.5f, 0.5f}, {0, -10}, {230, 130}, "");
        // Hung from the top left corner: with its centre 48 in and half its size being 36, the
        // swatch keeps 12 units from both edges.
        cc.cammos = ui.Image("Cammo", pic, {0, 1}, {48, -48}, {72, 72}, "");

        PlayerCanvas* figure = FigureBuilder::PlayerFigure(ui, "Player", pic, {0.5f, 0}, {0, 16}, 0.95f, "Players/Joe");
        cc.player = figure->gameObject;
        cc.playerI = figure->parts;

        cc.upgradeI = ui.Image("Upgrade", pic, {0.5f, 0.5f}, {0, 15}, {170, 170}, "");
        cc.attI = ui.Image("Attachment", pic, {0.5f, 0.5f}, {0, 0}, {170, 170}, "");
        cc.totem = ui.Image("Totem", pic, {0.5f, 0.5f}, {0, 0}, {140, 200}, "");

        cc.title = ui.Text("Title", window, {0.5f, 1}, {130, -62}, {460, 90}, "", 32, kInk);
        cc.title->bold = true;
        cc.levelI = ui.Text("Level", window, {0.5f, 1}, {130, -124}, {460, 36}, "", 26, Color{0.15f, 0.45f, 0.2f, 1});
        cc.levelI->bold = true;
        cc.description = ui.Text("Description", window, {0.5f, 1}, {130, -210}, {460, 120}, "", 24, kInk);
        // Aligned to the top so that short and long descriptions start at the same height below
        // the level line.
        cc.description->verticalAlignment = TextVAlign::Top;

        // Has the picture's anchor and offset but is a child of the window, so it lies over the
        // picture without taking part in its shake. It stays inactive until the Duplicated clip
        // switches it on.
        UiText* stamp = ui.Text("Stamp", window, {0, 0.5f}, {150, 0}, {300, 80}, "", 44, kStamp);
        stamp->bold = true;
        stamp->gameObject->transform.localRotation = 14;
        stamp->gameObject->SetActive(false);
        cc.stampT = stamp;
        gift->SetActive(false);
    }

    void OddsPanel() {
        GameObject* window = nullptr;
        // The call returns the whole overlay, which is what gets shown and hidden, and passes back
        // the inner window through the last argument; the contents belong in that window.
        GameObject* panel = MenuOverlay(ui, canvas, "Odds", {900, 600}, &window);
        cc.oddsPanel = panel;
        UiButton* close = ui.Button("Close", window, {1, 1}, {-24, -24}, {64, 64}, "UI/Controls/12_close",
                                    Call(&cc, &CC::CloseOdds));
        panel->GetComponent<UiPanel>()->defaultButtons.emplace_back(close);
        cc.oddsTitleT = ui.Text("Title", window, {0.5f, 1}, {0, -56}, {760, 56}, "", 36, kInk);
        cc.oddsTitleT->bold = true;
        // Adds a heading and its rows. Names and chances are pushed in index order, so element i
        // of both lists belongs to tier or family i.
        const auto column = [&](float x, Weak<UiText>& head, std::vector<Weak<UiText>>& names,
                                std::vector<Weak<UiText>>& odds, int rows, float nameW) {
            head = ui.Text("Head", window, {0.5f, 1}, {x, -120}, {nameW + 120, 40}, "", 28, kInk);
            head->bold = true;
            for (int i = 0; i < rows; ++i) {
                // Rows are 40 apart, so the ten families run from -166 down to -526 in a window
                // 600 high. An eleventh would sit at -566, close to the bottom edge.
                const float y = -166 - static_cast<float>(i) * 40;
                UiText* n = ui.Text("Name" + std::to_string(i), window, {0.5f, 1}, {x - 60, y}, {nameW, 36}, "", 22, kInk);
                n->alignment = TextAlign::Left;
                // The chance starts 5 units right of the name for any nameW. For the tiers, x =
                // -270 and nameW = 140, the name ends at -260 and the chance begins at -255.
                UiText* o = ui.Text("Odds" + std::to_string(i), window, {0.5f, 1}, {x + nameW / 2, y}, {110, 36}, "", 22, kInk);
                o->alignment = TextAlign::Right;
                o->bold = true;
                names.push_back(n);
                odds.push_back(o);
            }
        };
        column(-270, cc.tiersT, cc.tierNames, cc.tierOdds, ChestTables::kTiers, 140);
        column(140, cc.familiesT, cc.familyNames, cc.familyOdds, ChestTables::kFamilies, 400);
        cc.oddsNoteT = ui.Text("Note", window, {0.5f, 0}, {0, 56}, {780, 60}, "", 22, kInk);
    }
};
}  // namespace

// Fills an empty scene. The controller and its clips and sprites come before the canvas because
// the Builder writes widgets straight into the controller by reference.
void ChestScene::Build(Scene& s) {
    DataController::AddToScene(s);
    SM::AddToScene(s);
    s.CreateObject("Main Camera")->AddComponent<Camera>()->backgroundColor = {0.1f, 0.12f, 0.16f, 1};
    GameObject* root = s.CreateObject("ChestController");
    auto* cc = root->AddComponent<ChestController>();
    cc->aud = root->AddComponent<AudioSource>();
    cc->clickaud = Resources::LoadClip("Sounds/clickaud");
    cc->appl = Resources::LoadClip("Sounds/appl");
    cc->dupliAud = Resources::LoadClip("Sounds/dupliAud");
    cc->upgradeSprite = Resources::LoadAllSprites("Icons/PlayerUpgradeKinds");
    cc->totemUps = Resources::LoadAllSprites("Icons/TotemUpgrades");
    // The icons carry no words, so the Spanish sets are the same pictures.
    cc->gunAttS = cc->gunAttSE = Resources::LoadAllSprites("Icons/WeaponAttachments");
    cc->towerAttS = cc->towerAttSE = Resources::LoadAllSprites("Icons/TowerAttachments");

    GameObject* canvas = s.CreateObject("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    c->keys = true;
    FollowUiScale(*c);
    Builder b{s, UiBuilder(s), *cc, canvas};
    b.Background();
    b.TopBar();
    b.RewardPanel();
    b.Chest();
    b.Buttons();
    b.OddsPanel();
}

// Stores the build function under the scene's name and creates no objects itself, so it has to run
// before "Chest" is first loaded.
void ChestScene::Register() {
    Scene::Register("Chest", &ChestScene::Build);
}

}  // namespace grim
