/*
 * Lets the player buy and choose a character, fill the upgrade slots and pick an ability, working
 * directly on the record that CS::Data returns. An action tests level, ownership or money first,
 * then changes the record, saves it and redraws what it touched. The record keeps a flag for an
 * equipped kind but not its slot; upgradesAdd holds that, so the two have to change together. Open
 * runs ScreenStart, which rebuilds upgradesAdd from the flags. UpgradeSelect comes before
 * SetUpgrade and RemoveUpgrade, because both act on the slot it leaves in currentUpgrade.
 */
#include "menu/player_custom.hpp"

#include <algorithm>

#include "catalogue/player_canvas.hpp"
#include "catalogue/sm.hpp"
#include "menu/custom_screen.hpp"
#include "menu/level_up_rewards.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_texts.hpp"
#include "menu/player_upgrade_catalogue.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<PlayerCustom> PlayerCustom::instance;

namespace {
using Catalogue = PlayerUpgradeCatalogue;
using CS = CustomScreen;

constexpr Color kEquipped{0.5f, 1, 0, 1};
// Weapon pictures in the slots and the list are this share of their size.
constexpr float kSlotGunScale = 0.5f;

// Gives null for an index outside the set, so an icon number beyond the loaded pictures leaves an
// image without a sprite instead of reading past the end.
template <class Set>
const Sprite* At(const Set& set, int i) {
    return i >= 0 && i < static_cast<int>(set.size()) ? set[static_cast<size_t>(i)] : nullptr;
}
void SizeImage(UiImage* img, Vec2 size) {
    if (!img) return;
    if (UiRect* r = img->gameObject->GetComponent<UiRect>()) r->size = size;
}
// The weapon picture of a weapon kind on `img`; off for the other kinds.
void ShowWeapon(UiImage* img, int kind, float scale) {
    if (!img) return;
    // A negative weapon number means the kind has no weapon picture.
    const int w = Catalogue::Weapon(kind);
    img->gameObject->SetActive(w >= 0);
    if (w < 0) return;
    img->sprite = PlayerCustom::GetGunImage(w);
    SizeImage(img, PlayerCustom::GetGunSize(w) * scale);
}
}  // namespace

void PlayerCustom::Awake() {
    // The first component to wake keeps the place; a later one leaves it alone.
    if (!instance) instance = this;
}

// The info panel stands first in the list because it is opened from an entry of the upgrade list
// and has to close before it.
void PlayerCustom::Update() {
    // Escape closes the topmost of the screen's panels, then the screen.
    if (CS::EscapeCloses(screen, {&askingPanel, &upgradePanel, &anilityPanel})) Close();
}

// The panels are hidden here because Close hides just the screen; one left open at that moment
// would otherwise return with it.
void PlayerCustom::Open() {
    Show(screen, true);
    Show(upgradePanel, false);
    Show(askingPanel, false);
    Show(anilityPanel, false);
    ScreenStart();
}

void PlayerCustom::Close() {
    Show(screen, false);
}

// Without a record it leaves at once, and the screen keeps what it showed before.
void PlayerCustom::ScreenStart() {
    DataController* d = CS::Data();
    if (!d) return;
    // 1. The slots are rebuilt from the record.
    upgradesAdd.fill(kEmptySlot);
    // 2. Prices only on the characters still to buy.
    for (int n = 1; n < kCharacters; ++n) ShowPrice(n, !d->playersB[static_cast<size_t>(n)]);
    // 3. The previews, name, character buttons and slots.
    RefreshPreviews();
    ChangeButton();
    // Fills upgradesAdd again from the flags and may take surplus kinds off, so it can change and
    // save the record.
    SetUpgradesB();
    // 4. The ability and the locks of the level.
    if (UiImage* a = abiltyI.get())
        a->sprite = At(abilitySprite, d->cAbility >= 0 && d->cAbility < kAbilities
                                          ? d->cAbility
                                          : Catalogue::kNoAbilityIcon);
    // The ability button opens with the first ability: locked at level 1, free from level 2.
    Show(abilityLock, d->level < abilityLevels[0]);
    // The same test as in UpgradeSelect, written the other way round. At level 3 slots 0 and 1 are
    // open and 2 and 3 locked; at level 5 no lock is left.
    for (int i = 0; i < kSlots; ++i) Show(locks[static_cast<size_t>(i)], i >= d->level - 1);
    for (int i = 0; i < kAbilities; ++i)
        Show(abilityLocks[static_cast<size_t>(i)],
             d->level < abilityLevels[static_cast<size_t>(i)]);
    // 5. Texts.
    WriteTexts();
    // 6. Badges; the squad package only while one of its characters is missing.
    CheckAlerts();
    // Stays true only when all of 24 to 31 are owned; one missing character is enough to keep the
    // package on offer.
    bool squad = true;
    for (int n = kFirstSquad; n < kCharacters; ++n)
        squad = squad && d->playersB[static_cast<size_t>(n)];
    Show(packageButton, !squad);
    CS::UpdateText();
}

