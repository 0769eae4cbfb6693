/*
 * Drives the menu screen where the player buys weapons, camouflages and attachments and chooses
 * what each weapon carries. Open shows the screen and ScreenStart fills it from the save record;
 * ChangeW then puts one weapon on show and sets currentW, which the camouflage, mount and alert
 * methods read. Purchases and choices go into the DataController record first and UpdatePanel
 * redraws pictures, names and statistics from it, so it has to run after the record changes.
 * attachmentsAdd mirrors the record's gunPlus flags by mount, and FitMounts rebuilds it when a
 * weapon is shown.
 */
#include "menu/weapon_custom.hpp"

#include <algorithm>

#include "catalogue/sm.hpp"
#include "menu/custom_screen.hpp"
#include "menu/level_up_rewards.hpp"
#include "menu/menu_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<WeaponCustom> WeaponCustom::instance;

// The index is the weapon number shared with weaponCost, weaponUnlock and the record's arrays, so
// a row cannot move alone. The eight pairs follow the order of StatLabel: first the base value,
// then the value with the attachment of the same number. The Clock's first pair, 15 and 30, is its
// damage without and with attachment 0.
const std::array<WeaponCustom::Row, WeaponCustom::kWeapons> WeaponCustom::rows{{
    {"Clock", {{{15, 30}, {80, 92}, {70, 80}, {80, 93}, {1, 2}, {12, 20}, {12, 20}, {60, 100}}}, {215, 142}},
    {"Uzi", {{{10, 20}, {30, 46}, {90, 100}, {65, 78}, {1, 2}, {8, 15}, {20, 30}, {100, 150}}}, {235, 210}},
    {"AK-17", {{{20, 32}, {76, 85}, {80, 91}, {40, 55}, {1, 2}, {12, 20}, {24, 32}, {120, 160}}}, {330, 115}},
    {"Shotgun", {{{84, 96}, {30, 40}, {20, 35}, {15, 30}, {1, 2}, {24, 32}, {7, 11}, {28, 44}}}, {315, 65}},
    {"Revolver", {{{70, 82}, {95, 100}, {25, 36}, {20, 40}, {2, 3}, {25, 35}, {7, 11}, {35, 55}}}, {186, 120}},
    {"MA-2", {{{45, 54}, {90, 97}, {70, 60}, {45, 30}, {1, 2}, {25, 35}, {24, 36}, {120, 180}}}, {295, 110}},
    {"Sniper", {{{95, 105}, {95, 100}, {10, 25}, {45, 57}, {3, 4}, {35, 48}, {12, 18}, {72, 108}}}, {330, 80}},
    {"Bazooka", {{{400, 96}, {90, 96}, {60, 70}, {85, 93}, {1, 1}, {30, 42}, {1, 1}, {8, 13}}}, {325, 90}},
    {"RK-7", {{{40, 50}, {70, 80}, {81, 87}, {4, 12}, {1, 2}, {30, 40}, {60, 76}, {240, 304}}}, {340, 110}},
    {"Nailgun", {{{50, 60}, {90, 96}, {68, 75}, {70, 80}, {1, 1}, {40, 50}, {20, 28}, {100, 140}}}, {150, 130}},
}};

namespace {
using CS = CustomScreen;

constexpr Color kBaseText{0, 0.5f, 1, 1};
constexpr Color kPlusText{0.35f, 1, 0.3f, 1};
// Alpha 0 keeps the tint of a camouflage that is not worn from showing; the worn one gets the
// visible green.
constexpr Color kCammoOff{0.3f, 1, 0.25f, 0};
constexpr Color kCammoOn{0.3f, 1, 0.25f, 0.8f};
// Statistic 4 (bullet life, a few units) is drawn at a quarter per unit.
constexpr float kLifeBarScale = 0.25f;
constexpr int kMountAlerts = 3;  // weapon-screen flags 0..2 are the mounts

// Has to pass before a weapon number is cast to size_t, since a negative one would become a huge
// index.
bool Valid(int w) {
    return w >= 0 && w < WeaponCustom::kWeapons;
}
}  // namespace

