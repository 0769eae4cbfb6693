/*
 * Builds the object tree of the player screen and hands its parts to a PlayerCustom component,
 * which fills and drives them afterwards. Register enters Build as a contribution to the menu.
 * Build creates the component first, because the Builder writes into it and binds the buttons to
 * its methods, then adds the main window and the three panels that open over it. Most pictures and
 * texts start empty or hidden and get their content when PlayerCustom opens the screen. The last
 * step ties the menu's screen opener 0 to Open.
 */
#include "menu/player_screen.hpp"

#include <string>

#include "catalogue/player_canvas.hpp"
#include "catalogue/sm.hpp"
#include "menu/custom_screen.hpp"
#include "menu/figure_builder.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "menu/menu_texts.hpp"
#include "menu/player_custom.hpp"
#include "menu/player_upgrade_catalogue.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {
using Catalogue = PlayerUpgradeCatalogue;

// Dark text for the light windows; kCream is for text on dark panels and pictures.
constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
// Partly transparent, so the picture under a lock can still be made out.
constexpr Color kLockShade{0, 0, 0, 0.55f};
constexpr float kTile = 104;      // a character button
// Leaves a gap of 6 between tiles of 104. The up and down buttons also scroll by this step.
constexpr float kTileStep = 110;  // its cell in the character grid
// Characters centres its columns with the number 1.5, the middle of columns 0 to 3, so a change
// here needs one there.
constexpr int kGridColumns = 4;
constexpr float kSlot = 116;
constexpr float kEntryStep = 136;  // a cell of the upgrade list
// UpgradeList subtracts 3, the middle of columns 0 to 6; the two belong together.
constexpr int kListColumns = 7;

// A listener that reaches the screen only while it exists, with the menu's click first.
std::function<void()> Call(PlayerCustom* pc, void (PlayerCustom::*op)()) {
    // The listener holds a weak handle because the button may outlive the component; a press after
    // that just plays the menu's click.
    Weak<PlayerCustom> w(pc);
    return [w, op] {
        if (MenuController* m = MenuController::instance.get()) m->MenuClick();
        if (PlayerCustom* p = w.get()) (p->*op)();
    };
}
// The form for methods with a number. x is copied into the listener, so buttons made in a loop
// each keep their own.
std::function<void()> Call(PlayerCustom* pc, void (PlayerCustom::*op)(int), int x) {
    Weak<PlayerCustom> w(pc);
    return [w, op, x] {
        if (MenuController* m = MenuController::instance.get()) m->MenuClick();
        if (PlayerCustom* p = w.get()) (p->*op)(x);
    };
}

// Lives only as long as Build and borrows the menu and the component by reference. Listeners
// therefore capture weak handles or copies, not the builder itself.
struct Builder {
    UiBuilder ui;
    MenuController& m;
    PlayerCustom& pc;

    // A badge in the top-right corner of `parent` (hidden), with a text when `text` is set.
    GameObject* Badge(GameObject* parent, const std::string& text, float size = 36) {
        UiImage* b = ui.Image("Badge", parent, {1, 1}, {-4, -4}, {size, size}, "UI/Icons/06_badge");
        // The text is a child of the badge: it hides with it, and CheckAlerts looks there for the
        // text that takes the ability count.
        UiText* t =
            ui.Text("Count", b->gameObject, {0.5f, 0.5f}, {0, 0}, {size, size}, text, size * 0.55f);
        t->bold = true;
        b->gameObject->SetActive(false);
        return b->gameObject;
    }

    // A lock over `parent`: the padlock on a shade of the picture (hidden).
    GameObject* Lock(GameObject* parent, Vec2 size) {
        // An empty parent for shade and padlock, so that switching this one object shows or hides
        // both.
        GameObject* o = ui.Object("Lock", parent, {0.5f, 0.5f}, {0, 0}, size);
        // The parts scale with the picture: on a slot of 116 the shade is 92.8 wide and the
        // padlock 63.8.
        UiImage* shade = ui.Image("Shade", o, {0.5f, 0.5f}, {0, 0}, size * 0.8f, "");
        shade->color = kLockShade;
        ui.Image("Padlock", o, {0.5f, 0.5f}, {0, 0}, size * 0.55f, "UI/Icons/05_lock");
        o->SetActive(false);
        return o;
    }