// Runs at each opening of the screen and of the ability list, so a language changed in between
// shows up then. Any language but Spanish gets the English text.
void PlayerCustom::WriteTexts() {
    const bool es = CS::Spanish();
    CS::SetText(titleT, MenuTexts::buttons[0][es ? 1 : 0]);
    CS::SetText(upgradeT, es ? "Mejoras" : kUpgradesEn);
    CS::SetText(upgradeListT, es ? "Mejoras" : kUpgradesEn);
    CS::SetText(abilT, es ? "Habilidades" : kAbilitiesEn);
    CS::SetText(abilityListT, es ? "Habilidades" : kAbilitiesEn);
    CS::SetText(quitarT, es ? "Quitar\nActual" : kRemoveEn);
    CS::SetText(packageText, es ? "Todo" : kPackageEn);
    CS::SetText(noAbilityT, es ? "Sin habilidad" : kNoAbilityEn);
}

// Does nothing for a number without a button or a button without a "Price" child, as with
// character 0.
void PlayerCustom::ShowPrice(int x, bool on) {
    if (x < 0 || x >= static_cast<int>(playerButtons.size())) return;
    if (GameObject* p = CS::Child(playerButtons[static_cast<size_t>(x)], "Price"))
        p->SetActive(on);
}

// The calls carry no character number, so cplayer has to be set in the record before this runs.
// Any of the targets may be absent.
void PlayerCustom::RefreshPreviews() {
    if (SM* sm = SM::instance.get()) sm->ChangePlayer();
    if (PlayerCanvas* p = player1.get()) p->ChangePlayer();
    if (PlayerCanvas* p = player2.get()) p->ChangePlayer();
    // The menu's own stage shows the character too once the screen closes.
    if (MenuController* m = CS::Menu())
        if (PlayerCanvas* p = m->player.get()) p->ChangePlayer();
}

void PlayerCustom::ChangeButton() {
    DataController* d = CS::Data();
    if (!d) return;
    CS::SetText(playerName, GetPlayerName(d->cplayer));
    for (size_t n = 0; n < playerButtons.size(); ++n) {
        UiButton* b = playerButtons[n].get();
        if (!b) continue;
        const bool current = static_cast<int>(n) == d->cplayer;
        // The current character cannot be pressed again; choosing another one frees its button on
        // the next pass through this loop.
        b->interactable = !current;
        if (UiImage* img = b->gameObject->GetComponent<UiImage>())
            img->color = current ? CS::kTileOn : CS::kTileOff;
    }
}

