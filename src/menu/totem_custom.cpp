/*
 * Runs the menu's totem screen on top of the player record held by DataController. Open calls
 * ScreenStart, which redraws the widgets from the record, and from then on the button handlers
 * take over. UpgradeSelect stores the pressed mount in currentUpgrade and opens the panel;
 * SetUpgrade and RemoveUpgrade then act on that mount. Which upgrade sits on which mount is known
 * only to upgradesAdd: the record keeps one equipped flag per kind, and SetUpgradesB rebuilds the
 * mounts from those flags.
 */
#include "menu/totem_custom.hpp"

#include <algorithm>

#include "menu/custom_screen.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_texts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<TotemCustom> TotemCustom::instance;

namespace {
using CS = CustomScreen;

constexpr Color kEquipped{0.5f, 1, 0, 1};

// Gives null for an index outside the set, so a missing picture leaves an image without a sprite
// instead of reading past the end.
const Sprite* At(const std::vector<const Sprite*>& set, int i) {
    return i >= 0 && i < static_cast<int>(set.size()) ? set[static_cast<size_t>(i)] : nullptr;
}

// One upgrade kind's texts, English first and Spanish second, as Lang indexes them. Description
// joins before, the number and after, so the spaces around the number belong to the texts.
struct Entry {
    std::array<const char*, 2> title;
    std::array<const char*, 2> before;  // the description up to the number
    std::array<const char*, 2> after;   // and after it
    int perLevel;                       // the number per level; 0: the money share P
};
// A row's position is its kind number, the same index that totemUp, totemUpgrades and
// upgradeButtons use. Moving a row would attach its text to another upgrade's level and flag.
constexpr std::array<Entry, TotemCustom::kUpgrades> kCatalogue{{
    {{"Plus Totem life", "Mas Vida Totem"}, {"Get ", "Ten "}, {"% more life in the Totem", "% mas vida de totem"}, 25},
    {{"Plus Money", "Mas Dinero"}, {"Get ", "Consigue "},
     {"% more game money and start with ", "% mas dinero de juego y empieza con "}, 0},
    {{"Plus time", "Mas Tiempo"}, {"Get ", "Ten "}, {" more seconds between waves", " mas segundos entre cada ronda"}, 4},
    {{"-Ammo Cost", "-Costo de Municion"}, {"Buy any ammo ", "Compra cualquier municion "}, {"% cheaper", "% mas barata"}, 15},
    {{"-Weapon Cost", "-Costo de arma"}, {"Buy any weapon ", "Compra cualquier arma "}, {"% cheaper", "% mas barata"}, 15},
    {{"-Upgrade Cost", "-Costo de mejora"}, {"Upgrade any weapon ", "Mejora cualquier arma "}, {"% cheaper", "% mas barata"}, 15},
    {{"Coins", "Monedas"}, {"Get ", "Consigue "}, {"% more coins", "% mas monedas"}, 0},
    {{"Recovering life", "Recuperar vida"}, {"Get ", "Ten "},
     {"% chances of recovering 5 lifes on each wave (Depends on your max life)",
      "% de probabilidades de recuperar vida en cada ronda"},
     15},
}};
// Must stay the row of Plus Money in kCatalogue, because Description adds the starting money to
// this kind alone.
constexpr int kPlusMoney = 1;
constexpr int kStartPointsPerLevel = 200;

// A language other than Spanish falls back to English.
size_t Lang(int idiom) {
    return idiom == MenuTexts::kSpanish ? 1 : 0;
}
}  // namespace

std::string TotemCustom::TotemName(int n) {
    static constexpr std::array<const char*, kTotems> kNames{"Ukaluka", "Rolulu", "Galantus", "Fruklan"};
    return n >= 0 && n < kTotems ? kNames[static_cast<size_t>(n)] : "";
}

std::string TotemCustom::Title(int k, int idiom) {
    if (k < 0 || k >= kUpgrades) return "";
    return kCatalogue[static_cast<size_t>(k)].title[Lang(idiom)];
}

