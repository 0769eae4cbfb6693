/*
 * Shows a table of actions against four binding slots and lets the player rebind one slot at a
 * time. A press on a slot calls Listen, which suspends the menus' keyboard handling; Update then
 * waits for a key, writes it into the game settings and ends the wait through Cancel. Refresh
 * rewrites the texts from the current settings and the listening state, so it has to follow a
 * change to either. The suspension must be lifted on every way out of a wait, which Cancel and
 * OnDestroy see to.
 */
#include "menu/key_bindings_screen.hpp"

#include <algorithm>
#include <array>

#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "menu/menu_texts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_keyboard.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "progress/game_settings.hpp"
#include "progress/input_prompts.hpp"

namespace grim {

namespace {
constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};
constexpr Color kWarn{0.75f, 0.12f, 0.08f, 1};
// Columns 0 and 1 are the keyboard's, 2 and 3 the pad's. Slot, the button colours and the modulo
// in Update rely on this split.
constexpr int kColumns = 4;

// Read by position through Label: 0 and 1 are the title and the reset button, 2 and 4 the prompts
// for keyboard and pad, 3 the middle of the conflict warning. Inserting a pair in between would
// shift the others.
const std::array<MenuTexts::Pair, 5> kLabels{{
    {"Keys and buttons", "Teclas y botones"},
    {"Reset", "Restablecer"},
    {"Press a key or button (Esc: cancel)", "Pulsa una tecla o boton (Esc: cancelar)"},
    {"shares a key with", "comparte tecla con"},
    {"Press a key or button (Back: cancel)", "Pulsa una tecla o boton (Back: cancelar)"},
}};

// In the order of the Action values, which ActionText uses as the index.
const std::array<MenuTexts::Pair, InputMap::kActions> kActions{{
    {"Left", "Izquierda"},
    {"Right", "Derecha"},
    {"Jump", "Saltar"},
    {"Fire", "Disparar"},
    {"Melee", "Golpe"},
    {"Reload", "Recargar"},
    {"Ability", "Habilidad"},
    {"Pause", "Pausa"},
}};

// The saved language is clamped because it indexes the text pairs directly; without save data the
// first language is used.
int Idiom() {
    const DataController* d = DataController::instance.get();
    return std::clamp(d ? d->idiom : 0, 0, MenuTexts::kLanguages - 1);
}

const char* ActionText(Action a, int idiom) {
    return kActions[static_cast<size_t>(a)][static_cast<size_t>(idiom)];
}

// Column 1 reads keys[1] and column 3 reads pad[1]. An unset slot holds Key::Count.
Key Slot(const InputMap::Binding& b, int column) {
    return column < 2 ? b.keys[static_cast<size_t>(column)] : b.pad[static_cast<size_t>(column - 2)];
}
}  // namespace

// An unknown index gives an empty text, and a language outside the pair is clamped to the nearer
// one.
const char* KeyBindingsScreen::Label(int index, int idiom) {
    if (index < 0 || index >= static_cast<int>(kLabels.size())) return "";
    return kLabels[static_cast<size_t>(index)][static_cast<size_t>(std::clamp(idiom, 0, 1))];
}

GameObject* KeyBindingsScreen::Build(UiBuilder& ui, GameObject* canvas, GameObject* back, MenuController& m) {
    GameObject* window = nullptr;
    GameObject* overlay = MenuOverlay(ui, canvas, "KeyBindings", {1000, 680}, &window);
    auto* screen = overlay->AddComponent<KeyBindingsScreen>();
    screen->menu_ = &m;
    Weak<MenuController> menu(&m);
    Weak<GameObject> self(overlay), backW(back);
    Weak<KeyBindingsScreen> sw(screen);
    auto click = [menu] {
        if (MenuController* c = menu.get()) c->MenuClick();
    };
    UiText* title = ui.Text("Title", window, {0.5f, 1}, {0, -46}, {600, 56}, "", 36, kInk);
    title->bold = true;
    screen->title_ = title;
    UiButton* close = ui.Button("Close", window, {1, 1}, {-24, -24}, {64, 64}, "UI/Controls/12_close",
                                [self, backW, click, sw] {
                                    click();
                                    // The wait ends before the window is hidden; otherwise the
                                    // menus' keyboard handling would stay suspended with no
                                    // visible way to end it.
                                    if (KeyBindingsScreen* s = sw.get()) s->Cancel();
                                    if (GameObject* o = self.get()) o->SetActive(false);
                                    if (GameObject* o = backW.get()) o->SetActive(true);
                                });
    overlay->GetComponent<UiPanel>()->defaultButtons.emplace_back(close);

    for (size_t a = 0; a < InputMap::kActions; ++a) {
        // Rows run down from 230 in steps of 54, so the eighth sits at -148. A ninth would land at
        // -202, on the status line, which is 140 above the bottom of the 680 high window.
        const float y = 230 - static_cast<float>(a) * 54;
        GameObject* row = ui.Object("Row" + std::to_string(a), window, {0.5f, 0.5f}, {0, y}, {900, 52});
        UiText* name = ui.Text("Action", row, {0, 0.5f}, {95, 0}, {190, 50}, "", 22, kInk);
        name->alignment = TextAlign::Left;
        name->bold = true;
        screen->names_.emplace_back(name);
        std::vector<Weak<UiText>> cells;
        // The column centres come out at 285, 437, 613 and 765. With buttons 144 wide that leaves
        // 8 between neighbours and 32 between the keyboard and pad groups.
        for (int c = 0; c < kColumns; ++c) {
            // Keyboard slots in blue, pad slots in green, a gap between them.
            const float x = 285.0f + static_cast<float>(c) * 152 + (c >= 2 ? 24.0f : 0.0f);
            UiButton* b = ui.Button("Slot" + std::to_string(c), row, {0, 0.5f}, {x, 0}, {144, 50},
                                    c < 2 ? "UI/Buttons/01_blue" : "UI/Buttons/00_green",
                                    [sw, a, c, click] {
                                        click();
                                        if (KeyBindingsScreen* s = sw.get()) s->Listen(static_cast<Action>(a), c);
                                    },
                                    "-", 20);
            cells.emplace_back(UiBuilder::Label(b));
        }
        screen->cells_.push_back(std::move(cells));
    }
    UiText* status = ui.Text("Status", window, {0.5f, 0}, {0, 140}, {900, 44}, "", 22, kWarn);
    status->bold = true;
    screen->status_ = status;
    UiButton* reset = ui.Button("Reset", window, {0.5f, 0}, {0, 62}, {300, 64}, "UI/Buttons/02_red",
                                [sw, click] {
                                    click();
                                    // A pending wait is dropped first, so that the next key
                                    // doesn't overwrite a fresh default. Cancel redraws only if
                                    // there was a wait, and does so before the change, hence the
                                    // separate Refresh below.
                                    if (KeyBindingsScreen* s = sw.get()) s->Cancel();
                                    GameSettings::Change([](GameSettings& g) { g.bindings = InputMap::Defaults(); });
                                    if (KeyBindingsScreen* s = sw.get()) s->Refresh();
                                },
                                Label(1, 0), 24);
    screen->reset_ = UiBuilder::Label(reset);
    // Fills in the title, action names and bindings, which were created empty or with
    // placeholders, and puts the reset label into the current language.
    screen->Refresh();
    return overlay;
}