// The first component to wake keeps the global; a second one leaves it alone.
void WeaponCustom::Awake() {
    if (!instance) instance = this;
}

// Clears the global only if it still points here, so destroying a second component does not drop
// the first.
void WeaponCustom::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void WeaponCustom::Update() {
    // Escape closes the topmost of the screen's panels, then the screen.
    if (CS::EscapeCloses(screen, {&attachmentPanel, &cammoPanel})) Close();
}

void WeaponCustom::Open() {
    Show(screen, true);
    Show(attachmentPanel, false);
    Show(cammoPanel, false);
    ScreenStart();
}

// The two panels are windows of their own beside the screen, not children of it, so hiding the
// screen alone would leave an open panel standing.
void WeaponCustom::Close() {
    Show(screen, false);
    Show(attachmentPanel, false);
    Show(cammoPanel, false);
}

void WeaponCustom::ScreenStart() {
    DataController* d = CS::Data();
    if (!d) return;
    WriteTexts();
    attachmentsAdd.fill(kEmpty);
    for (const auto& m : mountIcons) CS::SetIcon(m, nullptr);
    // Weapon 0 costs 0 coins and needs level 0, so a record that lacks it passes through the
    // purchase branch of ChangeW and gets it for nothing.
    ChangeW(0);
    ShowWeaponButtons();
    CheckAlerts();
    CS::UpdateText();
}

void WeaponCustom::WriteTexts() {
    const int idiom = CS::Idiom();
    CS::SetText(titleT, CS::Pick("Gun", "Arma"));
    CS::SetText(upgradesT, CS::Pick(kUpgradesEn, "Mejoras"));
    CS::SetText(attachmentsTitleT, CS::Pick(kUpgradesEn, "Mejoras"));
    CS::SetText(quitarT, CS::Pick(kRemoveEn, "Quitar\nActual"));
    CS::SetText(cammoT, CS::Pick("Camo", "Camuflaje"));
    CS::SetText(cammosTitleT, CS::Pick("Camouflages", "Camuflajes"));
    for (int i = 0; i < kStats; ++i) CS::SetText(statLabels[static_cast<size_t>(i)], StatLabel(i, idiom));
}

// Starts at 1 because weapon 0 is built without a Price child. The price appears only once the
// player's level allows the purchase; until then the lock stands alone. ScreenStart has already
// checked the record pointer.
void WeaponCustom::ShowWeaponButtons() {
    DataController* d = CS::Data();
    for (int w = 1; w < kWeapons; ++w) {
        const auto i = static_cast<size_t>(w);
        const bool locked = d->level < weaponUnlock[i];
        CS::ShowChild(weaponButtons[i], "Lock", locked);
        CS::ShowChild(weaponButtons[i], "Price", !locked && !d->gunsB[i]);
    }
}