// Kind 3 at level 2 takes 2 * 15 and reads "Buy any ammo 30% cheaper". Plus Money at level 2 takes
// the share 66 and then adds 2 * 200: "Get 66% more game money and start with 400".
std::string TotemCustom::Description(int k, int level, int idiom) {
    if (k < 0 || k >= kUpgrades) return "";
    const Entry& e = kCatalogue[static_cast<size_t>(k)];
    const size_t l = Lang(idiom);
    // The money share: a third per level, all of it at the top.
    const int share = level >= 3 ? 100 : level * 33;
    // A perLevel of 0 selects the share, as Plus Money and Coins do. The share has its own case
    // for the top level because 3 * 33 would stop at 99.
    std::string s = std::string(e.before[l]) + std::to_string(e.perLevel ? level * e.perLevel : share) + e.after[l];
    if (k == kPlusMoney) s += std::to_string(level * kStartPointsPerLevel);
    return s;
}

std::string TotemCustom::LevelLine(int level, int idiom) {
    return (idiom == MenuTexts::kSpanish ? "Nivel " : "Level ") + std::to_string(level);
}

// The first component to awake becomes the instance; a later one leaves it in place.
void TotemCustom::Awake() {
    if (!instance) instance = this;
}

// Only the holder clears the instance, so destroying a second TotemCustom does not unhook the one
// in use.
void TotemCustom::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void TotemCustom::Update() {
    // Escape closes the topmost of the screen's panels, then the screen.
    if (CS::EscapeCloses(screen, {&askPanel, &upgradePanel})) Close();
}

// Hides both panels so that the screen starts with neither in front, then rereads the record,
// which may have changed since the last visit.
void TotemCustom::Open() {
    Show(screen, true);
    Show(upgradePanel, false);
    Show(askPanel, false);
    ScreenStart();
}

void TotemCustom::Close() {
    Show(screen, false);
    Show(upgradePanel, false);
    Show(askPanel, false);
}

void TotemCustom::ScreenStart() {
    DataController* d = CS::Data();
    if (!d) return;
    WriteTexts();
    ShowTotem(d->ctotem);
    upgradesAdd.fill(kEmpty);
    SetUpgradesB();
    for (int m = 0; m < kMounts; ++m) {
        // Mount m opens at player level m + 3: at level 4 mounts 0 and 1 are open and mount 2 is
        // locked. UpgradeSelect makes the same test, and the two have to agree.
        Show(mountLocks[static_cast<size_t>(m)], m + 2 >= d->level);
        Show(mountBadges[static_cast<size_t>(m)], d->totemAlert[static_cast<size_t>(m)]);
    }
    for (int n = 0; n < kTotems; ++n) {
        CS::ShowChild(totemButtons[static_cast<size_t>(n)], "Price", !d->totemsB[static_cast<size_t>(n)]);
        if (UiText* t = CS::ChildOf<UiText>(totemButtons[static_cast<size_t>(n)], "Name")) t->text = TotemName(n);
    }
    CS::UpdateText();
}

void TotemCustom::WriteTexts() {
    CS::SetText(titleT, MenuTexts::buttons[1][Lang(CS::Idiom())]);
    CS::SetText(upgradesT, CS::Pick(kUpgradesEn, "Mejoras"));
    CS::SetText(panelTitleT, CS::Pick(kUpgradesEn, "Mejoras"));
    CS::SetText(quitarT, CS::Pick(kRemoveEn, "Quitar\nActual"));
}

// Draws totem x both here and on the menu, and tints the tiles so that x stands out. It leaves the
// record alone; ChangeTotem stores ctotem before calling it.
void TotemCustom::ShowTotem(int x) {
    if (UiImage* i = totemI2.get()) i->sprite = At(totems, x);
    if (MenuController* m = CS::Menu())
        if (UiImage* i = m->totemI.get()) i->sprite = At(totems, x);
    CS::SetText(totemName, TotemName(x));
    for (int n = 0; n < kTotems; ++n)
        CS::Tint(totemButtons[static_cast<size_t>(n)], n == x ? CS::kTileOn : CS::kTileOff, n != x);
}

