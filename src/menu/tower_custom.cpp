/*
 * Runs the menu's tower screen, where a kind of defence is unlocked with coins and attachments are
 * bought and fitted to its mounts. ChangeImage selects a kind into currentB, SetattachmentsPanel
 * selects a mount into currentAttachment and opens the panel, and AddAtachment or RemoveAttachment
 * then act on that pair. The record keeps per kind what is owned (towerPlusB) and what is fitted
 * (towerPlus), but not on which mount; SetUpgradesB works that out again for the current kind.
 */
#include "menu/tower_custom.hpp"

#include <algorithm>

#include "menu/custom_screen.hpp"
#include "menu/level_up_rewards.hpp"
#include "menu/menu_texts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<TowerCustom> TowerCustom::instance;

namespace {
using CS = CustomScreen;

constexpr Color kMineTint{0.25f, 0.5f, 0.25f, 1};

bool Valid(int t) {
    return t >= 0 && t < TowerCustom::kKinds;
}
}  // namespace

void TowerCustom::Awake() {
    if (!instance) instance = this;
}

// A second component that is destroyed leaves the instance of the first in place.
void TowerCustom::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void TowerCustom::Update() {
    // Escape closes the topmost of the screen's panels, then the screen.
    if (CS::EscapeCloses(screen, {&attachmentPanel})) Close();
}

void TowerCustom::Open() {
    Show(screen, true);
    Show(attachmentPanel, false);
    ScreenStart();
}

void TowerCustom::Close() {
    Show(screen, false);
    Show(attachmentPanel, false);
}

void TowerCustom::ScreenStart() {
    DataController* d = CS::Data();
    if (!d) return;
    for (int t = 0; t < kKinds; ++t) {
        const auto i = static_cast<size_t>(t);
        // The lock hides the price: a kind shows its price only when the player's level is reached
        // and it has not been bought.
        const bool locked = d->level < levelsLock[i];
        CS::ShowChild(kindButtons[i], "Lock", locked);
        CS::ShowChild(kindButtons[i], "Price", !locked && !d->towersB[i]);
        if (UiText* n = CS::ChildOf<UiText>(kindButtons[i], "Name")) n->text = MenuTexts::TowerName(t, d->idiom);
    }
    WriteTexts();
    // SetUpgradesB and CheckAlertTower index the record with currentB, so it needs a valid kind
    // before they run.
    currentB = 0;
    // Nothing to show before the first kind is unlocked: the hint says where to begin.
    Show(detail, false);
    if (UiText* h = hintT.get()) h->gameObject->SetActive(true);
    // Called even when no kind gets selected below, so that the mounts do not keep the icons of
    // the last visit.
    SetUpgradesB();
    // The ownership test matters, because ChangeImage on an unowned kind would try to buy it just
    // by opening the screen.
    if (d->towersB[kFence]) ChangeImage(kFence);
    CheckAlerts();
    CS::UpdateText();
}

void TowerCustom::WriteTexts() {
    CS::SetText(titleT, CS::Pick("Tower", "Torre"));
    CS::SetText(upgradesT, CS::Pick(kUpgradesEn, "Mejoras"));
    CS::SetText(attachmentsTitleT, CS::Pick(kUpgradesEn, "Mejoras"));
    CS::SetText(quitarT, CS::Pick(kRemoveEn, "Quitar\nActual"));
    CS::SetText(hintT, CS::Pick("Choose a defence to unlock it", "Elige una defensa para desbloquearla"));
    const int idiom = CS::Idiom();
    for (int k = 0; k < kAttachments; ++k)
        if (UiText* t = CS::ChildOf<UiText>(attachmentButtons[static_cast<size_t>(k)], "Name"))
            t->text = AttachmentName(k, idiom);
}

