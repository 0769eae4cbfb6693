#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;
class Sprite;
class UiButton;
class UiImage;
class UiText;

// The totem screen of the menu: which of the four totems stands in battle (bought with
// coins; only its look changes) and up to three totem upgrades, won from chests, equipped on
// the mounts the player level opens. Every change is saved at once; the battle reads ctotem,
// totemUp and totemUpgrades when it starts.
class TotemCustom : public Component {
  public:
    static GlobalInstance<TotemCustom> instance;

    static constexpr int kTotems = 4;
    static constexpr int kUpgrades = 8;
    static constexpr int kMounts = 3;
    static constexpr int kEmpty = 10;
    static constexpr int kTotemStorePage = 1;
    static constexpr int kUpgradeStorePage = 0;

    static int Price(int n) { return 50 * n + 50; }
    static std::string TotemName(int n);
    // The upgrade catalogue's texts at level `level`, in a language.
    static std::string Title(int k, int idiom);
    static std::string Description(int k, int level, int idiom);
    static std::string LevelLine(int level, int idiom);

    // The mounts (entries 0..2; the fourth stays empty) and the mount being edited.
    std::array<int, 4> upgradesAdd{kEmpty, kEmpty, kEmpty, kEmpty};
    int currentUpgrade = 0;

    // Widgets.
    Weak<GameObject> screen, upgradePanel, askPanel;
    std::array<Weak<UiButton>, kTotems> totemButtons;  // children Picture, Name, Price
    Weak<UiImage> totemI2;
    Weak<UiText> titleT, totemName, upgradesT, quitarT, panelTitleT;
    std::array<Weak<UiImage>, kMounts> mountIcons;
    std::array<Weak<UiText>, kMounts> mountLevels;
    std::array<Weak<GameObject>, kMounts> mountLocks, mountBadges;
    // One per upgrade kind: the button's own image is its highlight; children "Text" (the
    // picture), "Text/Level", "Text/AskButton", "Name".
    std::array<Weak<UiButton>, kUpgrades> upgradeButtons;
    Weak<UiText> askTitle, askLevel, askText;
    Weak<UiImage> askIcon;
    std::vector<const Sprite*> upgradeSprite;  // 0 the empty icon, k + 1 upgrade k
    std::vector<const Sprite*> totems;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Open();
    void Close();
    void ScreenStart();

    // Buttons.
    void ChangeTotem(int x);
    void UpgradeSelect(int x);
    void SetUpgrade(int x);
    void RemoveUpgrade();
    void AskPanel(int x);
    void SetUpgradesB();
    void CloseUpgradePanel();
    void CloseAskPanel();

    static constexpr const char* kUpgradesEn = "Upgrades";
    static constexpr const char* kRemoveEn = "Remove\nCurrent";

  private:
    void MarkEquipped(int k, bool equipped);
    void ShowMount(int mount, int k);
    void ShowTotem(int x);
    void WriteTexts();
};

}  // namespace grim
