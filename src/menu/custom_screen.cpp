/*
 * Gives the menu's item screens their common helpers, in two groups. The first reaches the shared
 * DataController and MenuController and updates existing widgets; it tolerates a missing
 * controller or widget by doing nothing or using a default. The second builds recurring pieces
 * such as badges, locks, tiles, bars and prices. The groups meet through child names: what a
 * builder calls a child is what an updater later looks up.
 */
#include "menu/custom_screen.hpp"

#include <algorithm>

#include "menu/menu_controller.hpp"
#include "menu/menu_texts.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

// Can be null when no controller exists, so callers test the result before use.
DataController* CustomScreen::Data() {
    return DataController::instance.get();
}

MenuController* CustomScreen::Menu() {
    return MenuController::instance.get();
}

// Like the other forwarding calls below, this quietly does nothing when there is no menu.
void CustomScreen::PlaySound(int x) {
    if (MenuController* m = Menu()) m->PlaySound(x);
}

void CustomScreen::Unlock(int level) {
    if (MenuController* m = Menu()) m->Unlock(level);
}

void CustomScreen::OpenStore(int page) {
    if (MenuController* m = Menu()) m->OpenStore(page);
}

void CustomScreen::UpdateText() {
    if (MenuController* m = Menu()) m->UpdateText();
}

void CustomScreen::MenuAlerts() {
    if (MenuController* m = Menu()) m->CheckAlerts();
}

void CustomScreen::Click() {
    if (MenuController* m = Menu()) m->MenuClick();
}

int CustomScreen::Idiom() {
    const DataController* d = Data();
    // Falls back to English, so texts can still be chosen without saved data.
    return d ? d->idiom : MenuTexts::kEnglish;
}

bool CustomScreen::Spanish() {
    return Idiom() == MenuTexts::kSpanish;
}

const char* CustomScreen::Pick(const char* en, const char* es) {
    return Spanish() ? es : en;
}

// A null sprite hides the whole object, and a later sprite shows it again, so callers need not
// switch it themselves.
void CustomScreen::SetIcon(const Weak<UiImage>& img, const Sprite* s) {
    UiImage* i = img.get();
    if (!i) return;
    i->sprite = s;
    i->gameObject->SetActive(s != nullptr);
}

void CustomScreen::SetText(const Weak<UiText>& t, const std::string& s) {
    if (UiText* w = t.get()) w->text = s;
}

// Null if the button is gone or has no object at that path; ShowChild relies on this and then
// skips the change.
GameObject* CustomScreen::Child(const Weak<UiButton>& b, const char* path) {
    UiButton* button = b.get();
    return button ? button->gameObject->Find(path) : nullptr;
}

void CustomScreen::ShowChild(const Weak<UiButton>& b, const char* path, bool on) {
    if (GameObject* o = Child(b, path)) o->SetActive(on);
}

// Sets the colour on the button's own image, and a button without one still gets its interactable
// state.
void CustomScreen::Tint(const Weak<UiButton>& b, Color c, bool interactable) {
    UiButton* button = b.get();
    if (!button) return;
    button->interactable = interactable;
    if (auto* img = button->gameObject->GetComponent<UiImage>()) img->color = c;
}

// Returns true only when the caller should close the screen itself: Escape went down this frame,
// the screen is visible and no listed panel was open.
bool CustomScreen::EscapeCloses(const Weak<GameObject>& screen,
                                std::initializer_list<const Weak<GameObject>*> panels) {
    if (!Input::GetKeyDown(Key::Escape)) return false;
    GameObject* s = screen.get();
    if (!s || !s->activeInHierarchy()) return false;
    for (const Weak<GameObject>* p : panels)
        if (GameObject* o = p->get(); o && o->activeSelf()) {
            // Closes the first open panel in the order given and stops, so one press takes away
            // one layer. The false result keeps the screen open until the next press.
            o->SetActive(false);
            return false;
        }
    return true;
}

// Zero or less hides the badge. The number goes to the child "Count", the name that Badge gives
// its text.
void CustomScreen::ShowBadge(const Weak<GameObject>& badge, int count) {
    GameObject* b = badge.get();
    if (!b) return;
    b->SetActive(count > 0);
    if (GameObject* t = b->Find("Count"))
        if (auto* text = t->GetComponent<UiText>()) text->text = std::to_string(count);
}

// Levels count from 0 but are shown from 1, so level 0 reads "1"; from the top level on, an "x"
// stands in place of a number.
std::string CustomScreen::ItemLevelLabel(int level) {
    return level >= DataController::kTopItemLevel ? "x" : std::to_string(level + 1);
}

float CustomScreen::ItemLevelFill(int level, int xp) {
    const auto& t = DataController::gunLevels;
    const int top = static_cast<int>(t.size()) - 1;
    // A level outside the table is pulled to its nearest end, so both lookups below stay in range.
    const int l = std::clamp(level, 0, top);
    const int previous = l >= 1 ? t[static_cast<size_t>(l - 1)] : 0;
    const float fill = static_cast<float>(xp - previous) / static_cast<float>(t[static_cast<size_t>(l)]);
    return std::clamp(fill, 0.0f, 1.0f);
}