// One press both buys and chooses: after a purchase the code runs on and makes the new character
// current. A refusal returns before the record is touched.
void PlayerCustom::ChangePlayer(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kCharacters) return;
    const auto n = static_cast<size_t>(x);
    if (!d->playersB[n]) {
        // This has to come before the price test. The gold character's cost is 0, so the gem
        // branch would find enough gems even at 0 and hand it over.
        if (x == kGoldCharacter) {
            CS::Unlock(LevelUpRewards::kGoldLevel);
            return;
        }
        const int price = playerCost[n];
        // Characters 18 and up cost gems: 23 costs 5, so 4 gems are refused and 5 leave 0. Below
        // 18 the same numbers are coins.
        if (x >= kFirstGemCharacter) {
            if (d->gems < price) {
                CS::PlaySound(1);
                return;
            }
            d->gems -= price;
        } else {
            if (d->coins < price) {
                // A lack of coins may also open the store, depending on the draw; a lack of gems
                // just plays the sound.
                if (Random::Range(0, 1) == 1) CS::OpenStore(kCharacterStorePage);
                CS::PlaySound(1);
                return;
            }
            d->coins -= price;
        }
        // The money is already taken off at this point, so a single save holds both the payment
        // and the new character.
        d->playersB[n] = true;
        d->SaveData();
        CS::PlaySound(0);
        CS::UpdateText();
        ShowPrice(x, false);
    }
    // The gold character's badge goes out once the character is really chosen; a press while it is
    // still locked has returned above.
    const size_t goldAlert = LevelUpRewards::kCharacter22Alert;
    if (x == kGoldCharacter && d->playerAlert[goldAlert]) {
        d->playerAlert[goldAlert] = false;
        CheckAlerts();
    }
    // Set before the redraws below, since ChangeButton compares the buttons with cplayer.
    d->cplayer = x;
    d->SaveData();
    RefreshPreviews();
    ChangeButton();
}

// Buys characters 24 to 31 together for 3 gems, where one by one they cost 1 gem each, 8 in all.
// The price is the same however many are already owned, and the current character does not change.
void PlayerCustom::BuyPackage() {
    DataController* d = CS::Data();
    if (!d) return;
    if (d->gems < kPackagePrice) {
        CS::PlaySound(1);
        return;
    }
    // Ownership is not tested in this method; hiding the button is what ends the offer.
    Show(packageButton, false);
    d->gems -= kPackagePrice;
    for (int n = kFirstSquad; n < kCharacters; ++n) {
        d->playersB[static_cast<size_t>(n)] = true;
        ShowPrice(n, false);
    }
    d->SaveData();
    CS::PlaySound(0);
    CS::UpdateText();
}

void PlayerCustom::UpgradeSelect(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= kSlots) return;
    // Slot 0 opens at level 2, slot 1 at 3 and so on.
    if (x + 1 >= d->level) {
        CS::PlaySound(1);
        // Passes the lowest level that gets through the test above: slot 2 is refused at level 3
        // and opens at 4.
        CS::Unlock(x + 2);
        return;
    }
    const auto alert = static_cast<size_t>(LevelUpRewards::kUpgradeSlotAlert + x);
    if (d->playerAlert[alert]) {
        // The flag is cleared first, because CheckAlerts draws the badges from the flags and then
        // saves them.
        d->playerAlert[alert] = false;
        CheckAlerts();
    }
    // Has to be set before an entry of the list can be pressed, as SetUpgrade and RemoveUpgrade
    // take no slot number.
    currentUpgrade = x;
    Show(upgradePanel, true);
    SetUpgradePanel();
}

// Redraws the entries from the levels in the record. Which entries are tinted as equipped is left
// to MarkEquipped.
void PlayerCustom::SetUpgradePanel() {
    DataController* d = CS::Data();
    if (!d) return;
    Show(upgradePanel, true);
    const int idiom = d->idiom;
    for (size_t i = 0; i < upgradeButtons.size() && i < Catalogue::kKinds; ++i) {
        const Weak<UiButton>& b = upgradeButtons[i];
        const int kind = static_cast<int>(i);
        const int level = d->playerUpgrades[i];
        // Level 0 means not owned: the entry gets picture 0 and an empty title and level, and
        // loses its question button and weapon picture.
        const bool owned = level >= 1;
        if (UiImage* icon = CS::ChildOf<UiImage>(b, "Icon"))
            icon->sprite = At(upgradeSprite, owned ? Catalogue::Icon(kind) : 0);
        if (UiText* title = CS::ChildOf<UiText>(b, "Text"))
            title->text = owned ? Catalogue::Title(kind, idiom) : "";
        if (UiText* t = CS::ChildOf<UiText>(b, "Text/Level"))
            t->text = owned ? std::to_string(level) : "";
        if (GameObject* ask = CS::Child(b, "Text/AskButton")) ask->SetActive(owned);
        UiImage* gun = CS::ChildOf<UiImage>(b, "Text/WeaponImage");
        // ShowWeapon switches the picture on for a weapon kind whether owned or not, so the other
        // case has to switch it off itself.
        if (owned)
            ShowWeapon(gun, kind, kSlotGunScale);
        else if (gun)
            gun->gameObject->SetActive(false);
    }
}

