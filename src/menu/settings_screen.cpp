/*
 * Builds the settings window from a table of rows and keeps its texts in step with the stored
 * settings and the language. Each row carries a function that changes the settings and one that
 * words the value; the buttons run the first through GameSettings::Change, and Refresh runs the
 * second to fill the labels. The language is the exception, as it belongs to DataController and is
 * changed through the menu, which is rebuilt for it. A static flag carries the wish to reopen the
 * window from the old menu to the new one. Button callbacks hold weak handles, so they skip
 * whatever has been destroyed.
 */
#include "menu/settings_screen.hpp"

#include <algorithm>

#include "menu/key_bindings_screen.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "menu/menu_texts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "progress/game_settings.hpp"

namespace grim {

namespace {
constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};
// Has to match the number of rows in Rows(); the two extra entries of kTexts are the title and the
// reset button.
constexpr int kRowLabels = 12;

// Rows find their label at kFirstRow + label, so label 5 reads entry 7, "Language". A new label
// goes at the end, or the numbers in Rows() have to move with it.
const std::array<MenuTexts::Pair, kRowLabels + 2> kTexts{{
    {"Settings", "Ajustes"},
    {"Reset to defaults", "Valores por defecto"},
    {"Music", "Musica"},
    {"Effects", "Efectos"},
    {"Display", "Pantalla"},
    {"Vertical sync", "Sincronia vertical"},
    {"UI scale", "Escala de la interfaz"},
    {"Language", "Idioma"},
    {"Screen shake", "Temblor de pantalla"},
    {"Pause when away", "Pausa al salir"},
    {"Mute when away", "Silencio al salir"},
    {"Automatic fire", "Disparo automatico"},
    {"Touch size", "Tamaño tactil"},
    {"Touch opacity", "Opacidad tactil"},
}};

// Indexed by the numeric value of GameSettings::Display, so the order has to follow that enum.
const std::array<MenuTexts::Pair, 3> kDisplays{{
    {"Window", "Ventana"}, {"Full screen", "Pantalla completa"}, {"Borderless", "Sin bordes"}}};
const MenuTexts::Pair kOn{"On", "Si"}, kOff{"Off", "No"};
const MenuTexts::Pair kHold{"Hold", "Mantener"}, kToggle{"Toggle", "Alternar"};
const MenuTexts::Pair kAuto{"Auto", "Auto"};
const MenuTexts::Pair kKeys{"Keys and buttons", "Teclas y botones"};
// The hint under the window, for the device used last (none after a touch).
const MenuTexts::Pair kKeyboardHint{"Tab, arrows: move    Enter: change",
                                    "Tab, flechas: mover    Enter: cambiar"};
const MenuTexts::Pair kPadHint{"D-pad: move    A: change    B: back", "Cruceta: mover    A: cambiar    B: volver"};

// Clamps rather than rejects, so a language number out of range still gives a text: -1 reads as
// entry 0. The returned pointer is the text's own and doesn't depend on the pair, which lets
// callers pass a temporary one.
const char* Pick(const MenuTexts::Pair& p, int idiom) {
    return p[static_cast<size_t>(std::clamp(idiom, 0, MenuTexts::kLanguages - 1))];
}

std::string Percent(int v) { return std::to_string(v) + "%"; }

// Steps a percentage by `by` within [lo, hi].
void StepIn(int& v, int dir, int by, int lo, int hi) { v = std::clamp(v + dir * by, lo, hi); }

// Falls back to English while there is no DataController.
int Idiom() {
    const DataController* d = DataController::instance.get();
    return d ? d->idiom : 0;
}

// The UI scale's steps: automatic, then 80 .. 120 in tens.
void StepUiScale(GameSettings& s, int dir) {
    // The 0 stands for automatic and sits before the smallest scale, so "<" at 80 goes back to
    // automatic and ">" at 120 stays put.
    std::vector<int> steps{0};
    for (int v = GameSettings::kMinUiScale; v <= GameSettings::kMaxUiScale; v += 10) steps.push_back(v);
    auto it = std::find(steps.begin(), steps.end(), s.uiScale);
    // A stored scale that isn't one of the steps counts as automatic: 85 with dir 1 becomes 80,
    // and with dir -1 becomes 0.
    const int at = it == steps.end() ? 0 : static_cast<int>(it - steps.begin());
    s.uiScale = steps[static_cast<size_t>(std::clamp(at + dir, 0, static_cast<int>(steps.size()) - 1))];
}
}  // namespace

const char* SettingsScreen::Text(int index, int idiom) {
    if (index < 0 || index >= static_cast<int>(kTexts.size())) return "";
    return Pick(kTexts[static_cast<size_t>(index)], idiom);
}