// Starts the wait for one slot. Called during a wait, it moves the wait to the new slot and starts
// the frame count afresh.
void KeyBindingsScreen::Listen(Action a, int column) {
    action_ = a;
    column_ = std::clamp(column, 0, kColumns - 1);
    listening_ = true;
    // The key or button that pressed the slot is not the one to bind.
    listenFrames_ = 0;
    UiKeyboard::Suspend(true);
    Refresh();
}

// Ends a wait, whether it was given up or has just bound a key. It does nothing when there is
// none, so callers need not check first.
void KeyBindingsScreen::Cancel() {
    if (!listening_) return;
    listening_ = false;
    UiKeyboard::Suspend(false);
    Refresh();
}

// Destroyed in the middle of a wait, the screen still has to give the keyboard back to the menus.
void KeyBindingsScreen::OnDestroy() {
    if (listening_) UiKeyboard::Suspend(false);
}

void KeyBindingsScreen::Update() {
    if (!listening_) return;
    // The first update after Listen only raises the count from 0 to 1; keys are read from the
    // second one on.
    if (listenFrames_++ == 0) return;
    const Key k = Input::FirstKeyDown();
    if (k == Key::Count) return;
    // Checked ahead of the binding, so these two cancel in all four columns and can't be assigned
    // here.
    if (k == Key::Escape || k == Key::PadBack) {
        Cancel();
        return;
    }
    // The wait goes on after such a key, and the player can press another.
    if (!InputMap::Bindable(k)) return;  // Tab, Enter: the menus keep them
    // A pad button goes to the pad slot of the same place, a key to the keyboard slot.
    const size_t slot = static_cast<size_t>(column_ % 2);
    GameSettings::Change([&](GameSettings& g) { InputMap::Bind(g.bindings, action_, slot, k); });
    // The key was bound: whatever else reads it this frame must not act on it.
    Input::Release(k);
    // Leaves the wait after the change is stored, so the redraw in it already shows the new key.
    Cancel();
}

void KeyBindingsScreen::Refresh() {
    const int idiom = Idiom();
    const InputMap::Table& t = GameSettings::current().bindings;
    if (UiText* x = title_.get()) x->text = Label(0, idiom);
    if (UiText* x = reset_.get()) x->text = Label(1, idiom);
    // Only the first conflict found is reported; another pair appears once that one is resolved.
    // If Left and Jump share a key, the text is "Left shares a key with Jump".
    warning_.clear();
    // Build adds a name and a row of cells for each action together, so the bound on the cells
    // covers the names as well.
    for (size_t a = 0; a < InputMap::kActions && a < cells_.size(); ++a) {
        const Action act = static_cast<Action>(a);
        if (UiText* x = names_[a].get()) x->text = ActionText(act, idiom);
        for (int c = 0; c < kColumns; ++c) {
            UiText* x = cells_[a][static_cast<size_t>(c)].get();
            if (!x) continue;
            // Just the cell being rebound shows dots; the rest keep their keys.
            const bool waiting = listening_ && action_ == act && column_ == c;
            const Key k = Slot(t[a], c);
            x->text = waiting ? "..." : k == Key::Count ? "-" : InputPrompts::KeyLabel(k, idiom);
        }
        // Each pair once: the earlier action names the later one.
        for (Action other : InputMap::Conflicts(t, act))
            if (other > act && warning_.empty())
                warning_ = std::string(ActionText(act, idiom)) + " " + Label(3, idiom) + " " +
                           ActionText(other, idiom);
    }
    // The way out of the wait, on the device in hand.
    const int waiting = Input::lastDevice == Device::Pad ? 4 : 2;
    // The prompt takes the place of a conflict warning during the wait, and the redraw in Cancel
    // brings the warning back if the conflict remains.
    if (UiText* x = status_.get()) x->text = listening_ ? Label(waiting, idiom) : warning_;
}

}  // namespace grim