// Selects kind x, buying it first if needed. When the level or the coins fall short it returns
// before currentB changes, so the kind shown until then stays selected.
void TowerCustom::ChangeImage(int x) {
    DataController* d = CS::Data();
    if (!d || !Valid(x)) return;
    const auto t = static_cast<size_t>(x);
    if (!d->towersB[t]) {
        if (d->level < levelsLock[t]) {
            CS::PlaySound(1);
            CS::Unlock(levelsLock[t]);
            return;
        }
        if (d->coins < towerCost[t]) {
            if (Random::Range(0, 1) == 1) CS::OpenStore(kStorePage);
            CS::PlaySound(1);
            return;
        }
        // The payment and the new ownership are both in the record before SaveData is called.
        d->coins -= towerCost[t];
        CS::ShowChild(kindButtons[t], "Price", false);
        CS::UpdateText();
        d->towersB[t] = true;
        CS::PlaySound(0);
        d->SaveData();
    }
    currentB = x;
    // The alerts of the kinds lie together in playerAlert from kTowerAlert on, one per kind.
    // CheckAlerts also saves the record, so clearing the flag needs no save here.
    const auto alert = static_cast<size_t>(LevelUpRewards::kTowerAlert + x);
    if (d->playerAlert[alert]) {
        d->playerAlert[alert] = false;
        CheckAlerts();
    }
    // Needed even when CheckAlerts has not run, because the mount badges still belong to the
    // previous kind.
    CheckAlertTower();
    ShowKind(x);
    SetUpgradesB();
    const int level = d->towerLevel[t];
    CS::SetText(levelT, CS::ItemLevelLabel(level));
    // The kind's stored level is the number of open mounts: level 0 opens none and level 2 opens
    // mounts 0 and 1.
    for (int m = 0; m < kMounts; ++m) Show(mountLocks[static_cast<size_t>(m)], m >= level);
    if (UiImage* bar = levelBar.get()) bar->fillAmount = CS::ItemLevelFill(level, d->towerxp[t]);
    CS::SetText(nameT, MenuTexts::TowerName(x, d->idiom));
    for (int k = 0; k < kKinds; ++k)
        CS::Tint(kindButtons[static_cast<size_t>(k)], k == x ? CS::kTileOn : CS::kTileOff, k != x);
}

// Swaps the hint for the detail view, then sets the sprite, tint, direction, size and place of the
// picture. One picture serves all kinds, so each value is set anew every time, or the mine's tint
// would stay on the next kind.
void TowerCustom::ShowKind(int x) {
    Show(detail, true);
    if (UiText* h = hintT.get()) h->gameObject->SetActive(false);
    UiImage* img = picture.get();
    if (!img) return;
    img->sprite = towerS[static_cast<size_t>(x)];
    img->color = x == kMine ? kMineTint : Color::White();
    // A negative x scale mirrors the picture, here for the missile tower alone.
    img->gameObject->transform.localScale = {x == kMissileTower ? -1.0f : 1.0f, 1, 1};
    // Sizes by kind as the artwork wants them; the pictures keep their shape inside.
    Vec2 size{220, 220};
    Vec2 at{15, -15};
    if (x == 0) at = {0, 40};
    if (x == 1) at = {0, 50};
    if (x == 2) size = {250, 172};
    if (x >= 3 && x <= 5) size = {270, 172};
    if (x == kMine) size = {140, 140}, at = {0, -30};
    if (x == kMissileTower) size = {200, 200}, at = {0, -20};
    if (auto* r = img->gameObject->GetComponent<UiRect>()) {
        r->size = size;
        r->SetAnchoredPosition(at);
    }
}

// Rebuilds the mounts from the fitted flags of the current kind, lowest attachment first. Flags
// for 1 and 4 give mount 0 to 1 and mount 1 to 4, whatever mounts they were on before.
void TowerCustom::SetUpgradesB() {
    DataController* d = CS::Data();
    if (!d) return;
    const auto t = static_cast<size_t>(currentB);
    for (int m = 0; m < kMounts; ++m) {
        attachmentsAdd[static_cast<size_t>(m)] = kEmpty;
        CS::SetIcon(mountIcons[static_cast<size_t>(m)], nullptr);
    }
    for (int k = 0; k < kAttachments; ++k) MarkFitted(k, false);
    for (int k = 0; k < kAttachments; ++k) {
        if (!d->towerPlus[t][static_cast<size_t>(k)]) continue;
        auto free = std::find(attachmentsAdd.begin(), attachmentsAdd.end(), kEmpty);
        if (free == attachmentsAdd.end()) {
            // No mount is left, so the flag is switched off and saved; otherwise the record would
            // hold a fitted attachment that the screen cannot show or remove.
            d->towerPlus[t][static_cast<size_t>(k)] = false;
            d->SaveData();
            continue;
        }
        Fit(static_cast<int>(free - attachmentsAdd.begin()), k);
    }
}