// Handles a click on a weapon tile. An owned weapon is put on show; one that is not owned is
// refused for its level first, then bought if the coins suffice, and otherwise refused with a
// sound. A refusal leaves currentW and the screen on the previous weapon.
void WeaponCustom::ChangeW(int x) {
    DataController* d = CS::Data();
    if (!d || !Valid(x)) return;
    const auto w = static_cast<size_t>(x);
    if (!d->gunsB[w]) {
        if (d->level < weaponUnlock[w]) {
            CS::Unlock(weaponUnlock[w]);
            CS::PlaySound(1);
            return;
        }
        if (d->coins >= weaponCost[w]) {
            d->coins -= weaponCost[w];
            d->gunsB[w] = true;
            // Camouflage 0 comes with the weapon, so a newly bought one has something it may wear.
            d->cammosB[w][0] = true;
            d->SaveData();
            // gunsB is set by now, so this second call skips the purchase and goes straight to
            // showing the weapon; it cannot recurse further.
            ChangeW(x);
            CS::UpdateText();
            CS::PlaySound(0);
            // ShowWeaponButtons runs only when the screen opens, so the price of the bought tile
            // is hidden here.
            CS::ShowChild(weaponButtons[w], "Price", false);
            return;
        }
        // Too few coins: the store opens only on one value of a random draw, not at each failed
        // click.
        if (Random::Range(0, 1) == 1) CS::OpenStore(kStorePage);
        CS::PlaySound(1);
        return;
    }
    // Level, experience and the camouflage lock.
    const int level = d->gunLevel[w];
    CS::SetText(levelT, CS::ItemLevelLabel(level));
    Show(cammoLock, level == 0);
    if (UiImage* bar = levelBar.get()) bar->fillAmount = CS::ItemLevelFill(level, d->gunxp[w]);

    // Must be set before CheckAlerts, UpdatePanel and FitMounts below, which all work on currentW.
    currentW = x;
    const auto alert = static_cast<size_t>(LevelUpRewards::kWeaponAlert + x);
    if (d->playerAlert[alert]) {
        // Looking at the weapon is what settles its player-level alert; CheckAlerts then counts
        // the badge without it.
        d->playerAlert[alert] = false;
        CS::MenuAlerts();
    }
    CheckAlerts();

    for (int i = 0; i < kWeapons; ++i)
        CS::Tint(weaponButtons[static_cast<size_t>(i)], i == x ? CS::kTileOn : CS::kTileOff, i != x);
    UpdatePanel();
    if (Animator* a = anim.get()) a->SetTrigger("Change");

    // Mounts open with the weapon's level: mount m from level m + 2.
    for (int m = 0; m < kMounts; ++m) Show(mountLocks[static_cast<size_t>(m)], level <= m + 1);
    FitMounts();
}

// Rebuilds the mounts from gunPlus, which stores which attachments are fitted but not on which
// mount. They are dealt out in rising order: with 2 and 5 fitted, mount 0 gets 2 and mount 1 gets
// 5, even if the player placed them the other way round.
void WeaponCustom::FitMounts() {
    DataController* d = CS::Data();
    const auto w = static_cast<size_t>(currentW);
    for (int m = 0; m < kMounts; ++m) {
        attachmentsAdd[static_cast<size_t>(m)] = kEmpty;
        CS::SetIcon(mountIcons[static_cast<size_t>(m)], nullptr);
    }
    bool repaired = false;
    for (int k = 0; k < kAttachments; ++k) {
        // Resets the button left over from the weapon shown before; Fit marks it again if this
        // weapon carries the attachment.
        MarkFitted(k, false);
        if (!d->gunPlus[w][static_cast<size_t>(k)]) continue;
        // kEmpty is 10, outside the attachment numbers 0..7, so it cannot be mistaken for a fitted
        // one.
        auto free = std::find(attachmentsAdd.begin(), attachmentsAdd.end(), kEmpty);
        if (free == attachmentsAdd.end()) {
            // A record with more than three fitted keeps the first three.
            d->SetGunPlus(currentW, k, false);
            repaired = true;
            continue;
        }
        Fit(static_cast<int>(free - attachmentsAdd.begin()), k);
    }
    if (repaired) d->SaveData();
}

// Changes only the screen's side, the mount and the button. The caller sees to gunPlus, which lets
// FitMounts use this for attachments already recorded.
void WeaponCustom::Fit(int mount, int k) {
    const auto m = static_cast<size_t>(mount);
    attachmentsAdd[m] = k;
    CS::SetIcon(mountIcons[m], attachmentIcons[static_cast<size_t>(k)]);
    MarkFitted(k, true);
}

// A fitted attachment's button is tinted and no longer selectable, so the same one cannot be
// picked for a second mount.
void WeaponCustom::MarkFitted(int k, bool fitted) {
    CS::Tint(attachmentButtons[static_cast<size_t>(k)], fitted ? CS::kFitted : CS::kInvisible, !fitted);
}

