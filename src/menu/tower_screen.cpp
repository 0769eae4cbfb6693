/*
 * Builds the tower screen's widgets and stores in a TowerCustom the ones it works with later.
 * Register adds Build to the menu's contributions; Build creates the component, loads its sprites,
 * then has Builder lay out the kinds, the detail area and the attachment panel. Clicks go to
 * TowerCustom's methods with an index bound at build time, so a loop's index, the number a method
 * receives and the array slot of the widget must stay the same number.
 */
#include "menu/tower_screen.hpp"

#include <string>

#include "menu/custom_screen.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "menu/tower_custom.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {

namespace {
using CS = CustomScreen;
using TC = TowerCustom;

constexpr Vec2 kKindTile{150, 126};
constexpr float kMount = 110;

// Holds what the three layout steps share. tc is a reference, so a Builder must not outlive the
// component; here it lives only as long as Build runs.
struct Builder {
    UiBuilder ui;
    TC& tc;

    void Kinds(GameObject* window) {
        UiImage* frame = ui.Image("Kinds", window, {0, 0.5f}, {190, -20}, {340, 560},
                                  "UI/Panels/01_panel_dark");
        // Image keeps a sprite's proportions unless told otherwise; the frame has to fill its
        // whole 340 by 560.
        frame->preserveAspect = false;
        for (int t = 0; t < TC::kKinds; ++t) {
            // Two columns filled row by row, with t / 2 rounding down to the row. Kind 5 goes to
            // the right column of the third row: x 80, y 200 - 2 * 133 = -66. Steps of 160 and 133
            // leave gaps of 10 and 7 between tiles of 150 by 126.
            const Vec2 pos{t % 2 == 0 ? -80.0f : 80.0f, 200.0f - static_cast<float>(t / 2) * 133};
            UiButton* b = CS::Tile(ui, frame->gameObject, "Kind" + std::to_string(t), pos, kKindTile, nullptr,
                               CS::kTileOff, CS::Call(&tc, &TC::ChangeImage, t));
            GameObject* o = b->gameObject;
            // The empty path gives an image without a sprite; the next step takes it from towerS,
            // already loaded by Build.
            UiImage* icon = ui.Image("Icon", o, {0.5f, 0.5f}, {0, 16}, {76, 76}, "");
            icon->sprite = tc.towerS[static_cast<size_t>(t)];
            UiText* name = ui.Text("Name", o, {0.5f, 0.5f}, {0, -40}, {148, 30}, "", 17, CS::kCream);
            name->bold = true;
            CS::Price(ui, o, {34, 38}, false, std::to_string(TC::towerCost[static_cast<size_t>(t)]), 18);
            CS::Lock(ui, o, kKindTile);
            CS::Badge(ui, o, 32);
            tc.kindButtons[static_cast<size_t>(t)] = b;
        }
    }

    void Detail(GameObject* window) {
        // The hint shares the area right of the kinds with the detail object. In the 1240 wide
        // window the frame of the kinds ends 360 from the left edge, and the detail object starts
        // at 620 + 170 - 350 = 440.
        tc.hintT = ui.Text("Hint", window, {0.5f, 0.5f}, {170, 0}, {600, 120}, "", 32, CS::kInk);
        tc.hintT->bold = true;
        GameObject* d = ui.Object("Detail", window, {0.5f, 0.5f}, {170, -20}, {700, 560});
        tc.detail = d;
        UiImage* star = ui.Image("Level", d, {0.5f, 0.5f}, {-200, 245}, {76, 76}, "UI/Icons/07_star");
        tc.levelT = ui.Text("Text", star->gameObject, {0.5f, 0.5f}, {0, -3}, {70, 50}, "1", 30, CS::kInk);
        tc.levelT->bold = true;
        tc.nameT = ui.Text("Name", d, {0.5f, 0.5f}, {30, 245}, {380, 56}, "", 38, CS::kInk);
        tc.nameT->bold = true;
        UiImage* stage = ui.Image("Stage", d, {0.5f, 0.5f}, {0, 80}, {460, 250}, "UI/Panels/01_panel_dark");
        stage->preserveAspect = false;
        tc.picture = ui.Image("Picture", stage->gameObject, {0.5f, 0.5f}, {15, -15}, {220, 220}, "");
        tc.levelBar = CS::Bar(ui, d, {0.5f, 0.5f}, {0, -70}, {340, 30});
        tc.upgradesT = ui.Text("UpgradesTitle", d, {0.5f, 0.5f}, {0, -120}, {300, 40}, TC::kUpgradesEn, 26, CS::kInk);
        tc.upgradesT->bold = true;
        for (int i = 0; i < TC::kMounts; ++i) {
            const auto s = static_cast<size_t>(i);
            // The mounts stand at x -125, 0 and 125, which leaves 15 between buttons 110 wide.
            UiButton* b = ui.Button("Mount" + std::to_string(i), d, {0.5f, 0.5f},
                                    {-125 + static_cast<float>(i) * 125, -200}, {kMount, kMount},
                                    "UI/Panels/03_slot", CS::Call(&tc, &TC::SetattachmentsPanel, i));
            b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
            tc.mountIcons[s] = ui.Image("Icon", b->gameObject, {0.5f, 0.5f}, {0, 0}, {92, 92}, "");
            tc.mountLocks[s] = CS::Lock(ui, b->gameObject, {kMount, kMount});
            tc.mountBadges[s] = CS::Badge(ui, b->gameObject, 30, "!");
        }
    }