// Updates the screen's side only: the mount entry, the icon and the highlight. The flag in
// towerPlus is the caller's task.
void TowerCustom::Fit(int mount, int k) {
    attachmentsAdd[static_cast<size_t>(mount)] = k;
    CS::SetIcon(mountIcons[static_cast<size_t>(mount)], attachments[static_cast<size_t>(k)]);
    MarkFitted(k, true);
}

void TowerCustom::MarkFitted(int k, bool fitted) {
    CS::Tint(attachmentButtons[static_cast<size_t>(k)], fitted ? CS::kFitted : CS::kInvisible, !fitted);
}

// Leaves out the attachments that a kind does not take: the fence has no "More damage" (1) and the
// mine no "More life" (0). Both the panel and AddAtachment ask here, so the two cannot disagree.
bool TowerCustom::Offered(int t, int k) {
    if (t == kFence) return k != 1 && k != 5;
    if (t == kMine) return k != 0 && k != 3 && k != 5;
    return true;
}

void TowerCustom::SetattachmentsPanel(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kMounts) return;
    const auto t = static_cast<size_t>(currentB);
    // Nothing shown yet (no kind unlocked), or the mount not open at this level.
    if (!d->towersB[t] || x >= d->towerLevel[t]) {
        CS::PlaySound(1);
        // Mount x needs a stored level of x + 1, and the number handed to Unlock is one higher.
        // AddAtachment does the same with attLock.
        CS::Unlock(x + 2);
        return;
    }
    auto& alert = d->towerAlert[t][static_cast<size_t>(x)];
    if (alert) {
        alert = false;
        // Stores the cleared alert too, as CheckAlerts ends by saving the record.
        CheckAlerts();
    }
    Show(attachmentPanel, true);
    currentAttachment = x;
    // The buttons the kind is offered, packed in order.
    int slot = 0;
    for (int k = 0; k < kAttachments; ++k) {
        const auto i = static_cast<size_t>(k);
        UiButton* b = attachmentButtons[i].get();
        if (!b) continue;
        // The slot advances only for offered attachments, so no gaps appear. On the fence,
        // attachment 1 is skipped and attachment 2 takes slot 1, at (-100, 60).
        const bool offered = Offered(currentB, k);
        b->gameObject->SetActive(offered);
        if (!offered) continue;
        const bool owned = d->towerPlusB[t][i];
        // An attachment already owned counts as open whatever the level, so it shows neither lock
        // nor price.
        const bool open = d->towerLevel[t] >= attLock[i] || owned;
        CS::ShowChild(attachmentButtons[i], "Lock", !open);
        CS::ShowChild(attachmentButtons[i], "Price", open && !owned);
        if (auto* r = b->gameObject->GetComponent<UiRect>())
            r->SetAnchoredPosition({-300.0f + static_cast<float>(slot % 4) * 200,
                                    60.0f - static_cast<float>(slot / 4) * 215});
        ++slot;
    }
}