// Empties a mount both in the record and on screen, without saving; the callers save once their
// whole change is done. An empty mount holds 10, fails the range check and is left as it is.
void WeaponCustom::TakeOff(int mount) {
    DataController* d = CS::Data();
    const auto m = static_cast<size_t>(mount);
    const int k = attachmentsAdd[m];
    if (k < 0 || k >= kAttachments) return;
    d->SetGunPlus(currentW, k, false);
    MarkFitted(k, false);
    attachmentsAdd[m] = kEmpty;
    CS::SetIcon(mountIcons[m], nullptr);
}

// An unknown weapon gives null, an unknown camouflage falls back to 0. The sprite comes from the
// SM set if there is one long enough, otherwise from the weapon's folder by the same index.
const Sprite* WeaponCustom::WeaponSprite(int w, int c) {
    if (!Valid(w)) return nullptr;
    if (c < 0 || c >= kCammos) c = 0;
    // The Bazooka has two pictures per camouflage, so camouflage 3 is at index 6; the other
    // weapons have one.
    const int index = w == kBazooka ? 2 * c : c;
    if (SM* sm = SM::instance.get()) {
        const SM::Set& set = sm->Weapon(w);
        if (index < static_cast<int>(set.size())) return set[static_cast<size_t>(index)];
    }
    return UiBuilder::SpriteAt(SM::WeaponFolder(w), index);
}

void WeaponCustom::UpdatePanel() {
    DataController* d = CS::Data();
    if (!d) return;
    const auto w = static_cast<size_t>(currentW);
    // Every tile is redrawn, not just the current one, because each weapon wears its own
    // camouflage.
    for (int i = 0; i < kWeapons; ++i)
        if (UiImage* g = CS::ChildOf<UiImage>(weaponButtons[static_cast<size_t>(i)], "Gun"))
            g->sprite = WeaponSprite(i, d->gunCammo[static_cast<size_t>(i)]);
    // Clamped because it also indexes the swatch and has to match one of the camouflage buttons.
    const int worn = std::clamp(d->gunCammo[w], 0, kCammos - 1);
    if (UiImage* big = bigPicture.get()) {
        big->sprite = WeaponSprite(currentW, worn);
        // The pictures differ in proportions, so the rectangle takes the size given in the
        // weapon's row.
        if (auto* r = big->gameObject->GetComponent<UiRect>()) r->size = rows[w].size;
    }
    if (UiImage* s = cammoSwatch.get()) s->sprite = UiBuilder::SpriteAt("Guns/Cammos", worn);
    for (int c = 0; c < kCammos; ++c)
        CS::Tint(cammoButtons[static_cast<size_t>(c)], c == worn ? kCammoOn : kCammoOff, c != worn);
    const int idiom = CS::Idiom();
    for (int k = 0; k < kAttachments; ++k)
        if (UiText* t = CS::ChildOf<UiText>(attachmentButtons[static_cast<size_t>(k)], "Name"))
            t->text = AttachmentName(currentW, k, idiom);
    CS::SetText(nameT, rows[w].title);
    for (int i = 0; i < kStats; ++i) {
        const auto s = static_cast<size_t>(i);
        // Attachment i improves statistic i, so one index serves both the row and gunPlus.
        const Stat st = rows[w].stats[s];
        const bool fitted = d->gunPlus[w][s];
        // The figure changes only if the attachment raises it. The MA-2's ratio goes from 70 to
        // 60, so with attachment 2 fitted the text stays at 70 in the base colour.
        const bool better = fitted && st.plus > st.base;
        if (UiText* t = statTexts[s].get()) {
            t->text = std::to_string(better ? st.plus : st.base) + (i >= 1 && i <= 3 ? "%" : "");
            t->color = better ? kPlusText : i < 6 ? kBaseText : Color::White();
        }
        // A fill of 1 is a full bar, so most statistics count as hundredths: 80 fills 0.8. Bullet
        // life is a small number, and a life of 2 fills 0.5.
        const float scale = i == 4 ? kLifeBarScale : 0.01f;
        const float baseFill = static_cast<float>(st.base) * scale;
        // Values above 100 are cut to a full bar: the Uzi's reserve of 150 with its attachment
        // fills 1, while the text still says 150.
        const float plusFill =
            fitted ? static_cast<float>(i == 4 ? st.plus : std::min(st.plus, 100)) * scale
                   : baseFill;
        if (UiImage* b = baseBars[s].get()) b->fillAmount = baseFill;
        if (UiImage* b = plusBars[s].get()) b->fillAmount = plusFill;
    }
}

