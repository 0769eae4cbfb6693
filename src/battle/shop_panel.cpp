#include "battle/shop_panel.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/battle_scene.hpp"
#include "battle/battle_screen.hpp"
#include "catalogue/sm.hpp"
#include "director/battle_contribution.hpp"
#include "director/buy_ammo.hpp"
#include "director/game_controller.hpp"
#include "director/map_layout.hpp"
#include "director/shopping.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/world_text.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "platform/ui/ui_text.hpp"
#include "player/shooting.hpp"
#include "progress/data_controller.hpp"

namespace grim {

namespace {

// Layout of the panel, in reference pixels of the 1280 x 720 canvas.
// The list lies under the HUD's top row and the countdown, above the defences' health bars.
constexpr float kPanelW = 700, kPanelH = 282;
constexpr float kRowH = 86;
constexpr float kButtonW = 150, kButtonH = 64;

GameObject* Ui(Scene& s, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
               Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = s.CreateObject(name, parent);
    auto* r = o->AddComponent<UiRect>();
    r->anchorMin = r->anchorMax = anchor;
    r->pivot = pivot;
    r->size = size;
    o->transform.localPosition = {pos.x, pos.y, 0};
    return o;
}

UiText* Text(Scene& s, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
             const std::string& text, float fontSize, TextAlign align = TextAlign::Center) {
    GameObject* o = Ui(s, name, parent, anchor, pos, size);
    auto* t = o->AddComponent<UiText>(text, fontSize);
    t->alignment = align;
    t->wrap = false;
    return t;
}

enum Colour { kGreen, kBlue, kRed, kYellow, kGrey };

// The interface's buttons, in the art's order: green, blue, red, yellow, grey.
const Sprite* ButtonArt(int colour) {
    return SM::SpriteRef("UI/Buttons#" + std::to_string(colour));
}

// A list button: the price in its first text, the label on its second child.
UiButton* ListButton(Scene& s, GameObject* row, const char* name, float x, int colour,
                     const char* label) {
    GameObject* b = Ui(s, name, row, {1, 0.5f}, {x, 0}, {kButtonW, kButtonH});
    auto* img = b->AddComponent<UiImage>(ButtonArt(colour));
    if (!img->sprite)
        img->color = colour == kGreen  ? Color{0.3f, 0.72f, 0.35f, 1}
                     : colour == kBlue ? Color{0.23f, 0.54f, 0.91f, 1}
                     : colour == kRed  ? Color{0.88f, 0.28f, 0.24f, 1}
                                       : Color{0.94f, 0.72f, 0.19f, 1};
    auto* btn = b->AddComponent<UiButton>();
    Text(s, "Price", b, {0.5f, 0.5f}, {0, 9}, {kButtonW, 32}, "0", 26)->bold = true;
    Text(s, "Label", b, {0.5f, 0.5f}, {0, -17}, {kButtonW, 24}, label, 18);
    b->SetActive(false);
    return btn;
}

// A row of a list: icon, name, level and up to three buttons.
GameObject* Row(Scene& s, GameObject* list, int i, const char* name) {
    GameObject* row = Ui(s, name, list, {0.5f, 1}, {0, -kRowH * (static_cast<float>(i) + 0.5f)},
                         {kPanelW - 60, kRowH - 8});
    auto* bg = row->AddComponent<UiImage>();
    bg->color = i % 2 ? Color{1, 1, 1, 0.06f} : Color{1, 1, 1, 0.12f};
    bg->raycastTarget = false;
    return row;
}

GameObject* List(Scene& s, GameObject* viewport, const char* name, int rows) {
    GameObject* list = Ui(s, name, viewport, {0.5f, 1}, {0, 0},
                          {kPanelW - 60, kRowH * static_cast<float>(rows)}, {0.5f, 1});
    return list;
}

// A row's picture; weapons get a wide box, so that long guns are not drawn thin.
GameObject* RowIcon(Scene& s, GameObject* row, const Sprite* sp, bool wide = false) {
    GameObject* icon = Ui(s, "Icon", row, {0, 0.5f}, {wide ? 66.0f : 48.0f, 0}, wide ? Vec2{118, 66} : Vec2{70, 70});
    auto* img = icon->AddComponent<UiImage>(sp);
    img->preserveAspect = true;
    img->raycastTarget = false;
    if (!sp) img->color = {1, 1, 1, 0.15f};
    return icon;
}

UiText* LevelLabel(Scene& s, GameObject* row) {
    Text(s, "LevelCaption", row, {0, 0.5f}, {330, 14}, {60, 22}, "Lv", 16);
    UiText* t = Text(s, "Level", row, {0, 0.5f}, {330, -10}, {60, 34}, "1", 28);
    t->bold = true;
    t->color = {1, 0.85f, 0.3f, 1};
    return t;
}

void BuildDefenceList(Scene& s, GameObject* viewport, GameController& gc,
                      std::vector<Shopping*>& spots, std::array<Weak<UiText>, 8>& names) {
    GameObject* list = List(s, viewport, "Defences", 8);
    gc.towerS = list;
    const std::vector<const Sprite*> icons = Resources::LoadAllSprites("Icons/Defences");
    std::vector<Weak<UiText>> levels;
    std::array<Shopping::Buttons, 8> buttons;
    Weak<GameController> weak(&gc);
    for (int k = 0; k < 8; ++k) {
        GameObject* row = Row(s, list, k, "Defence");
        RowIcon(s, row,
                static_cast<size_t>(k) < icons.size() ? icons[static_cast<size_t>(k)] : nullptr);
        names[static_cast<size_t>(k)] = Text(s, "Name", row, {0, 0.5f}, {190, 0}, {200, 40},
                                             gc.GetTowerName(k), 26, TextAlign::Left);
        levels.emplace_back(LevelLabel(s, row));
        UiButton* buy = ListButton(s, row, "Buy", -kButtonW / 2 - 12, kGreen, "Buy");
        buy->AddListener([weak, k] {
            if (GameController* g = weak.get()) g->BuyGame(k);
        });
        UiButton* sell = ListButton(s, row, "Sell", -kButtonW * 1.5f - 24, kRed, "Sell");
        sell->AddListener([weak] {
            if (GameController* g = weak.get()) g->Sell();
        });
        UiButton* up = ListButton(s, row, "Upgrade", -kButtonW / 2 - 12, kBlue, "Upgrade");
        up->AddListener([weak] {
            if (GameController* g = weak.get()) g->Upgrade();
        });
        buttons[static_cast<size_t>(k)] = {buy, sell, up};
    }
    for (Shopping* sp : spots) {
        for (int k = 0; k < 8; ++k) sp->ButtonsOf(k) = buttons[static_cast<size_t>(k)];
        sp->levelT = levels;
    }
}

void BuildWeaponList(Scene& s, GameObject* viewport, GameController& gc,
                     std::vector<Shopping*>& spots) {
    GameObject* list = List(s, viewport, "Weapons", 10);
    gc.weaponS = list;
    std::vector<Weak<UiText>> levels;
    std::vector<Weak<UiButton>> buttons;
    Weak<GameController> weak(&gc);
    const DataController* d = DataController::instance.get();
    const bool es = d && d->idiom == 1;
    for (int w = 0; w < 10; ++w) {
        GameObject* row = Row(s, list, w, "Weapon");
        GameObject* icon = RowIcon(s, row, nullptr, true);
        gc.weaponsI[static_cast<size_t>(w)] = icon->GetComponent<UiImage>();
        Text(s, "Name", row, {0, 0.5f}, {230, 0}, {200, 40}, ShopPanel::WeaponName(w, es), 26,
             TextAlign::Left);
        levels.emplace_back(LevelLabel(s, row));
        UiButton* buy = ListButton(s, row, "Buy", -kButtonW / 2 - 12, kGreen, "Buy");
        buy->AddListener([weak, w] {
            if (GameController* g = weak.get()) g->BuyGun(w);
        });
        UiButton* up = ListButton(s, row, "Upgrade", -kButtonW * 1.5f - 24, kBlue, "Upgrade");
        up->AddListener([weak, w] {
            if (GameController* g = weak.get()) {
                g->SetClickedButton(w);
                g->UpgradeGun();
            }
        });
        UiButton* ammo = ListButton(s, row, "Ammo", -kButtonW / 2 - 12, kYellow, "Ammo");
        ammo->AddListener([weak, w] {
            if (GameController* g = weak.get()) {
                g->SetClickedButton(w);
                g->BuyAmmo();
            }
        });
        buttons.emplace_back(buy);
        buttons.emplace_back(up);
        buttons.emplace_back(ammo);
    }
    for (Shopping* sp : spots) {
        sp->weaponB = buttons;
        sp->levelG = levels;
    }
}

// Makes one of the battle screen's weapon slots a button that switches to it: the whole frame
// takes the touch (its picture shows bright for the slot in use), and the weapon's icon sits
// inside its left end.
UiButton* SlotButton(Scene& s, GameObject* slot, Weak<UiImage>& icon) {
    if (!slot) return nullptr;
    auto* b = slot->AddComponent<UiButton>();
    GameObject* i = Ui(s, "Icon", slot, {0, 0.5f}, {GameController::kSlotIcon.x / 2 + 10, 0},
                       GameController::kSlotIcon);
    auto* ii = i->AddComponent<UiImage>();
    ii->preserveAspect = true;
    ii->raycastTarget = false;
    ii->enabled = false;  // until a weapon is shown in it
    icon = ii;
    return b;
}

void AttachShopSpot(GameObject* o, const nlohmann::json& entry, const AssetJson::Where& where) {
    auto* shop = o->AddComponent<Shopping>();
    shop->type = AssetJson::Integer(entry, "type", 1, where);
    // Its mark on the ground (the spot's box stands on it), under the avatar and the defences.
    GameObject* mark = o->scene().CreateObject("Marker", o);
    const auto* box = o->GetComponent<BoxCollider2D>();
    const float h = box ? box->size.y : 1.2f, w = box ? box->size.x : 1.6f;
    mark->transform.localPosition = {0, -h / 2 - 0.12f, 0};
    mark->transform.localScale = {w / 1.8f, 1.1f, 1};
    mark->AddComponent<SpriteRenderer>(SM::SpriteRef("Items/ShopMarker#0"), -16);
}

// The marks are pale until the avatar stands on one: a defence place's lights gold, the
// weapon shop's blue.
Color MarkerColour(int type, bool lit) {
    if (!lit) return {1, 1, 1, 0.7f};
    return type == 1 ? Color{1, 0.8f, 0.15f, 1} : Color{0.3f, 0.75f, 1, 1};
}

// The ammunition box: the box picture, and over it the price tag (hidden until an offer).
void AttachAmmoBox(GameObject* o, const nlohmann::json&, const AssetJson::Where&) {
    Scene& s = o->scene();
    // Nearer the camera than the avatar standing at it, so that a touch reaches the box.
    o->transform.localPosition.z = -1;
    GameObject* pic = s.CreateObject("Box", o);
    pic->transform.localPosition = {0, -0.2f, 0};
    pic->AddComponent<SpriteRenderer>(SM::SpriteRef("Items/Pickups#3"), -15);
    GameObject* tag = s.CreateObject("PriceTag", o);
    tag->transform.localPosition = {0, 1.1f, 0};
    auto* price = tag->AddComponent<WorldText>();
    price->fontSize = 0.36f;
    price->color = {1, 0.9f, 0.35f, 1};
    price->sortingOrder = 202;
    GameObject* label = s.CreateObject("Label", tag);
    label->transform.localPosition = {0, 0.36f, 0};
    auto* lt = label->AddComponent<WorldText>();
    lt->text = "Ammo";
    lt->fontSize = 0.3f;
    lt->sortingOrder = 202;
    auto* box = o->AddComponent<BuyAmmo>();
    box->obj = tag;
    box->ammoCost = price;
    box->ammoT = lt;
    box->bc = o->GetComponent<Collider2D>();
}

}  // namespace

const char* ShopPanel::WeaponName(int w, bool spanish) {
    if (w < 0 || w >= Shooting::kWeapons) return "";
    if (spanish && w == 3) return "Escopeta";
    return Shooting::Info(w).name;
}

ShopPanel* ShopPanel::Build(Scene& s, GameController& gc) {
    std::vector<Shopping*> spots;
    for (const auto& o : s.objects())
        if (auto* sp = o->GetComponent<Shopping>()) spots.push_back(sp);

    GameObject* canvas = s.CreateObject("ShopCanvas");
    // Over the battle screen: an open shop list is read in front of the countdown.
    canvas->AddComponent<Canvas>()->sortingOrder = 11;
    auto* self = canvas->AddComponent<ShopPanel>();
    self->gc = &gc;

    // The shop panel: open while the avatar stands at a shop spot between waves.
    GameObject* panel =
        Ui(s, "ShopList", canvas, {0.5f, 1}, {0, -150}, {kPanelW, kPanelH}, {0.5f, 1});
    auto* bg = panel->AddComponent<UiImage>(SM::SpriteRef("UI/Panels#1"));
    if (!bg->sprite) bg->color = {0.1f, 0.12f, 0.16f, 0.88f};
    // The keyboard's Tab reaches its buttons (the arrows walk the avatar).
    panel->AddComponent<UiPanel>()->keys = true;
    gc.shopList = panel;
    GameObject* viewport =
        Ui(s, "Scroll", panel, {0.5f, 0.5f}, {0, 0}, {kPanelW - 40, kPanelH - 40});
    auto* scr = viewport->AddComponent<UiScrollView>();
    BuildDefenceList(s, viewport, gc, spots, self->names);
    BuildWeaponList(s, viewport, gc, spots);
    scr->SetContent(gc.towerS.get());
    panel->SetActive(false);
    for (Shopping* sp : spots) {
        sp->shop = panel;
        sp->scr = scr;
        if (GameObject* mark = sp->gameObject->Find("Marker"))
            self->markers.emplace_back(sp, mark->GetComponent<SpriteRenderer>());
    }

    // The battle screen's two weapon slots become the slot buttons; the second opens with the
    // first weapon bought.
    Weak<GameController> weak(&gc);
    GameObject* slots[2] = {nullptr, nullptr};
    for (const auto& o : s.objects())
        if (o->GetComponent<UiRect>() && (o->name == "Slot1" || o->name == "Slot2"))
            slots[o->name == "Slot1" ? 0 : 1] = o.get();
    UiButton* b1 = SlotButton(s, slots[0], gc.weap1);
    UiButton* b2 = SlotButton(s, slots[1], gc.weap2);
    if (b1) {
        b1->AddListener([weak] {
            if (GameController* g = weak.get()) g->ChangeWeapon(1);
        });
        // Under the ammunition, inside the frame of the slot in use.
        UiText* badge = Text(s, "Auto", b1->gameObject, {0, 0}, {146, 13}, {80, 14}, "AUTO", 12);
        badge->color = {1, 0.85f, 0.3f, 1};
        badge->bold = true;
        self->autoBadge = badge->gameObject;
    }
    if (b2) {
        b2->interactable = false;
        b2->AddListener([weak] {
            if (GameController* g = weak.get()) g->ChangeWeapon(2);
        });
    }
    gc.weaponB1 = b1;
    gc.weaponB2 = b2;
    return self;
}

void ShopPanel::Start() {
    GameController* g = gc.get();
    if (!g) return;
    // Slot 1's weapon and every weapon of the list in the camouflage chosen for it.
    g->ShowWeaponIcon(g->weap1.get(), g->gunType);
    for (int w = 0; w < 10; ++w)
        g->ShowWeaponIcon(g->weaponsI[static_cast<size_t>(w)].get(), w, false);
    for (auto& i : g->weaponsI)
        if (UiImage* img = i.get()) img->color = Color::White();
}

void ShopPanel::LateUpdate() {
    const GameController* g = gc.get();
    if (!g) return;
    // The badge rides on the slot in use.
    if (GameObject* b = autoBadge.get()) {
        b->SetActive(g->autoShown);
        const UiButton* slot = (g->currentButton == 2 ? g->weaponB2 : g->weaponB1).get();
        if (slot && b->parent() != slot->gameObject) b->SetParent(slot->gameObject, false);
    }
    for (size_t k = 0; k < names.size(); ++k)
        if (UiText* t = names[k].get()) t->text = g->towerT[k];
    for (auto& [spot, mark] : markers)
        if (Shopping* sp = spot.get())
            if (SpriteRenderer* r = mark.get()) r->color = MarkerColour(sp->type, sp->avatarOn());
}

void ShopPanel::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    MapLayout::RegisterAttacher("ShopSpot", AttachShopSpot);
    MapLayout::RegisterAttacher("AmmoBox", AttachAmmoBox);
    AddBattleContribution([](Scene& s, GameController& gc) { Build(s, gc); });
}

}  // namespace grim