    // The close button and the coin and gem counters are the customisation screens' own.
    void CloseButton(GameObject* window, std::function<void()> fn) {
        CustomScreen::CloseButton(ui, window, std::move(fn));
    }

    void Counters(GameObject* window) { CustomScreen::Counters(ui, m, window); }

    void Preview(GameObject* window) {
        UiImage* stage =
            ui.Image("Stage", window, {0, 0.5f}, {175, -12}, {300, 540}, "UI/Panels/01_panel_dark");
        // The panel picture is stretched to the tall stage instead of keeping its own proportions.
        stage->preserveAspect = false;
        // The figure named here is a starting one; RefreshPreviews changes it to the record's
        // character at each opening.
        pc.player1 = FigureBuilder::PlayerFigure(ui, "Preview", stage->gameObject, {0.5f, 0},
                                                 {0, 120}, 1.3f, "Players/Joe");
        // Empty until ChangeButton writes the name of the current character.
        pc.playerName =
            ui.Text("Name", stage->gameObject, {0.5f, 0}, {0, 60}, {280, 50}, "", 34, kCream);
        pc.playerName->bold = true;
    }

    // The price under a character's portrait: coins up to 17, gems from 18; the gold
    // character shows only a lock (it comes with the top level).
    void Price(GameObject* tile, int n) {
        // ShowPrice finds this object by the name "Price" and hides icon and number together
        // through it, so the name must stay the same in both places.
        GameObject* price = ui.Object("Price", tile, {0.5f, 0}, {0, 18}, {kTile, 28});
        // The padlock sits inside the price object and so disappears like a price once the
        // character is owned. Returning here also keeps its cost of 0 from being shown.
        if (n == PlayerCustom::kGoldCharacter) {
            ui.Image("Lock", price, {0.5f, 0.5f}, {0, 2}, {28, 28}, "UI/Icons/05_lock");
            return;
        }
        // The same limit decides in ChangePlayer what is charged, so the icon matches the payment:
        // 17 shows 200 coins and 18 shows 1 gem.
        const bool gems = n >= PlayerCustom::kFirstGemCharacter;
        ui.Image("Icon", price, {0.5f, 0.5f}, {-22, 0}, {26, 26},
                 gems ? "Items/Pickups/01_gem" : "Items/Pickups/00_coin");
        // The number is written once, at building time; a later change of playerCost would not
        // reach it.
        UiText* t = ui.Text("Text", price, {0.5f, 0.5f}, {14, 0}, {56, 28},
                            std::to_string(pc.playerCost[static_cast<size_t>(n)]), 20, kCream);
        t->bold = true;
        t->alignment = TextAlign::Left;
    }