// The level is read from the record at each opening, so the level line and description follow what
// has been gained since.
void PlayerCustom::AskUpgrade(int x) {
    DataController* d = CS::Data();
    if (!d) return;
    Show(askingPanel, true);
    CS::SetText(askingLevel, "");
    if (x < 0 || x >= Catalogue::kKinds) return;
    const int level = d->playerUpgrades[static_cast<size_t>(x)];
    CS::SetText(askingLevel, Catalogue::LevelLine(x, level, d->idiom));
    CS::SetText(upgradeTitle, Catalogue::Title(x, d->idiom));
    CS::SetText(askingText, Catalogue::Description(x, level, d->idiom));
    if (UiImage* i = askI1.get()) i->sprite = At(upgradeSprite, Catalogue::Icon(x));
    // Full size here, twice that of the slots and the list.
    ShowWeapon(askI2.get(), x, 1);
}

// Changes just the list entry; playerUp and upgradesAdd are up to the caller. An equipped entry
// stops taking presses until its kind is removed or replaced.
void PlayerCustom::MarkEquipped(int k, bool equipped) {
    if (k < 0 || k >= static_cast<int>(upgradeButtons.size())) return;
    UiButton* b = upgradeButtons[static_cast<size_t>(k)].get();
    if (!b) return;
    b->interactable = !equipped;
    if (UiImage* img = b->gameObject->GetComponent<UiImage>())
        img->color = equipped ? kEquipped : CS::kInvisible;
}

// Draws only and does not check the slot number, so callers pass 0 to 3. The kind in upgradesAdd
// is not touched.
void PlayerCustom::ShowEmptySlot(int slot) {
    const auto s = static_cast<size_t>(slot);
    if (UiImage* i = imagesUp[s].get()) i->sprite = At(upgradeSprite, 0);
    if (UiImage* w = weaponUp[s].get()) w->gameObject->SetActive(false);
    CS::SetText(levelUpT[s], "");
}

// Expects a record and a slot from 0 to 3, which both callers have checked. On a slot that is
// already empty it just redraws the empty picture and saves nothing.
void PlayerCustom::ClearSlot(int slot) {
    DataController* d = CS::Data();
    const auto s = static_cast<size_t>(slot);
    const int k = upgradesAdd[s];
    if (k >= 0 && k < kEmptySlot) {
        MarkEquipped(k, false);
        d->playerUp[static_cast<size_t>(k)] = false;
        d->SaveData();
    }
    // The slot forgets its kind, so that equipping into it later cannot unequip that kind
    // from the slot it moved to.
    upgradesAdd[s] = kEmptySlot;
    ShowEmptySlot(slot);
}

void PlayerCustom::SetUpgrade(int x) {
    DataController* d = CS::Data();
    if (!d || x < 0 || x >= Catalogue::kKinds) return;
    // The slot comes from the last UpgradeSelect.
    if (currentUpgrade < 0 || currentUpgrade >= kSlots) return;
    // 1. Upgrades come from chests only.
    if (d->playerUpgrades[static_cast<size_t>(x)] < 1) {
        CS::PlaySound(1);
        if (Random::Range(0, 1) == 1) CS::OpenStore(kUpgradeStorePage);
        return;
    }
    // 2. What the slot held leaves it.
    const int held = upgradesAdd[static_cast<size_t>(currentUpgrade)];
    // upgradesAdd still names the old kind after this; that is harmless because the loop skips
    // this slot and the last step overwrites it.
    if (held >= 0 && held < kEmptySlot && d->playerUp[static_cast<size_t>(held)]) {
        MarkEquipped(held, false);
        d->playerUp[static_cast<size_t>(held)] = false;
    }
    // 3, 4. One start weapon and one second weapon, never the same weapon twice; a kind sits in
    // one slot only.
    for (int j = 0; j < kSlots; ++j) {
        if (j == currentUpgrade) continue;
        const int k = upgradesAdd[static_cast<size_t>(j)];
        // A kind that sits in another slot moves here. With x in slot 2 and slot 0 being filled,
        // slot 2 is emptied and the flag of x goes off, to be set again below.
        bool clear = k == x;
        // A start weapon drives out any other start weapon and also the second weapon that is the
        // same weapon, found kSecondWeaponOffset higher. kClockLevel is excused from that second
        // test.
        if (Catalogue::IsStartWeapon(x))
            clear = clear || Catalogue::IsStartWeapon(k) ||
                    (x != Catalogue::kClockLevel && k == x + Catalogue::kSecondWeaponOffset);
        // The mirror case for a second weapon. The limit below kEmptySlot keeps the empty mark,
        // 30, from counting as a high kind.
        if (x >= Catalogue::kFirstSecondWeapon)
            clear = clear || (k >= Catalogue::kFirstSecondWeapon && k < kEmptySlot) ||
                    k == x - Catalogue::kSecondWeaponOffset;
        if (clear) ClearSlot(j);
    }
    // 6. The new kind takes the slot.
    MarkEquipped(x, true);
    upgradesAdd[static_cast<size_t>(currentUpgrade)] = x;
    d->playerUp[static_cast<size_t>(x)] = true;
    SetUpSprite(currentUpgrade, x);
    // Also saves the removal of the kind this slot held before.
    d->SaveData();
}

