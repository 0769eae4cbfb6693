/*
 * Builds the widgets of the totem window and hands them to a TotemCustom component, which does the
 * work once the screen is open. Build creates the component and loads its sprites first, then lets
 * Builder lay out the tiles, the stage, the mounts and the two panels. Builder stores each widget
 * that changes later in a field of the component, and child names such as "Price" or "Text/Level"
 * are a contract, since TotemCustom finds those children by name.
 */
#include "menu/totem_screen.hpp"

#include <string>

#include "menu/custom_screen.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "menu/totem_custom.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {

namespace {
using CS = CustomScreen;
using TC = TotemCustom;

constexpr Vec2 kTotemTile{150, 250};
constexpr float kMount = 120;

// Lives only while Build runs. The button callbacks are therefore given the component's address
// and not the Builder's.
struct Builder {
    UiBuilder ui;
    TC& tc;

    // Needs tc.totems filled beforehand, because the pictures are set here once and TotemCustom
    // does not set them again.
    void Totems(GameObject* window) {
        UiImage* frame = ui.Image("Totems", window, {0, 0.5f}, {190, -20}, {340, 560},
                                  "UI/Panels/01_panel_dark");
        frame->preserveAspect = false;
        for (int n = 0; n < TC::kTotems; ++n) {
            // Two columns and two rows: totem 3 lands at (80, -135). The steps of 160 and 265
            // leave gaps of 10 and 15 between tiles of 150 by 250.
            const Vec2 pos{n % 2 == 0 ? -80.0f : 80.0f, 130.0f - static_cast<float>(n / 2) * 265};
            UiButton* b = CS::Tile(ui, frame->gameObject, "Totem" + std::to_string(n), pos, kTotemTile, nullptr,
                               CS::kTileOff, CS::Call(&tc, &TC::ChangeTotem, n));
            GameObject* o = b->gameObject;
            // With fewer pictures than totems, the tiles left over get no sprite.
            ui.Image("Picture", o, {0.5f, 0.5f}, {0, 25}, {110, 160}, "")->sprite =
                n < static_cast<int>(tc.totems.size()) ? tc.totems[static_cast<size_t>(n)] : nullptr;
            UiText* name = ui.Text("Name", o, {0.5f, 0.5f}, {0, -78}, {148, 30}, "", 20, CS::kCream);
            name->bold = true;
            // Totem 0 gets no price tag; the others show 100, 150 and 200, from the same Price
            // function that ChangeTotem charges by.
            if (n > 0) CS::Price(ui, o, {0, -106}, false, std::to_string(TC::Price(n)), 20);
            tc.totemButtons[static_cast<size_t>(n)] = b;
        }
    }

    void Stage(GameObject* window) {
        UiImage* stage = ui.Image("Stage", window, {0.5f, 0.5f}, {-10, -10}, {380, 500}, "UI/Panels/01_panel_dark");
        stage->preserveAspect = false;
        UiImage* stand = ui.Image("Stand", stage->gameObject, {0.5f, 0}, {0, 95}, {200, 80}, "");
        stand->sprite = UiBuilder::SpriteAt("Props/TotemStand", 0);
        // Starts without a sprite, like the name below it. ShowTotem fills both when the screen
        // opens and after each change of totem.
        tc.totemI2 = ui.Image("Totem", stage->gameObject, {0.5f, 0}, {0, 250}, {180, 260}, "");
        tc.totemName = ui.Text("Name", stage->gameObject, {0.5f, 0}, {0, 40}, {340, 56}, "", 38, CS::kCream);
        tc.totemName->bold = true;
    }

    void Mounts(GameObject* window) {
        tc.upgradesT = ui.Text("UpgradesTitle", window, {1, 0.5f}, {-215, 235}, {300, 50}, TC::kUpgradesEn, 32, CS::kInk);
        tc.upgradesT->bold = true;
        for (int i = 0; i < TC::kMounts; ++i) {
            const auto s = static_cast<size_t>(i);
            // The mounts stand at heights 120, -30 and -180, a step of 150 for a size of 120. The
            // bound index i is the mount number that UpgradeSelect stores.
            UiButton* b = ui.Button("Mount" + std::to_string(i), window, {1, 0.5f},
                                    {-215, 120 - static_cast<float>(i) * 150}, {kMount, kMount},
                                    "UI/Panels/03_slot", CS::Call(&tc, &TC::UpgradeSelect, i));
            b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
            tc.mountIcons[s] = ui.Image("Icon", b->gameObject, {0.5f, 0.5f}, {0, 0}, {100, 100}, "");
            tc.mountLevels[s] = ui.Text("Level", b->gameObject, {0, 1}, {24, -22}, {40, 34}, "", 26, CS::kCream);
            tc.mountLevels[s]->bold = true;
            // Lock and badge are made for every mount; ScreenStart decides from the player level
            // and the alerts which of them show.
            tc.mountLocks[s] = CS::Lock(ui, b->gameObject, {kMount, kMount});
            tc.mountBadges[s] = CS::Badge(ui, b->gameObject, 32, "!");
        }
    }