    void Characters(GameObject* window) {
        UiImage* frame = ui.Image("Characters", window, {0.5f, 0.5f}, {-60, 12}, {470, 470},
                                  "UI/Panels/01_panel_dark");
        frame->preserveAspect = false;
        GameObject* view = ui.Fill("View", frame->gameObject, 12);
        auto* scroll = view->AddComponent<UiScrollView>();
        // Rounds up, so a last row that is not full still gets its height: 32 characters make 8
        // rows, 33 would make 9.
        const int rows = (PlayerCustom::kCharacters + kGridColumns - 1) / kGridColumns;
        GameObject* content = ui.Object("Content", view, {0.5f, 1}, {0, 0},
                                        {kTileStep * kGridColumns, kTileStep * rows});
        // With the pivot at the top edge the content hangs from the top of the view, and the first
        // row shows first.
        content->GetComponent<UiRect>()->pivot = {0.5f, 1};
        scroll->SetContent(content);
        // The position in this list is the character's number, which ChangeButton and ShowPrice
        // rely on.
        pc.playerButtons.clear();
        for (int n = 0; n < PlayerCustom::kCharacters; ++n) {
            // Columns are centred on 0 and rows run downwards from the top edge. Character 5 is in
            // column 1 of row 1, at x = -0.5 * 110 = -55 and y = -55 - 110 = -165.
            const Vec2 pos{(static_cast<float>(n % kGridColumns) - 1.5f) * kTileStep,
                           -kTileStep / 2 - static_cast<float>(n / kGridColumns) * kTileStep};
            GameObject* tile =
                ui.Object("Character" + std::to_string(n), content, {0.5f, 1}, pos, {kTile, kTile});
            // A plain, faint square without a sprite, which takes the press for the whole tile.
            // ChangeButton later sets its colour to show the current character.
            auto* img = tile->AddComponent<UiImage>(nullptr, Color{1, 1, 1, 0.1f});
            img->raycastTarget = true;
            auto* b = tile->AddComponent<UiButton>();
            b->disabledColor = Color::White();  // the chosen one keeps its own tint
            b->AddListener(Call(&pc, &PlayerCustom::ChangePlayer, n));
            FigureBuilder::Portrait(ui, tile, {0, 12}, 0.46f, "Players/" + SM::CharacterFolder(n));
            // Character 0 costs nothing and gets no price; the price loop in ScreenStart starts at
            // 1 to match.
            if (n > 0) Price(tile, n);
            if (n == PlayerCustom::kGoldCharacter) pc.unlockAlerts[12] = Badge(tile, "!", 30);
            // Runs for each character without exception; leaving one out would shift the numbers
            // of those after it.
            pc.playerButtons.push_back(b);
        }
        // A row up or down, for those without a wheel or a drag.
        Weak<UiScrollView> sw(scroll);
        // Both buttons hang on the window, not on the content, so they stay in place while the
        // grid moves.
        for (int dir : {1, -1}) {
            ui.Button(dir > 0 ? "Up" : "Down", window, {0.5f, 0.5f},
                      {212, dir > 0 ? 180.0f : -150.0f}, {64, 64},
                      dir > 0 ? "UI/Icons/02_arrow_up" : "UI/Icons/03_arrow_down", [sw, dir] {
                          if (MenuController* m = MenuController::instance.get()) m->MenuClick();
                          // One row for each press: Up passes -110 and Down passes 110.
                          if (UiScrollView* v = sw.get()) v->ScrollBy({0, -dir * kTileStep});
                      });
        }
        UiButton* pkg = ui.Button("Package", window, {0.5f, 0}, {-60, 58}, {300, 64},
                                  "UI/Buttons/03_yellow", Call(&pc, &PlayerCustom::BuyPackage));
        // WriteTexts puts the text of the current language here at each opening.
        pc.packageText = ui.Text("Text", pkg->gameObject, {0.5f, 0.5f}, {-50, 0}, {160, 56},
                                 PlayerCustom::kPackageEn, 28);
        pc.packageText->bold = true;
        ui.Image("Gem", pkg->gameObject, {0.5f, 0.5f}, {60, 0}, {34, 34}, "Items/Pickups/01_gem");
        // The price is a constant and the same in both languages, so no handle to this text is
        // kept.
        ui.Text("Price", pkg->gameObject, {0.5f, 0.5f}, {100, 0}, {40, 56},
                std::to_string(PlayerCustom::kPackagePrice), 28)
            ->bold = true;
        // Kept as the whole object, because ScreenStart and BuyPackage hide the button with its
        // text, gem and price.
        pc.packageButton = pkg->gameObject;
    }

    void Slots(GameObject* window) {
        pc.upgradeT = ui.Text("UpgradeTitle", window, {1, 0.5f}, {-215, 210}, {380, 50},
                              PlayerCustom::kUpgradesEn, 34, kInk);
        pc.upgradeT->bold = true;
        for (int i = 0; i < PlayerCustom::kSlots; ++i) {
            // Two columns and two rows, measured from the window's right edge. Slot 3 is in column
            // 1 of row 1, at x = -280 + 130 = -150 and y = 125 - 130 = -5.
            const Vec2 pos{-280.0f + static_cast<float>(i % 2) * 130,
                           125.0f - static_cast<float>(i / 2) * 130};
            UiButton* b =
                ui.Button("Slot" + std::to_string(i), window, {1, 0.5f}, pos, {kSlot, kSlot},
                          "UI/Panels/03_slot", Call(&pc, &PlayerCustom::UpgradeSelect, i));
            b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
            GameObject* o = b->gameObject;
            const auto s = static_cast<size_t>(i);
            // Starts without a picture; SetUpgradesB gives each slot its icon, or the empty one,
            // when the screen opens.
            pc.imagesUp[s] = ui.Image("Image", o, {0.5f, 0.5f}, {0, 0}, {96, 96}, "");
            // The size is provisional: ShowWeapon replaces it with the weapon's own size, halved.
            pc.weaponUp[s] = ui.Image("Weapon", o, {0.5f, 0.5f}, {8, -22}, {60, 30}, "");
            pc.levelUpT[s] = ui.Text("Level", o, {0, 1}, {26, -22}, {44, 34}, "", 24, kCream);
            pc.levelUpT[s]->bold = true;
            pc.locks[s] = Lock(o, {kSlot, kSlot});
            // Badges 0 to 3 belong to the slots, the order in which CheckAlerts lights them.
            pc.unlockAlerts[s] = Badge(o, "!");
        }
    }