void PlayerCustom::RemoveUpgrade() {
    DataController* d = CS::Data();
    if (!d || currentUpgrade < 0 || currentUpgrade >= kSlots) return;
    const int held = upgradesAdd[static_cast<size_t>(currentUpgrade)];
    // An empty slot has nothing to remove, so the press ends without a save.
    if (held < 0 || held >= kEmptySlot || !d->playerUp[static_cast<size_t>(held)]) return;
    ClearSlot(currentUpgrade);
}

// Draws a kind that has already been put in the slot; it changes neither upgradesAdd nor the
// record.
void PlayerCustom::SetUpSprite(int btn, int x) {
    DataController* d = CS::Data();
    if (!d || btn < 0 || btn >= kSlots || x < 0 || x >= Catalogue::kKinds) return;
    const auto s = static_cast<size_t>(btn);
    if (UiImage* i = imagesUp[s].get()) i->sprite = At(upgradeSprite, Catalogue::Icon(x));
    ShowWeapon(weaponUp[s].get(), x, kSlotGunScale);
    CS::SetText(levelUpT[s], Catalogue::SlotLevel(x, d->playerUpgrades[static_cast<size_t>(x)]));
}

// Kinds fill the slots in order of their number, because the record does not say where each one
// sat. Kind 5 in slot 0 and kind 2 in slot 1 come back as 2, then 5.
void PlayerCustom::SetUpgradesB() {
    DataController* d = CS::Data();
    if (!d) return;
    for (int s = 0; s < kSlots; ++s) {
        upgradesAdd[static_cast<size_t>(s)] = kEmptySlot;
        ShowEmptySlot(s);
    }
    // All entries are released first, so a mark from an earlier opening cannot stay on a kind that
    // is no longer equipped.
    for (int k = 0; k < static_cast<int>(upgradeButtons.size()); ++k) MarkEquipped(k, false);
    for (int k = 0; k < Catalogue::kKinds; ++k) {
        if (!d->playerUp[static_cast<size_t>(k)]) continue;
        // Finds the lowest free slot. After four kinds there is none, so a fifth flagged kind and
        // those after it lose their flags.
        const auto free = std::find(upgradesAdd.begin(), upgradesAdd.end(), kEmptySlot);
        if (free == upgradesAdd.end()) {
            // More equipped kinds than slots: the extra ones come off.
            d->playerUp[static_cast<size_t>(k)] = false;
            Log::Write("Fallo en " + std::to_string(k));
            d->SaveData();
            continue;
        }
        *free = k;
        // The distance from the start of the array is the slot number.
        SetUpSprite(static_cast<int>(free - upgradesAdd.begin()), k);
        MarkEquipped(k, true);
    }
}