// Camouflages open at stored level 1. The message says 2 because the level shown to the player is
// one above the stored one.
void WeaponCustom::OpenCammoPanel() {
    DataController* d = CS::Data();
    if (!d) return;
    if (d->gunLevel[static_cast<size_t>(currentW)] == 0) {
        CS::PlaySound(1);
        CS::Unlock(2);
        return;
    }
    Show(cammoPanel, true);
    ShowCammoLocks();
    CheckAlerts();
}

// An unowned camouflage shows the lock with either a price or the level that grants it, never
// both.
void WeaponCustom::ShowCammoLocks() {
    DataController* d = CS::Data();
    const auto w = static_cast<size_t>(currentW);
    for (int c = 0; c < kCammos; ++c) {
        const auto i = static_cast<size_t>(c);
        const bool owned = d->cammosB[w][i];
        CS::ShowChild(cammoButtons[i], "Lock", !owned);
        CS::ShowChild(cammoButtons[i], "Price", !owned && cammosCost[i] != kNotForSale);
        CS::ShowChild(cammoButtons[i], "Level", !owned && cammosCost[i] == kNotForSale);
    }
}

int WeaponCustom::CammoAlert(int c) {
    // Camouflages 0..21 clear the flag of their group; 22 (the top level's) has a flag of
    // its own, 9, which would otherwise stay lit for good.
    if (c == 22) return 9;
    // Camouflage 23 has no flag, so it gives -1 and ChangeCammo clears nothing.
    if (c < 0 || c > 21) return -1;
    // Camouflage 5 gives flag 4 and 21 gives flag 8. The groups must agree with kFlagCammo in
    // CheckAlerts, or wearing the announced camouflage would not put out its badge.
    return (c - 1) / 4 + 3;  // toward zero: 0..4 give flag 3
}

// Buys the camouflage if needed, then wears it at once. Numbers below 18 are paid in coins, the
// rest in gems, and those marked kNotForSale only report the level that grants them.
void WeaponCustom::ChangeCammo(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kCammos) return;
    const auto w = static_cast<size_t>(currentW);
    const auto c = static_cast<size_t>(x);
    if (!d->cammosB[w][c]) {
        const int price = cammosCost[c];
        if (price == kNotForSale) {
            // From 18 on the index is shifted by 2 so that 21 and 22 part: 23 / 4 is 5 and 24 / 4
            // is 6, giving levels 5 and 6. Plain division would give 5 for both.
            CS::Unlock(cammosUnlock[static_cast<size_t>(x >= kFirstGemCammo ? (x + 2) / 4 : x / 4)]);
            CS::PlaySound(1);
            return;
        }
        if (x >= kFirstGemCammo) {
            // Too few gems never opens the store.
            if (d->gems < price) {
                CS::PlaySound(1);
                return;
            }
            d->gems -= price;
        } else {
            if (d->coins < price) {
                if (Random::Range(0, 2) == 1) CS::OpenStore(kStorePage);
                CS::PlaySound(1);
                return;
            }
            d->coins -= price;
        }
        d->cammosB[w][c] = true;
        d->SaveData();
        CS::UpdateText();
        CS::PlaySound(0);
        CS::ShowChild(cammoButtons[c], "Lock", false);
        CS::ShowChild(cammoButtons[c], "Price", false);
    }
    const int flag = CammoAlert(x);
    if (flag >= 0) ClearAlert(flag);
    d->gunCammo[w] = x;
    RefreshMenuPreviews();
    d->SaveData();
    UpdatePanel();
}