    void AbilityButton(GameObject* window) {
        pc.abilT = ui.Text("AbilityTitle", window, {1, 0.5f}, {-215, -90}, {380, 50},
                           PlayerCustom::kAbilitiesEn, 34, kInk);
        pc.abilT->bold = true;
        // The button has a listener at any level; SetAbilityPanel tests the level and answers a
        // press that comes too early.
        UiButton* b = ui.Button("Ability", window, {1, 0.5f}, {-215, -190}, {kSlot, kSlot},
                                "UI/Panels/03_slot", Call(&pc, &PlayerCustom::SetAbilityPanel));
        b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
        pc.abiltyI = ui.Image("Icon", b->gameObject, {0.5f, 0.5f}, {0, 0}, {96, 96}, "");
        // Covers the button as a whole; the list has a separate lock for each ability.
        pc.abilityLock = Lock(b->gameObject, {kSlot, kSlot});
        // Starts at 0 because this badge shows a count, which CheckAlerts rewrites, where the
        // others show a fixed mark.
        pc.unlockAlerts[4] = Badge(b->gameObject, "0");
    }

    void UpgradeList(GameObject* screenRoot) {
        GameObject* window = nullptr;
        // MenuOverlay returns the object that is switched on and off and passes back the window in
        // it, on which the contents are placed.
        GameObject* panel = MenuOverlay(ui, screenRoot, "UpgradeList", {1040, 680}, &window);
        panel->SetActive(false);
        pc.upgradePanel = panel;
        pc.upgradePanelI = window->GetComponent<UiImage>();
        CloseButton(window, Call(&pc, &PlayerCustom::CloseUpgradePanel));
        UiText* title = ui.Text("Title", window, {0.5f, 1}, {0, -50}, {400, 50},
                                PlayerCustom::kUpgradesEn, 34, kInk);
        title->bold = true;
        pc.upgradeListT = title;
        UiButton* remove =
            ui.Button("Remove", window, {0, 1}, {140, -62}, {200, 72}, "UI/Buttons/02_red",
                      Call(&pc, &PlayerCustom::RemoveUpgrade), PlayerCustom::kRemoveEn, 22);
        // The button makes its own label, so the handle is fetched from it for WriteTexts to
        // translate.
        pc.quitarT = UiBuilder::Label(remove);
        // The index in this list is the upgrade kind, as MarkEquipped and SetUpgradePanel expect.
        pc.upgradeButtons.clear();
        for (int k = 0; k < Catalogue::kKinds; ++k) {
            // Kind 9, for example, falls in column 2 of row 1: x = (2 - 3) * 136 = -136 and y =
            // -160 - 134 = -294.
            const Vec2 pos{(static_cast<float>(k % kListColumns) - 3) * kEntryStep,
                           -160.0f - static_cast<float>(k / kListColumns) * 134};
            GameObject* e =
                ui.Object("Upgrade" + std::to_string(k), window, {0.5f, 1}, pos, {112, 112});
            // Fully transparent until MarkEquipped tints it. It still has to take presses, which
            // is why raycastTarget is set.
            e->AddComponent<UiImage>(UiBuilder::LoadSprite("UI/Panels/03_slot"), Color{0, 0, 0, 0})
                ->raycastTarget = true;
            auto* b = e->AddComponent<UiButton>();
            b->disabledColor = Color::White();  // the equipped one keeps its green
            Weak<PlayerCustom> w(&pc);
            // Written out instead of using Call, because something has to happen after SetUpgrade
            // returns.
            b->AddListener([w, k] {
                if (MenuController* m = MenuController::instance.get()) m->MenuClick();
                PlayerCustom* p = w.get();
                if (!p) return;
                p->SetUpgrade(k);
                // Once equipped, back to the slots.
                DataController* d = DataController::instance.get();
                // SetUpgrade reports no result, so the flag in the record tells whether it went
                // through. A kind that is not owned leaves the list open.
                if (d && d->playerUp[static_cast<size_t>(k)]) p->CloseUpgradePanel();
            });
            ui.Image("Icon", e, {0.5f, 0.5f}, {0, 0}, {94, 94}, "");
            // SetUpgradePanel reaches the parts by path, such as "Text/Level", so their names and
            // their place under the title must not change.
            UiText* t = ui.Text("Text", e, {0.5f, 0}, {0, -16}, {134, 34}, "", 14, kInk);
            t->bold = true;
            // Children of the title, placed on the picture above it.
            UiText* level =
                ui.Text("Level", t->gameObject, {0.5f, 0.5f}, {-36, 106}, {40, 30}, "", 22, kCream);
            level->bold = true;
            // The question mark has its own listener and opens the info panel without equipping
            // the kind.
            ui.Button("AskButton", t->gameObject, {0.5f, 0.5f}, {40, 106}, {40, 40},
                      "UI/Controls/20_question", Call(&pc, &PlayerCustom::AskUpgrade, k));
            // Off at first, since a kind may have no weapon picture; ShowWeapon decides.
            ui.Image("WeaponImage", t->gameObject, {0.5f, 0.5f}, {6, 48}, {60, 30}, "")
                ->gameObject->SetActive(false);
            pc.upgradeButtons.push_back(b);
        }
    }

