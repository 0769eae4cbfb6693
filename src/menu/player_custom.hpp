#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

class GameObject;
class PlayerCanvas;
class Sprite;
class UiButton;
class UiImage;
class UiText;

// The player screen of the menu: the character (bought with coins or gems when needed), up
// to four owned upgrades in slots that open with the player level, and the special ability
// taken into battle. Every change is saved at once; the battle reads cplayer, playerUp and
// cAbility when it starts.
class PlayerCustom : public Component {
  public:
    static GlobalInstance<PlayerCustom> instance;

    static constexpr int kSlots = 4;
    static constexpr int kEmptySlot = 30;
    static constexpr int kAbilities = 7;
    static constexpr int kNoAbility = 10;
    static constexpr int kGoldCharacter = 22;
    static constexpr int kFirstGemCharacter = 18;
    static constexpr int kFirstSquad = 24;
    static constexpr int kPackagePrice = 3;
    static constexpr int kCharacters = 32;
    // The store pages the screen sends a player short of money to.
    static constexpr int kUpgradeStorePage = 0;
    static constexpr int kCharacterStorePage = 1;

    // The upgrade kind in each slot; kEmptySlot when empty.
    std::array<int, kSlots> upgradesAdd{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    int currentUpgrade = 0;
    // Player level each ability needs.
    std::array<int, kAbilities> abilityLevels{2, 3, 3, 4, 4, 5, 5};
    // Prices: characters 0..17 in coins, 18..31 in gems; 22 is not for sale.
    std::array<int, kCharacters> playerCost{0,   75,  75,  100, 100, 100, 125, 125, 125, 150, 150,
                                            150, 175, 175, 175, 200, 200, 200, 1,   1,   1,   3,
                                            0,   5,   1,   1,   1,   1,   1,   1,   1,   1};

    // The screen itself and its previews (this screen's and the one on the menu's button).
    Weak<GameObject> screen;
    Weak<PlayerCanvas> player1, player2;
    // One button per character, by number; each holds a child "Price" (hidden once owned).
    std::vector<Weak<UiButton>> playerButtons;
    Weak<UiText> playerName;
    Weak<GameObject> packageButton;
    Weak<UiText> packageText;

    // Upgrade slots.
    std::array<Weak<UiImage>, kSlots> imagesUp, weaponUp;
    std::array<Weak<UiText>, kSlots> levelUpT;
    std::array<Weak<GameObject>, kSlots> locks;
    // One list entry per upgrade kind: the button's own image is its highlight; children
    // "Icon", "Text" (the title), "Text/Level", "Text/AskButton", "Text/WeaponImage".
    std::vector<Weak<UiButton>> upgradeButtons;
    Weak<GameObject> upgradePanel;
    Weak<UiImage> upgradePanelI;
    // The upgrade info panel.
    Weak<GameObject> askingPanel;
    Weak<UiText> upgradeTitle, askingLevel, askingText;
    Weak<UiImage> askI1, askI2;
    std::vector<const Sprite*> upgradeSprite;  // 0: empty or not owned

    // Abilities.
    Weak<GameObject> anilityPanel;
    Weak<UiImage> abliltyPI;
    std::array<Weak<UiText>, kAbilities> abilityT;
    Weak<UiText> noAbilityT;
    // The mark on the chosen entry of the list: abilities 0..6, then none.
    std::array<Weak<GameObject>, kAbilities + 1> abilityChosen;
    Weak<GameObject> abilityLock;
    std::array<Weak<GameObject>, kAbilities> abilityLocks;
    Weak<UiImage> abiltyI;
    std::vector<const Sprite*> abilitySprite;  // 7: no ability

    // Badges: 0..3 the slots, 4 the ability button (a count), 5..11 abilities 0..6, 12 the
    // gold character.
    std::array<Weak<GameObject>, 13> unlockAlerts;
    Weak<UiText> upgradeT, abilT, quitarT;
    // The screen's title and the upgrade list's.
    Weak<UiText> titleT, upgradeListT, abilityListT;

    void Awake() override;
    void Update() override;

    // Opens the screen (its set-up runs from the record each time) and closes it.
    void Open();
    void Close();
    void ScreenStart();

    void ChangePlayer(int x);
    void BuyPackage();
    void ChangeButton();
    void UpgradeSelect(int x);
    void SetUpgradePanel();
    void AskUpgrade(int x);
    void SetUpgrade(int x);
    void RemoveUpgrade();
    void SetUpgradesB();
    void SetUpSprite(int btn, int x);
    void SetAbilityPanel();
    // x: ability 0..6; above 9 no ability.
    void SetAbility(int x);
    void CheckAlerts();
    void CloseUpgradePanel();
    void CloseAskingPanel();
    void CloseAbilityPanel();

    std::string GetPlayerName(int x) const;
    static Vec2 GetGunSize(int x);
    static const Sprite* GetGunImage(int x);

    // The English texts the Spanish ones replace (the screen's own texts).
    static constexpr const char* kUpgradesEn = "Upgrades";
    static constexpr const char* kAbilitiesEn = "Abilities";
    static constexpr const char* kRemoveEn = "Remove\nCurrent";
    static constexpr const char* kPackageEn = "All";
    static constexpr const char* kNoAbilityEn = "No ability";

  private:
    // Empties slot `slot` and unequips what it held.
    void ClearSlot(int slot);
    void ShowEmptySlot(int slot);
    // The list entry of kind k: interactable and untinted, or fixed and tinted green.
    void MarkEquipped(int k, bool equipped);
    void ShowPrice(int x, bool on);
    void RefreshPreviews();
    void WriteTexts();
};

}  // namespace grim