// The menu itself pictures weapons 8 and 2, so their sprites follow the camouflage just chosen.
// Both are refreshed whichever weapon changed.
void WeaponCustom::RefreshMenuPreviews() {
    MenuController* m = CS::Menu();
    DataController* d = CS::Data();
    if (!m || !d) return;
    constexpr int kRk7 = 8;
    constexpr int kAk17 = 2;
    if (UiImage* i = m->playerCgun.get()) i->sprite = WeaponSprite(kRk7, d->gunCammo[kRk7]);
    if (UiImage* i = m->playerPanelGun.get()) i->sprite = WeaponSprite(kAk17, d->gunCammo[kAk17]);
}

// Returns early when the flag is already down, which spares the recount, save and menu update in
// CheckAlerts.
void WeaponCustom::ClearAlert(int flag) {
    DataController* d = CS::Data();
    auto& f = d->weaponAlert[static_cast<size_t>(currentW)][static_cast<size_t>(flag)];
    if (!f) return;
    f = false;
    CheckAlerts();
}

// Opens the attachment panel for one mount and remembers it in currentAttachment, which
// AddAtachment and RemoveAttachment then act on.
void WeaponCustom::SelectAddAtachment(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kMounts) return;
    // The same rule as the mount locks in ChangeW. At stored level 2, mount 1 is refused (2 >= 2)
    // and the message names level 4; at stored level 3 it opens.
    if (x + 1 >= d->gunLevel[static_cast<size_t>(currentW)]) {
        CS::PlaySound(1);
        CS::Unlock(x + 3);
        return;
    }
    // Flags 0..2 carry the mount's own number.
    ClearAlert(x);
    currentAttachment = x;
    Show(attachmentPanel, true);
    ShowAttachmentLocks();
}

void WeaponCustom::ShowAttachmentLocks() {
    DataController* d = CS::Data();
    const auto w = static_cast<size_t>(currentW);
    for (int k = 0; k < kAttachments; ++k) {
        const bool owned = d->gunPlusB[w][static_cast<size_t>(k)];
        CS::ShowChild(attachmentButtons[static_cast<size_t>(k)], "Lock", !owned);
        CS::ShowChild(attachmentButtons[static_cast<size_t>(k)], "Price", !owned);
    }
}

// Buys the attachment for this weapon if it is not owned, then fits it to the mount picked in
// SelectAddAtachment. gunPlusB records owning and gunPlus records wearing, so one taken off later
// is not paid for again.
void WeaponCustom::AddAtachment(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kAttachments) return;
    const auto w = static_cast<size_t>(currentW);
    const auto k = static_cast<size_t>(x);
    // Fitted already (its button is not selectable then): nothing to do.
    if (d->gunPlus[w][k]) return;
    if (!d->gunPlusB[w][k]) {
        if (d->coins < kAttachmentCost) {
            if (Random::Range(0, 2) == 1) CS::OpenStore(kStorePage);
            CS::PlaySound(1);
            return;
        }
        d->coins -= kAttachmentCost;
        CS::PlaySound(0);
        d->gunPlusB[w][k] = true;
        d->SaveData();
        CS::UpdateText();
        CS::ShowChild(attachmentButtons[k], "Lock", false);
        CS::ShowChild(attachmentButtons[k], "Price", false);
    }
    // The old attachment must leave first: Fit overwrites the mount's entry, and without this the
    // old one would stay set in gunPlus with no mount showing it.
    TakeOff(currentAttachment);
    d->SetGunPlus(currentW, x, true);
    Fit(currentAttachment, x);
    if (Animator* a = anim.get()) a->SetTrigger("Change");
    UpdatePanel();
    d->SaveData();
    CloseAttachmentPanel();
}