    void UpgradePanel(GameObject* root) {
        GameObject* window = nullptr;
        // MenuOverlay returns the object to show or hide and gives the window inside it through
        // the last argument. The widgets go into the window, while TotemCustom keeps the outer
        // object.
        tc.upgradePanel = MenuOverlay(ui, root, "Upgrades", {900, 560}, &window);
        CS::CloseButton(ui, window, CS::Call(&tc, &TC::CloseUpgradePanel));
        tc.panelTitleT = ui.Text("Title", window, {0.5f, 1}, {0, -50}, {400, 50}, TC::kUpgradesEn, 34, CS::kInk);
        tc.panelTitleT->bold = true;
        UiButton* remove = ui.Button("Remove", window, {0, 1}, {130, -50}, {200, 72}, "UI/Buttons/02_red",
                                     CS::Call(&tc, &TC::RemoveUpgrade), TC::kRemoveEn, 22);
        // Keeps the button's label, so that WriteTexts can put it in the player's language.
        tc.quitarT = UiBuilder::Label(remove);
        for (int k = 0; k < TC::kUpgrades; ++k) {
            // Four tiles to a row: kind 5 is column 1 of row 1, at (-100, -155).
            const Vec2 pos{-300.0f + static_cast<float>(k % 4) * 200, 60.0f - static_cast<float>(k / 4) * 215};
            // The tile's own colour starts invisible, as it serves as the highlight that
            // MarkEquipped turns on.
            UiButton* b = CS::Tile(ui, window, "Upgrade" + std::to_string(k), pos, {180, 200}, "UI/Panels/03_slot",
                               CS::kInvisible, CS::Call(&tc, &TC::SetUpgrade, k));
            GameObject* o = b->gameObject;
            // The picture is "Text", holding its level and its question mark.
            UiImage* pic = ui.Image("Text", o, {0.5f, 0.5f}, {0, 25}, {110, 110}, "UI/Panels/03_slot");
            ui.Text("Level", pic->gameObject, {0, 1}, {20, -18}, {40, 34}, "", 26, CS::kCream)->bold = true;
            // A button of its own inside the tile, so the question mark opens the description
            // while the rest of the tile equips the upgrade.
            ui.Button("AskButton", pic->gameObject, {1, 1}, {-4, -4}, {44, 44}, "UI/Controls/20_question",
                      CS::Call(&tc, &TC::AskPanel, k));
            UiText* name = ui.Text("Name", o, {0.5f, 0.5f}, {0, -62}, {176, 50}, "", 18, CS::kInk);
            name->bold = true;
            tc.upgradeButtons[static_cast<size_t>(k)] = b;
        }
    }

    // The texts and the icon stay empty here; TotemCustom::AskPanel writes them for the kind that
    // was asked about.
    void AskPanel(GameObject* root) {
        GameObject* window = nullptr;
        tc.askPanel = MenuOverlay(ui, root, "UpgradeInfo", {680, 420}, &window);
        CS::CloseButton(ui, window, CS::Call(&tc, &TC::CloseAskPanel));
        UiImage* back = ui.Image("Back", window, {0, 0.5f}, {140, 10}, {190, 250}, "UI/Panels/01_panel_dark");
        back->preserveAspect = false;
        tc.askIcon = ui.Image("Icon", back->gameObject, {0.5f, 0.5f}, {0, 0}, {140, 140}, "");
        tc.askTitle = ui.Text("Title", window, {0.5f, 1}, {95, -70}, {430, 50}, "", 32, CS::kInk);
        tc.askTitle->bold = true;
        tc.askLevel = ui.Text("Level", window, {0.5f, 1}, {95, -120}, {430, 40}, "", 26, CS::kInk);
        tc.askText = ui.Text("Text", window, {0.5f, 0.5f}, {95, -50}, {430, 180}, "", 24, CS::kInk);
    }
};
}  // namespace

// Only hands Build over; nothing is created until Build is called with a scene and a menu.
void TotemScreen::Register() {
    AddMenuContribution(&TotemScreen::Build);
}

void TotemScreen::Build(Scene& scene, MenuController& menu, GameObject& canvas) {
    GameObject* holder = scene.CreateObject("TotemCustom");
    auto* tc = holder->AddComponent<TotemCustom>();
    // The empty icon must go in before the loaded ones, since TotemCustom reads upgrade k at index
    // k + 1. The folder's sprites have to come in the order of the upgrade kinds.
    tc->upgradeSprite = {UiBuilder::LoadSprite("UI/Panels/03_slot")};  // the empty icon
    for (const Sprite* s : Resources::LoadAllSprites("Icons/TotemUpgrades")) tc->upgradeSprite.push_back(s);
    tc->totems = Resources::LoadAllSprites("Totem");
    Builder b{UiBuilder(scene), *tc};
    GameObject* window = nullptr;
    GameObject* root = MenuOverlay(b.ui, &canvas, "TotemScreen", {1240, 680}, &window);
    tc->screen = root;
    tc->titleT = b.ui.Text("Title", window, {0, 1}, {175, -50}, {300, 50}, "Totem", 36, CS::kInk);
    tc->titleT->bold = true;
    CS::CloseButton(b.ui, window, CS::Call(tc, &TotemCustom::Close));
    CS::Counters(b.ui, menu, window);
    b.Totems(window);
    b.Stage(window);
    b.Mounts(window);
    // Both panels get the canvas as their parent, not the window, which is why Open and Close hide
    // them separately from the screen.
    b.UpgradePanel(&canvas);
    b.AskPanel(&canvas);

    // The menu's Totem button opens the screen.
    Weak<TotemCustom> w(tc);
    // The callback holds a weak handle, so a press after the component is gone does nothing.
    menu.openScreen[1] = [w] {
        if (TotemCustom* c = w.get()) c->Open();
    };
}

}  // namespace grim