    void InfoPanel(GameObject* screenRoot) {
        GameObject* window = nullptr;
        // A child of the screen, like the upgrade list and not inside it, so CloseUpgradePanel has
        // to close both.
        GameObject* panel = MenuOverlay(ui, screenRoot, "UpgradeInfo", {680, 420}, &window);
        panel->SetActive(false);
        pc.askingPanel = panel;
        CloseButton(window, Call(&pc, &PlayerCustom::CloseAskingPanel));
        UiImage* back =
            ui.Image("Back", window, {0, 0.5f}, {140, 10}, {190, 250}, "UI/Panels/01_panel_dark");
        back->preserveAspect = false;
        pc.askI1 = ui.Image("Icon", back->gameObject, {0.5f, 0.5f}, {0, 40}, {130, 130}, "");
        // AskUpgrade shows the weapon here at its full size, which replaces the one given.
        pc.askI2 = ui.Image("Weapon", back->gameObject, {0.5f, 0.5f}, {0, -75}, {110, 50}, "");
        // Title, level and text stay empty until AskUpgrade writes them for the kind asked about.
        pc.upgradeTitle = ui.Text("Title", window, {0.5f, 1}, {95, -70}, {430, 50}, "", 32, kInk);
        pc.upgradeTitle->bold = true;
        pc.askingLevel = ui.Text("Level", window, {0.5f, 1}, {95, -120}, {430, 40}, "", 26, kInk);
        pc.askingText = ui.Text("Text", window, {0.5f, 0.5f}, {95, -50}, {430, 180}, "", 24, kInk);
    }