void WeaponCustom::RemoveAttachment() {
    DataController* d = CS::Data();
    if (!d) return;
    const int k = attachmentsAdd[static_cast<size_t>(currentAttachment)];
    // An empty mount ends here and the panel stays open.
    if (k < 0 || k >= kAttachments || !d->gunPlus[static_cast<size_t>(currentW)][static_cast<size_t>(k)])
        return;
    TakeOff(currentAttachment);
    UpdatePanel();
    d->SaveData();
    CloseAttachmentPanel();
}

void WeaponCustom::CloseAttachmentPanel() {
    Show(attachmentPanel, false);
}

void WeaponCustom::CloseCammoPanel() {
    Show(cammoPanel, false);
}

// Recounts the badges from the record: a number on each weapon tile, then the mounts and
// camouflages of the weapon on show. It also saves, so callers that only lowered a flag need not.
void WeaponCustom::CheckAlerts() {
    DataController* d = CS::Data();
    if (!d) return;
    // The camouflage each flag 3..9 announces.
    static constexpr std::array<int, 7> kFlagCammo{1, 5, 9, 13, 17, 21, 22};
    for (int w = 0; w < kWeapons; ++w) {
        const auto& flags = d->weaponAlert[static_cast<size_t>(w)];
        const int n = static_cast<int>(std::count(flags.begin(), flags.end(), true)) +
                      (d->playerAlert[static_cast<size_t>(LevelUpRewards::kWeaponAlert + w)] ? 1 : 0);
        UiButton* b = weaponButtons[static_cast<size_t>(w)].get();
        if (b) CS::ShowBadge(b->gameObject->Find("Badge"), n);
    }
    const auto& flags = d->weaponAlert[static_cast<size_t>(currentW)];
    int cammos = 0;
    // The buttons are shared by all weapons, so badges of the previous one are put out before this
    // weapon's are lit.
    for (int c = 0; c < kCammos; ++c) CS::ShowChild(cammoButtons[static_cast<size_t>(c)], "Badge", false);
    for (size_t f = 0; f < kFlagCammo.size(); ++f) {
        // Entry 0 of kFlagCammo belongs to flag 3, after the three mount flags; entry 6 belongs to
        // flag 9.
        const bool on = flags[f + kMountAlerts];
        cammos += on ? 1 : 0;
        if (on) CS::ShowChild(cammoButtons[static_cast<size_t>(kFlagCammo[f])], "Badge", true);
    }
    CS::ShowBadge(cammoBadge, cammos);
    for (int m = 0; m < kMounts; ++m) Show(mountBadges[static_cast<size_t>(m)], flags[static_cast<size_t>(m)]);
    d->SaveData();
    CS::MenuAlerts();
}

std::string WeaponCustom::StatLabel(int i, int idiom) {
    static constexpr std::array<std::array<const char*, 2>, kStats> kLabels{{
        {"Damage", "Daño"},
        {"Accuracy", "Precision"},
        {"Ratio", "Ratio"},
        {"Rload Speed", "Vel. Recarga"},
        {"Bullet Life", "Vida Bala"},
        {"Melee", "Daño Golpe"},
        {"Clip", "Cargador"},
        {"Reserve", "Reserva"},
    }};
    if (i < 0 || i >= kStats) return "";
    // Language 1 takes the Spanish column, any other value the English one.
    return kLabels[static_cast<size_t>(i)][idiom == 1 ? 1 : 0];
}

std::string WeaponCustom::AttachmentName(int w, int k, int idiom) {
    const size_t l = idiom == 1 ? 1 : 0;
    // The Bazooka's and the Nailgun's attachments 4 and 6 improve something else.
    if (w == kBazooka && k == 4) return std::array{"Blast Size", "Tam. Explosion"}[l];
    if (w == kBazooka && k == 6) return std::array{"Burning", "Cohete de Fuego"}[l];
    if (w == kNailgun && k == 4) return std::array{"Nail Time", "Duracion Clavo"}[l];
    // The other attachments are named after the statistic they raise.
    return StatLabel(k, idiom);
}

}  // namespace grim