// Goes through level, purchase and fitting in that order, and each refusal returns before anything
// is changed. An owned attachment skips the first two and costs nothing to fit again.
void TowerCustom::AddAtachment(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kAttachments || !Offered(currentB, x)) return;
    const auto t = static_cast<size_t>(currentB);
    const auto k = static_cast<size_t>(x);
    if (d->towerPlus[t][k]) return;  // fitted already: its button is not selectable
    const bool owned = d->towerPlusB[t][k];
    if (d->towerLevel[t] < attLock[k] && !owned) {
        CS::PlaySound(1);
        CS::Unlock(attLock[k] + 1);
        return;
    }
    if (!owned) {
        // Having exactly the cost is enough.
        if (d->coins < attCost[k]) {
            if (Random::Range(0, 2) == 1) CS::OpenStore(kStorePage);
            CS::PlaySound(1);
            return;
        }
        d->coins -= attCost[k];
        d->towerPlusB[t][k] = true;
        CS::ShowChild(attachmentButtons[k], "Price", false);
        d->SaveData();
        CS::PlaySound(0);
        CS::UpdateText();
    }
    const auto m = static_cast<size_t>(currentAttachment);
    // Whatever was on the mount is unfitted first but stays owned. Without this its flag would
    // remain, and the next SetUpgradesB would bring it back on some mount.
    const int old = attachmentsAdd[m];
    if (old >= 0 && old < kAttachments && d->towerPlus[t][static_cast<size_t>(old)]) {
        d->towerPlus[t][static_cast<size_t>(old)] = false;
        MarkFitted(old, false);
    }
    d->towerPlus[t][k] = true;
    Fit(currentAttachment, x);
    d->SaveData();
    CloseAttachmentPanel();
}

// Clears the flag in towerPlus but not the one in towerPlusB, so the attachment stays bought. An
// empty mount changes nothing and leaves the panel open.
void TowerCustom::RemoveAttachment() {
    DataController* d = CS::Data();
    if (!d) return;
    const auto t = static_cast<size_t>(currentB);
    const auto m = static_cast<size_t>(currentAttachment);
    const int k = attachmentsAdd[m];
    if (k < 0 || k >= kAttachments || !d->towerPlus[t][static_cast<size_t>(k)]) return;
    d->towerPlus[t][static_cast<size_t>(k)] = false;
    attachmentsAdd[m] = kEmpty;
    CS::SetIcon(mountIcons[m], nullptr);
    MarkFitted(k, false);
    d->SaveData();
    CloseAttachmentPanel();
}

void TowerCustom::CloseAttachmentPanel() {
    Show(attachmentPanel, false);
}

// Recounts the badge of each kind, then saves and refreshes the menu's alerts. ChangeImage and
// SetattachmentsPanel rely on that save after they clear a flag.
void TowerCustom::CheckAlerts() {
    DataController* d = CS::Data();
    if (!d) return;
    for (int t = 0; t < kKinds; ++t) {
        const auto i = static_cast<size_t>(t);
        const auto& a = d->towerAlert[i];
        // One for the kind itself and one for each of its three mounts: a new kind with an alert
        // on mount 1 gives 2, and the highest count is 4.
        const int n = (d->playerAlert[static_cast<size_t>(LevelUpRewards::kTowerAlert + t)] ? 1 : 0) +
                      (a[0] ? 1 : 0) + (a[1] ? 1 : 0) + (a[2] ? 1 : 0);
        if (UiButton* b = kindButtons[i].get()) CS::ShowBadge(b->gameObject->Find("Badge"), n);
    }
    d->SaveData();
    CS::MenuAlerts();
    CheckAlertTower();
}

// Shows the mount alerts of the kind in currentB only, so it has to run again whenever that
// changes.
void TowerCustom::CheckAlertTower() {
    DataController* d = CS::Data();
    if (!d) return;
    for (int m = 0; m < kMounts; ++m)
        Show(mountBadges[static_cast<size_t>(m)], d->towerAlert[static_cast<size_t>(currentB)][static_cast<size_t>(m)]);
}

// The first two names are written here and the rest come from MenuTexts, whose list starts at
// attachment 2: k = 4 reads entry 2. The range check must come before that subtraction is used as
// an index.
std::string TowerCustom::AttachmentName(int k, int idiom) {
    const size_t l = idiom == MenuTexts::kSpanish ? 1 : 0;
    if (k == 0) return std::array{"More life", "Mas vida"}[l];
    if (k == 1) return std::array{"More damage", "Mas daño"}[l];
    if (k < 0 || k >= kAttachments) return "";
    return MenuTexts::towerAttachments[static_cast<size_t>(k - 2)][l];
}

}  // namespace grim