    void AbilityPanel(GameObject* screenRoot) {
        GameObject* window = nullptr;
        GameObject* panel = MenuOverlay(ui, screenRoot, "Abilities", {880, 540}, &window);
        panel->SetActive(false);
        pc.anilityPanel = panel;
        pc.abliltyPI = window->GetComponent<UiImage>();
        CloseButton(window, Call(&pc, &PlayerCustom::CloseAbilityPanel));
        pc.abilityListT = ui.Text("Title", window, {0.5f, 1}, {0, -66}, {400, 50},
                                  PlayerCustom::kAbilitiesEn, 34, kInk);
        pc.abilityListT->bold = true;
        // Abilities 0..6, then the choice of none.
        for (int a = 0; a <= PlayerCustom::kAbilities; ++a) {
            const bool none = a == PlayerCustom::kAbilities;
            // Ability 5 is in column 1 of row 1: x = -300 + 200 = -100 and y = 70 - 190 = -120.
            const Vec2 pos{-300.0f + static_cast<float>(a % 4) * 200,
                           70.0f - static_cast<float>(a / 4) * 190};
            // The last entry passes 10 and not its own number 7, because SetAbility ignores 7 to
            // 9.
            UiButton* b = ui.Button(
                "Ability" + std::to_string(a), window, {0.5f, 0.5f}, pos, {112, 112},
                "UI/Panels/03_slot",
                Call(&pc, &PlayerCustom::SetAbility, none ? PlayerCustom::kNoAbility : a));
            b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
            UiImage* icon = ui.Image("Icon", b->gameObject, {0.5f, 0.5f}, {0, 0}, {94, 94}, "");
            // Set once here, as an entry keeps its picture whatever the player owns; locks and
            // marks are separate objects on top.
            icon->sprite = UiBuilder::SpriteAt(Catalogue::kAbilityFolder,
                                               none ? Catalogue::kNoAbilityIcon : a);
            // The name hangs on the window, 78 below the middle of the button. It starts in
            // English and SetAbilityPanel replaces it.
            UiText* name = ui.Text(
                "Name", window, {0.5f, 0.5f}, pos + Vec2{0, -78}, {196, 40},
                none ? PlayerCustom::kNoAbilityEn : MenuTexts::abilities[static_cast<size_t>(a)][0],
                20, kInk);
            name->bold = true;
            GameObject* chosen =
                ui.Image("Chosen", b->gameObject, {0, 1}, {8, -8}, {40, 40}, "UI/Icons/11_check")
                    ->gameObject;
            chosen->SetActive(false);
            pc.abilityChosen[static_cast<size_t>(a)] = chosen;
            // The choice of none has no level and no badge. The arrays filled below have no place
            // for it either: abilityT and abilityLocks end at index 6.
            if (none) {
                pc.noAbilityT = name;
                continue;
            }
            pc.abilityT[static_cast<size_t>(a)] = name;
            pc.abilityLocks[static_cast<size_t>(a)] = Lock(b->gameObject, {112, 112});
            // Places 5 to 11 of the badges, one for each ability; place 4 is the count on the
            // ability button.
            pc.unlockAlerts[static_cast<size_t>(5 + a)] = Badge(b->gameObject, "!");
        }
    }
};
}  // namespace

void PlayerScreen::Register() {
    // Passes the function on without calling it, so nothing is built at this point.
    AddMenuContribution(&PlayerScreen::Build);
}

void PlayerScreen::Build(Scene& scene, MenuController& menu, GameObject& canvas) {
    GameObject* holder = scene.CreateObject("PlayerCustom");
    auto* pc = holder->AddComponent<PlayerCustom>();
    // An icon number is a position in this list, so the order in which the folder's pictures load
    // decides which one an upgrade shows.
    pc->upgradeSprite = Resources::LoadAllSprites(Catalogue::kIconFolder);
    pc->abilitySprite = Resources::LoadAllSprites(Catalogue::kAbilityFolder);
    Builder b{UiBuilder(scene), menu, *pc};

    GameObject* window = nullptr;
    GameObject* root = MenuOverlay(b.ui, &canvas, "PlayerScreen", {1240, 680}, &window);
    // Hidden until Open shows it.
    root->SetActive(false);
    pc->screen = root;
    pc->titleT = b.ui.Text("Title", window, {0, 1}, {175, -50}, {300, 50}, MenuTexts::buttons[0][0],
                           36, kInk);
    pc->titleT->bold = true;
    b.CloseButton(window, Call(pc, &PlayerCustom::Close));
    b.Counters(window);
    b.Preview(window);
    b.Characters(window);
    b.Slots(window);
    b.AbilityButton(window);
    // The three panels are attached to the screen's root and not to its window, so they can cover
    // it and still vanish when the screen is hidden.
    b.UpgradeList(root);
    b.InfoPanel(root);
    b.AbilityPanel(root);
    // The second preview belongs to the menu. Its handle is copied now, so the menu must have set
    // it before Build runs.
    pc->player2 = menu.player2;

    Weak<PlayerCustom> w(pc);
    // Entry 0 goes with text 0 of MenuTexts::buttons, which is also this screen's title. The weak
    // handle lets the menu keep the opener after the component is gone.
    menu.openScreen[0] = [w] {
        if (PlayerCustom* p = w.get()) p->Open();
    };
}

}  // namespace grim