void PlayerCustom::SetAbilityPanel() {
    DataController* d = CS::Data();
    if (!d) return;
    // The first ability has the lowest level in the list, so this one test covers the panel;
    // SetAbility tests the chosen ability itself.
    if (d->level < abilityLevels[0]) {
        CS::PlaySound(1);
        CS::Unlock(abilityLevels[0]);
        return;
    }
    Show(anilityPanel, true);
    // Any value outside 0 to 6 counts as no ability. The stored 10 therefore marks entry 7 of the
    // list, while a stored 3 marks entry 3.
    const bool none = d->cAbility < 0 || d->cAbility >= kAbilities;
    for (size_t a = 0; a < abilityChosen.size(); ++a)
        Show(abilityChosen[a], none ? a == kAbilities : static_cast<int>(a) == d->cAbility);
    // An ability without a text for the language keeps the name it had.
    for (size_t a = 0; a < abilityT.size(); ++a)
        if (const char* name = MenuTexts::Get(MenuTexts::abilities, a, CS::Spanish() ? 1 : 0))
            CS::SetText(abilityT[a], name);
    WriteTexts();
}

void PlayerCustom::SetAbility(int x) {
    DataController* d = CS::Data();
    if (!d) return;
    int icon = Catalogue::kNoAbilityIcon;
    // The list's last entry sends 10. The stored value is the same kNoAbility for any number above
    // 9.
    if (x > 9) {
        d->cAbility = kNoAbility;
    } else if (x >= 0 && x < kAbilities) {
        // Ability 3 needs level 4, for example. A refusal leaves the panel open and the earlier
        // choice in place.
        const int needed = abilityLevels[static_cast<size_t>(x)];
        if (d->level < needed) {
            CS::PlaySound(1);
            CS::Unlock(needed);
            return;
        }
        d->cAbility = x;
        const auto alert = static_cast<size_t>(LevelUpRewards::kAbilityAlert + x);
        if (d->playerAlert[alert]) {
            d->playerAlert[alert] = false;
            CheckAlerts();
        }
        icon = x;
    } else {
        // Negative numbers and 7 to 9 stand for nothing and change nothing.
        return;
    }
    if (UiImage* a = abiltyI.get()) a->sprite = At(abilitySprite, icon);
    d->SaveData();
    Show(anilityPanel, false);
}

// Draws the badges from the flags, so a caller clears its flag first. It saves at the end as well.
void PlayerCustom::CheckAlerts() {
    DataController* d = CS::Data();
    if (!d) return;
    const auto& pa = d->playerAlert;
    const auto badge = [&](size_t i, bool on) { Show(unlockAlerts[i], on); };
    int abilities = 0;
    // With flags on abilities 1 and 4, badges 6 and 9 light up and badge 4, on the ability button,
    // shows 2.
    for (size_t a = 0; a < kAbilities; ++a) {
        const bool on = pa[LevelUpRewards::kAbilityAlert + a];
        badge(5 + a, on);
        abilities += on ? 1 : 0;
    }
    badge(4, abilities > 0);
    if (GameObject* b = unlockAlerts[4].get())
        if (UiText* t = b->GetComponentInChildren<UiText>(true))
            t->text = std::to_string(abilities);
    for (size_t s = 0; s < kSlots; ++s) badge(s, pa[LevelUpRewards::kUpgradeSlotAlert + s]);
    badge(12, pa[LevelUpRewards::kCharacter22Alert]);
    CS::MenuAlerts();
    d->SaveData();
}

// The info panel is not a child of the list, so it has to be hidden too or it would stay behind
// alone.
void PlayerCustom::CloseUpgradePanel() {
    Show(askingPanel, false);
    Show(upgradePanel, false);
}

void PlayerCustom::CloseAskingPanel() {
    Show(askingPanel, false);
}

void PlayerCustom::CloseAbilityPanel() {
    Show(anilityPanel, false);
}

std::string PlayerCustom::GetPlayerName(int x) const {
    return SM::CharacterName(x);
}

// Takes a weapon number as Catalogue::Weapon gives it, not an upgrade kind. Being static, it can
// serve ShowWeapon, which has no screen at hand.
Vec2 PlayerCustom::GetGunSize(int x) {
    return Catalogue::GunSize(x);
}

const Sprite* PlayerCustom::GetGunImage(int x) {
    return Catalogue::GunImage(x);
}

}  // namespace grim