GameObject* CustomScreen::Badge(UiBuilder& ui, GameObject* parent, float size,
                                const std::string& text) {
    UiImage* b = ui.Image("Badge", parent, {1, 1}, {-4, -4}, {size, size}, "UI/Icons/06_badge");
    UiText* t = ui.Text("Count", b->gameObject, {0.5f, 0.5f}, {0, 0}, {size, size}, text,
                        size * 0.55f);
    t->bold = true;
    // Starts hidden, since the caller is expected to turn it on through ShowBadge once there is
    // something to count.
    b->gameObject->SetActive(false);
    return b->gameObject;
}

GameObject* CustomScreen::Lock(UiBuilder& ui, GameObject* parent, Vec2 size, Vec2 pos) {
    GameObject* o = ui.Object("Lock", parent, {0.5f, 0.5f}, pos, size);
    // The shade darkens the item but is no pointer target, so a press on it can still reach the
    // button underneath.
    o->AddComponent<UiImage>(nullptr, Color{0, 0, 0, 0.55f})->raycastTarget = false;
    // Half of the shorter side, so the padlock fits both wide and tall items: a 200 by 120 area
    // gets one of 60.
    const float pad = std::min(size.x, size.y) * 0.5f;
    ui.Image("Padlock", o, {0.5f, 0.5f}, {0, 0}, {pad, pad}, "UI/Icons/05_lock");
    o->SetActive(false);
    return o;
}

void CustomScreen::CloseButton(UiBuilder& ui, GameObject* window, std::function<void()> fn) {
    UiButton* b = ui.Button("Close", window, {1, 1}, {-24, -24}, {64, 64}, "UI/Controls/12_close",
                            std::move(fn));
    // The window's default button: a pad's B (and Enter with nothing highlighted) closes it,
    // as it closes the menu's other windows.
    if (GameObject* overlay = window->parent())
        if (auto* panel = overlay->GetComponent<UiPanel>()) panel->defaultButtons.emplace_back(b);
}

void CustomScreen::Counters(UiBuilder& ui, MenuController& m, GameObject* window) {
    ui.Image("CoinIcon", window, {1, 1}, {-430, -50}, {44, 44}, "Items/Pickups/00_coin");
    UiText* coins = ui.Text("Coins", window, {1, 1}, {-340, -50}, {120, 44}, "0", 30, kInk);
    coins->alignment = TextAlign::Left;
    coins->bold = true;
    ui.Image("GemIcon", window, {1, 1}, {-250, -50}, {44, 44}, "Items/Pickups/01_gem");
    UiText* gems = ui.Text("Gems", window, {1, 1}, {-165, -50}, {100, 44}, "0", 30, kInk);
    gems->alignment = TextAlign::Left;
    gems->bold = true;
    // Registers the new pair with the menu, which can then refresh these counters along with those
    // of its other windows.
    m.coinsTexts.push_back(coins);
    m.gemsTexts.push_back(gems);
}

// Makes a plain image act as a button. A null sprite name is passed on as an empty one, because a
// string cannot be built from a null pointer.
UiButton* CustomScreen::Tile(UiBuilder& ui, GameObject* parent, const std::string& name, Vec2 pos,
                             Vec2 size, const char* sprite, Color color, std::function<void()> fn) {
    GameObject* o = ui.Object(name, parent, {0.5f, 0.5f}, pos, size);
    auto* img = o->AddComponent<UiImage>(UiBuilder::LoadSprite(sprite ? sprite : ""), color);
    // Set explicitly because the button receives its presses through this image.
    img->raycastTarget = true;
    img->preserveAspect = false;
    auto* b = o->AddComponent<UiButton>();
    b->disabledColor = Color::White();  // the chosen or fitted one keeps its own tint
    b->AddListener(std::move(fn));
    return b;
}

UiImage* CustomScreen::Bar(UiBuilder& ui, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                           const char* fillSprite) {
    UiImage* frame = ui.Image("Bar", parent, anchor, pos, size, "UI/Panels/04_bar_frame");
    frame->preserveAspect = false;
    // The inset is a fifth of the bar's height, at most 5: a bar 20 high gets 4, one 40 high gets
    // 5. This keeps the frame visible around the fill on thin bars too.
    GameObject* f = ui.Fill("Fill", frame->gameObject, std::min(5.0f, size.y * 0.2f));
    auto* img = f->AddComponent<UiImage>(UiBuilder::LoadSprite(fillSprite));
    img->type = UiImage::Type::Filled;
    img->raycastTarget = false;
    // The caller gets the fill and not the frame, since the fill is the part whose amount changes.
    return img;
}

// Returns the text so that the amount can be changed later. The icon is chosen once from `gems`,
// so a price that switches currency needs its icon replaced as well.
UiText* CustomScreen::Price(UiBuilder& ui, GameObject* parent, Vec2 pos, bool gems,
                            const std::string& amount, float fontSize) {
    GameObject* p = ui.Object("Price", parent, {0.5f, 0.5f}, pos, {110, fontSize + 8});
    ui.Image("Icon", p, {0.5f, 0.5f}, {-24, 0}, {fontSize + 4, fontSize + 4},
             gems ? "Items/Pickups/01_gem" : "Items/Pickups/00_coin");
    UiText* t = ui.Text("Text", p, {0.5f, 0.5f}, {16, 0}, {64, fontSize + 8}, amount, fontSize,
                        kCream);
    t->alignment = TextAlign::Left;
    t->bold = true;
    return t;
}

}  // namespace grim