// The table is built on the first call and then shared, so its functions must work only from their
// arguments. Percentages stop at their ends, the display mode wraps around, and the two-way rows
// ignore dir, so both of their buttons flip the value.
const std::vector<SettingsScreen::Row>& SettingsScreen::Rows() {
    using S = GameSettings;
    // The static rows capture this by copy, because the local itself is gone once the first call
    // returns.
    auto onOff = [](bool v, int idiom) -> std::string { return Pick(v ? kOn : kOff, idiom); };
    static const std::vector<Row> rows{
        {0, [](S& s, int d) { StepIn(s.musicVolume, d, 10, 0, 100); },
         [](const S& s, int) { return Percent(s.musicVolume); }},
        {1, [](S& s, int d) { StepIn(s.effectsVolume, d, 10, 0, 100); },
         [](const S& s, int) { return Percent(s.effectsVolume); }},
        {2,
         [](S& s, int d) {
             // The added 3 keeps the remainder from going negative: from 0 with d = -1 it gives (0
             // + 3 - 1) % 3 = 2.
             s.display = static_cast<S::Display>((static_cast<int>(s.display) + 3 + d) % 3);
         },
         [](const S& s, int i) -> std::string {
             return Pick(kDisplays[static_cast<size_t>(s.display)], i);
         }},
        {3, [](S& s, int) { s.vsync = !s.vsync; }, [onOff](const S& s, int i) { return onOff(s.vsync, i); }},
        {4, StepUiScale,
         [](const S& s, int i) -> std::string {
             return s.uiScale == 0 ? Pick(kAuto, i) : Percent(s.uiScale);
         }},
        // The language lives in the progress record; the row only shows and steps it.
        {5, [](S&, int) {}, [](const S&, int i) -> std::string { return Pick({"English", "Español"}, i); }},
        {6, [](S& s, int d) { StepIn(s.shake, d, 25, 0, 100); },
         [onOff](const S& s, int i) { return s.shake == 0 ? onOff(false, i) : Percent(s.shake); }},
        {7, [](S& s, int) { s.pauseOnFocusLoss = !s.pauseOnFocusLoss; },
         [onOff](const S& s, int i) { return onOff(s.pauseOnFocusLoss, i); }},
        {8, [](S& s, int) { s.muteOnFocusLoss = !s.muteOnFocusLoss; },
         [onOff](const S& s, int i) { return onOff(s.muteOnFocusLoss, i); }},
        {9, [](S& s, int) { s.fireMode = s.fireMode == S::FireMode::Hold ? S::FireMode::Toggle : S::FireMode::Hold; },
         [](const S& s, int i) -> std::string { return Pick(s.fireMode == S::FireMode::Hold ? kHold : kToggle, i); }},
        {10, [](S& s, int d) { StepIn(s.touchSize, d, 10, S::kMinTouchSize, S::kMaxTouchSize); },
         [](const S& s, int) { return Percent(s.touchSize); }},
        {11, [](S& s, int d) { StepIn(s.touchOpacity, d, 10, S::kMinTouchOpacity, 100); },
         [](const S& s, int) { return Percent(s.touchOpacity); }},
    };
    return rows;
}