// Deals the equipped kinds out in kind order, starting at mount 0. As the record keeps no mount
// numbers, kind 5 on mount 0 and kind 2 on mount 2 come back as kind 2 on mount 0 and kind 5 on
// mount 1. The mounts are cleared first, or those filled by an earlier call would count as taken.
void TotemCustom::SetUpgradesB() {
    DataController* d = CS::Data();
    if (!d) return;
    for (int m = 0; m < kMounts; ++m) {
        upgradesAdd[static_cast<size_t>(m)] = kEmpty;
        ShowMount(m, kEmpty);
    }
    for (int k = 0; k < kUpgrades; ++k) MarkEquipped(k, false);
    for (int k = 0; k < kUpgrades; ++k) {
        if (!d->totemUp[static_cast<size_t>(k)]) continue;
        // The search ends at kMounts because the fourth entry of upgradesAdd stays kEmpty; it
        // would pass for a free mount, yet it has no widgets.
        auto free = std::find(upgradesAdd.begin(), upgradesAdd.begin() + kMounts, kEmpty);
        if (free == upgradesAdd.begin() + kMounts) {
            // A record with more than three equipped keeps the first three.
            d->totemUp[static_cast<size_t>(k)] = false;
            d->SaveData();
            continue;
        }
        const int m = static_cast<int>(free - upgradesAdd.begin());
        upgradesAdd[static_cast<size_t>(m)] = k;
        ShowMount(m, k);
        MarkEquipped(k, true);
    }
}

// kEmpty is 10, past the last kind, so held is false for it and the level text is blanked.
void TotemCustom::ShowMount(int mount, int k) {
    DataController* d = CS::Data();
    const auto m = static_cast<size_t>(mount);
    const bool held = k >= 0 && k < kUpgrades;
    // An empty mount shows the mount itself.
    CS::SetIcon(mountIcons[m], held ? At(upgradeSprite, k + 1) : nullptr);
    CS::SetText(mountLevels[m], held && d ? std::to_string(d->totemUpgrades[static_cast<size_t>(k)]) : "");
}

// Changes the highlight only. Callers set totemUp themselves, and SetUpgradesB calls this for
// every kind before it marks the equipped ones.
void TotemCustom::MarkEquipped(int k, bool equipped) {
    CS::Tint(upgradeButtons[static_cast<size_t>(k)], equipped ? kEquipped : CS::kInvisible, !equipped);
}

// Buys totem x if it is not owned yet and then makes it the current one, so a single press does
// both. Totem 2 costs 150: with 149 coins it is refused, with exactly 150 it is bought and none
// are left.
void TotemCustom::ChangeTotem(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= static_cast<int>(d->totemsB.size())) return;
    const auto n = static_cast<size_t>(x);
    if (!d->totemsB[n]) {
        if (d->coins < Price(x)) {
            if (Random::Range(0, 1) == 1) CS::OpenStore(kTotemStorePage);
            CS::PlaySound(1);
            return;
        }
        // Coins and ownership both change before the save, so the payment is not stored without
        // the totem.
        d->coins -= Price(x);
        d->totemsB[n] = true;
        d->SaveData();
        CS::PlaySound(0);
        CS::UpdateText();
        // The check at the top goes by the size of the record's array, so the button array needs a
        // bound of its own.
        if (n < totemButtons.size()) CS::ShowChild(totemButtons[n], "Price", false);
    }
    d->ctotem = x;
    d->SaveData();
    ShowTotem(x);
}