    void AttachmentPanel(GameObject* root) {
        GameObject* window = nullptr;
        GameObject* panel = MenuOverlay(ui, root, "Attachments", {900, 560}, &window);
        tc.attachmentPanel = panel;
        CS::CloseButton(ui, window, CS::Call(&tc, &TC::CloseAttachmentPanel));
        tc.attachmentsTitleT = ui.Text("Title", window, {0.5f, 1}, {0, -50}, {400, 50}, TC::kUpgradesEn, 34, CS::kInk);
        tc.attachmentsTitleT->bold = true;
        UiButton* remove = ui.Button("Remove", window, {0, 1}, {130, -50}, {200, 72}, "UI/Buttons/02_red",
                                     CS::Call(&tc, &TC::RemoveAttachment), TC::kRemoveEn, 22);
        // Label looks up the child that Button makes for a label that is not empty, so quitarT
        // depends on kRemoveEn having text.
        tc.quitarT = UiBuilder::Label(remove);
        for (int k = 0; k < TC::kAttachments; ++k) {
            // Four to a row: attachment 6 is in column 2 of row 1, so x is -300 + 2 * 200 = 100
            // and y is 60 - 215 = -155.
            const Vec2 pos{-300.0f + static_cast<float>(k % 4) * 200, 60.0f - static_cast<float>(k / 4) * 215};
            UiButton* b = CS::Tile(ui, window, "Attachment" + std::to_string(k), pos, {180, 200}, "UI/Panels/03_slot",
                               CS::kInvisible, CS::Call(&tc, &TC::AddAtachment, k));
            GameObject* o = b->gameObject;
            ui.Image("Icon", o, {0.5f, 0.5f}, {0, 30}, {100, 100}, "")->sprite =
                tc.attachments[static_cast<size_t>(k)];
            UiText* name = ui.Text("Name", o, {0.5f, 0.5f}, {0, -45}, {176, 44}, "", 17, CS::kInk);
            name->bold = true;
            UiText* price = CS::Price(ui, o, {0, -82}, false, std::to_string(TC::attCost[static_cast<size_t>(k)]), 22);
            price->color = CS::kInk;
            CS::Lock(ui, o, {104, 104}, {0, 30});  // over the icon: the name and price stay readable
            tc.attachmentButtons[static_cast<size_t>(k)] = b;
        }
    }
};
}  // namespace

void TowerScreen::Register() {
    AddMenuContribution(&TowerScreen::Build);
}

void TowerScreen::Build(Scene& scene, MenuController& menu, GameObject& canvas) {
    // The component gets an object of its own, apart from the overlay, so hiding the overlay does
    // not switch the component off with it.
    GameObject* holder = scene.CreateObject("TowerCustom");
    auto* tc = holder->AddComponent<TowerCustom>();
    // Both sprite arrays must be filled before the layout below, which copies their pointers into
    // the icons once. An index past the end of the folder leaves null there.
    for (int k = 0; k < TC::kAttachments; ++k)
        tc->attachments[static_cast<size_t>(k)] = UiBuilder::SpriteAt("Icons/TowerAttachments", k);
    for (int t = 0; t < TC::kKinds; ++t) tc->towerS[static_cast<size_t>(t)] = UiBuilder::SpriteAt("Icons/Defences", t);
    Builder b{UiBuilder(scene), *tc};
    GameObject* window = nullptr;
    GameObject* root = MenuOverlay(b.ui, &canvas, "TowerScreen", {1240, 680}, &window);
    tc->screen = root;
    tc->titleT = b.ui.Text("Title", window, {0, 1}, {175, -50}, {300, 50}, "Tower", 36, CS::kInk);
    tc->titleT->bold = true;
    CS::CloseButton(b.ui, window, CS::Call(tc, &TowerCustom::Close));
    CS::Counters(b.ui, menu, window);
    b.Kinds(window);
    b.Detail(window);
    b.AttachmentPanel(&canvas);

    // The menu's Tower button opens the screen.
    Weak<TowerCustom> w(tc);
    // The handler keeps a weak handle, so a press after the component is gone does nothing.
    menu.openScreen[3] = [w] {
        if (TowerCustom* c = w.get()) c->Open();
    };
}

}  // namespace grim