// Creates the widgets mostly without text, remembers them in the component, and lets Refresh fill
// them in at the end. `back` may be null, as each use of it is checked.
GameObject* SettingsScreen::Build(UiBuilder& ui, GameObject* canvas, GameObject* back, MenuController& m) {
    GameObject* window = nullptr;
    GameObject* overlay = MenuOverlay(ui, canvas, "AllSettings", {1180, 660}, &window);
    auto* screen = overlay->AddComponent<SettingsScreen>();
    screen->menu_ = &m;
    Weak<MenuController> menu(&m);
    Weak<GameObject> self(overlay), backW(back);
    auto click = [menu] {
        if (MenuController* c = menu.get()) c->MenuClick();
    };

    UiText* title = ui.Text("Title", window, {0.5f, 1}, {0, -50}, {600, 60}, "", 40, kInk);
    title->bold = true;
    screen->title_ = title;
    UiButton* close = ui.Button("Close", window, {1, 1}, {-24, -24}, {64, 64}, "UI/Controls/12_close",
                                [self, backW, click] {
                                    click();
                                    if (GameObject* o = self.get()) o->SetActive(false);
                                    if (GameObject* o = backW.get()) o->SetActive(true);
                                });
    // Makes the close button a default button of this panel.
    overlay->GetComponent<UiPanel>()->defaultButtons.emplace_back(close);

    // Two columns of six rows.
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The first six rows go left and the rest right. Row 7 lands at x = 275, y = 200 - 1 * 76
        // = 124; a thirteenth row would fall on top of row 6.
        const float x = i < 6 ? -275.0f : 275.0f;
        const float y = 200 - static_cast<float>(i % 6) * 76;
        GameObject* row = ui.Object("Row" + std::to_string(i), window, {0.5f, 0.5f}, {x, y}, {520, 70});
        UiText* label = ui.Text("Label", row, {0, 0.5f}, {130, 0}, {240, 64}, "", 22, kInk);
        label->alignment = TextAlign::Left;
        label->bold = true;
        // Labels and values are added in row order, since Refresh pairs them with Rows() by index.
        screen->labels_.emplace_back(label);
        UiText* value = ui.Text("Value", row, {1, 0.5f}, {-135, 0}, {140, 64}, "", 22, kInk);
        screen->values_.emplace_back(value);
        // The buttons sit at -240 and -30, with the value text centred between them at -135.
        for (int dir : {-1, 1}) {
            Weak<SettingsScreen> sw(screen);
            ui.Button(dir < 0 ? "Less" : "More", row, {1, 0.5f}, {dir < 0 ? -240.0f : -30.0f, 0}, {56, 56},
                      "UI/Buttons/01_blue",
                      [i, dir, click, menu, sw] {
                          click();
                          // Tested by label, not by position, so the language row can be moved
                          // within the table.
                          if (Rows()[i].label == 5) {
                              // The language: the menu rebuilds itself in it (past the first
                              // start), and this window opens again in the new menu.
                              const DataController* d = DataController::instance.get();
                              // Set before ChangeIdiom, so that the Build of the new menu finds
                              // it. Without a DataController or at level 0 it is cleared, and the
                              // window doesn't reopen by itself.
                              reopen_ = d && d->level > 0;
                              if (MenuController* c = menu.get())
                                  c->ChangeIdiom((Idiom() + MenuTexts::kLanguages + dir) % MenuTexts::kLanguages);
                          } else {
                              GameSettings::Change([&](GameSettings& s) { Rows()[i].step(s, dir); });
                          }
                          // The language change may have taken this window away with the old menu,
                          // hence the check through the weak handle.
                          if (SettingsScreen* s = sw.get()) s->Refresh();
                      },
                      dir < 0 ? "<" : ">", 30);
        }
    }
    Weak<SettingsScreen> sw(screen);
    // The bindings' window takes this one's place, as this one took the small one's.
    GameObject* keys = KeyBindingsScreen::Build(ui, canvas, overlay, m);
    Weak<GameObject> keysW(keys);
    UiButton* keysB = ui.Button("KeysButton", window, {0.5f, 0}, {-200, 64}, {340, 70}, "UI/Buttons/00_green",
                                [click, self, keysW] {
                                    click();
                                    if (GameObject* o = self.get()) o->SetActive(false);
                                    if (GameObject* o = keysW.get()) {
                                        o->SetActive(true);
                                        // The bindings' texts are brought up to date each time the
                                        // window is opened.
                                        if (auto* k = o->GetComponent<KeyBindingsScreen>()) k->Refresh();
                                    }
                                },
                                Pick(kKeys, 0), 26);
    // The label is kept so that Refresh can translate it; the English text given to the button is
    // only its first one.
    screen->keys_ = UiBuilder::Label(keysB);
    // Left empty here because Update writes it for the current device.
    UiText* hint = ui.Text("Hint", overlay, {0.5f, 0}, {0, 14}, {900, 26}, "", 20, Color{1, 0.96f, 0.86f, 1});
    screen->hint_ = hint;
    UiButton* reset = ui.Button("Reset", window, {0.5f, 0}, {200, 64}, {340, 70}, "UI/Buttons/02_red",
                                [click, sw] {
                                    click();
                                    // Replaces the whole settings record with a default one. The
                                    // language stays, as it is held by DataController.
                                    GameSettings::Change([](GameSettings& s) { s = GameSettings{}; });
                                    if (SettingsScreen* s = sw.get()) s->Refresh();
                                },
                                Text(kReset, 0), 26);
    screen->reset_ = UiBuilder::Label(reset);
    screen->Refresh();
    // The flag is used up at once, so a later rebuild for another reason leaves the window hidden.
    // Hiding `back` keeps the two windows from showing together.
    if (reopen_) {
        reopen_ = false;
        if (GameObject* o = back) o->SetActive(false);
        overlay->SetActive(true);
    }
    return overlay;
}

// Static because the component that sets it may be gone by the time the new menu is built.
bool SettingsScreen::reopen_ = false;

// Notes what it is about to show before writing the texts, so that Update can tell when they are
// out of date. It changes no setting and can be called at any time.
void SettingsScreen::Refresh() {
    const int idiom = Idiom();
    const GameSettings& s = GameSettings::current();
    shownIdiom_ = idiom;
    shownSettings_ = s;
    if (UiText* t = title_.get()) t->text = Text(kTitle, idiom);
    if (UiText* t = reset_.get()) t->text = Text(kReset, idiom);
    if (UiText* t = keys_.get()) t->text = Pick(kKeys, idiom);
    const auto& rows = Rows();
    // One bound covers both lists, because Build adds a label and a value together.
    for (size_t i = 0; i < rows.size() && i < labels_.size(); ++i) {
        if (UiText* t = labels_[i].get()) t->text = Text(kFirstRow + rows[i].label, idiom);
        if (UiText* t = values_[i].get()) t->text = rows[i].value(s, idiom);
    }
}

// The hint is set on every update, since the last used device can change while the window is open;
// any device other than touch or pad gets the keyboard hint. The texts are rewritten only when the
// language or the settings differ from those Refresh last noted.
void SettingsScreen::Update() {
    if (UiText* t = hint_.get()) {
        const Device d = Input::lastDevice;
        t->text = d == Device::Touch ? "" : Pick(d == Device::Pad ? kPadHint : kKeyboardHint, Idiom());
    }
    // The language or a setting changed elsewhere (the small window's language buttons).
    if (Idiom() != shownIdiom_ || GameSettings::current() != shownSettings_) Refresh();
}

}  // namespace grim