void TotemCustom::UpgradeSelect(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kMounts) return;
    // Refuses below level x + 3, the number handed to Unlock: mount 1 opens at level 4, and at
    // level 3 the player is told 4.
    if (x + 2 >= d->level) {
        CS::PlaySound(1);
        CS::Unlock(x + 3);
        return;
    }
    // A reference into the record, so clearing it here changes what SaveData stores.
    auto& alert = d->totemAlert[static_cast<size_t>(x)];
    if (alert) {
        alert = false;
        Show(mountBadges[static_cast<size_t>(x)], false);
        d->SaveData();
        CS::MenuAlerts();
    }
    currentUpgrade = x;
    Show(upgradePanel, true);
    // Refilled at each opening because upgrade levels can change between visits. A kind at level 0
    // shows the empty icon, "?" as its name and no question button.
    for (int i = 0; i < kUpgrades; ++i) {
        const auto u = static_cast<size_t>(i);
        const int level = d->totemUpgrades[u];
        const bool owned = level > 0;
        if (UiImage* pic = CS::ChildOf<UiImage>(upgradeButtons[u], "Text"))
            pic->sprite = At(upgradeSprite, owned ? i + 1 : 0);
        if (UiText* t = CS::ChildOf<UiText>(upgradeButtons[u], "Text/Level")) t->text = owned ? std::to_string(level) : "";
        CS::ShowChild(upgradeButtons[u], "Text/AskButton", owned);
        if (UiText* t = CS::ChildOf<UiText>(upgradeButtons[u], "Name")) t->text = owned ? Title(i, d->idiom) : "?";
    }
}

// Puts upgrade x on the mount chosen in UpgradeSelect. A kind at level 0 is refused, and the panel
// closes only after a successful change.
void TotemCustom::SetUpgrade(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kUpgrades) return;
    const auto k = static_cast<size_t>(x);
    if (d->totemUpgrades[k] < 1) {
        CS::PlaySound(1);
        if (Random::Range(0, 1) == 1) CS::OpenStore(kUpgradeStorePage);
        return;
    }
    if (d->totemUp[k]) return;  // equipped already: its button is not selectable
    const auto m = static_cast<size_t>(currentUpgrade);
    // The mount's former upgrade loses its flag before the new one gets it. With kind 4 on mount
    // 1, choosing 6 clears totemUp[4], sets totemUp[6] and stores 6 in upgradesAdd[1]. If the old
    // flag stayed set, the next SetUpgradesB would give kind 4 a mount again.
    const int old = upgradesAdd[m];
    if (old >= 0 && old < kUpgrades && d->totemUp[static_cast<size_t>(old)]) {
        MarkEquipped(old, false);
        d->totemUp[static_cast<size_t>(old)] = false;
    }
    MarkEquipped(x, true);
    upgradesAdd[m] = x;
    ShowMount(currentUpgrade, x);
    d->totemUp[k] = true;
    d->SaveData();
    CloseUpgradePanel();
}

// Frees the mount but leaves totemUpgrades alone, so the upgrade keeps its level and can be
// equipped again. On an empty mount it returns early and the panel stays open.
void TotemCustom::RemoveUpgrade() {
    DataController* d = CS::Data();
    if (!d) return;
    const auto m = static_cast<size_t>(currentUpgrade);
    const int k = upgradesAdd[m];
    if (k < 0 || k >= kUpgrades || !d->totemUp[static_cast<size_t>(k)]) return;
    MarkEquipped(k, false);
    d->totemUp[static_cast<size_t>(k)] = false;
    d->SaveData();
    upgradesAdd[m] = kEmpty;
    ShowMount(currentUpgrade, kEmpty);
    CloseUpgradePanel();
}

// Fills the panel from the kind's stored level: kind 0 at level 3 reads "Level 3" and "Get 75%
// more life in the Totem".
void TotemCustom::AskPanel(int x) {
    DataController* d = CS::Data();
    Show(askPanel, true);
    if (!d || x < 0 || x >= kUpgrades) return;
    const int level = d->totemUpgrades[static_cast<size_t>(x)];
    CS::SetText(askTitle, Title(x, d->idiom));
    CS::SetText(askLevel, LevelLine(level, d->idiom));
    CS::SetText(askText, Description(x, level, d->idiom));
    if (UiImage* i = askIcon.get()) i->sprite = At(upgradeSprite, x + 1);
}

void TotemCustom::CloseUpgradePanel() {
    Show(upgradePanel, false);
}

void TotemCustom::CloseAskPanel() {
    Show(askPanel, false);
}

}  // namespace grim
