#pragma once

#include <array>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

class Animator;
class GameObject;
class Sprite;
class UiButton;
class UiImage;
class UiText;

// The weapon screen of the menu: weapons unlocked with coins, each one's level, experience
// and statistics, the camouflage it wears and up to three attachments on the mounts its
// level opens. Everything chosen is saved at once; the battle reads gunsB, gunCammo and
// gunPlus when it starts.
class WeaponCustom : public Component {
  public:
    static GlobalInstance<WeaponCustom> instance;

    static constexpr int kWeapons = 10;
    static constexpr int kAttachments = 8;
    static constexpr int kMounts = 3;
    static constexpr int kCammos = 24;
    static constexpr int kStats = 8;
    static constexpr int kEmpty = 10;
    static constexpr int kAttachmentCost = 150;
    static constexpr int kFirstGemCammo = 18;
    static constexpr int kNotForSale = -1;
    static constexpr int kStorePage = 1;
    static constexpr int kBazooka = 7;
    static constexpr int kNailgun = 9;

    // Prices and requirements.
    static constexpr std::array<int, kWeapons> weaponCost{0, 15, 35, 50, 60, 100, 110, 110, 125, 150};
    static constexpr std::array<int, kWeapons> weaponUnlock{0, 1, 2, 2, 3, 3, 4, 4, 4, 5};
    // Coins for 0..17, gems from 18; kNotForSale: granted by a weapon level.
    static constexpr std::array<int, kCammos> cammosCost{0,  -1, 5,  5,  10, -1, 25, 25,
                                                         40, -1, 40, 40, 50, -1, 50, 50,
                                                         75, -1, 1,  1,  1,  -1, -1, 3};
    // The shown weapon level that grants a camouflage not for sale, by c / 4 (c + 2) / 4.
    static constexpr std::array<int, 7> cammosUnlock{2, 3, 3, 4, 4, 5, 6};

    // Display statistics by weapon: base and with the matching attachment.
    struct Stat {
        int base, plus;
    };
    struct Row {
        const char* title;
        std::array<Stat, kStats> stats;
        Vec2 size;  // the big picture
    };
    static const std::array<Row, kWeapons> rows;

    // What the screen holds: the weapon on show, the mount being edited, the mounts.
    int currentW = 0;
    int currentAttachment = 0;
    std::array<int, kMounts> attachmentsAdd{kEmpty, kEmpty, kEmpty};

    // Widgets.
    Weak<GameObject> screen, attachmentPanel, cammoPanel;
    std::array<Weak<UiButton>, kWeapons> weaponButtons;  // children Gun, Price, Lock, Badge
    Weak<UiImage> bigPicture, cammoSwatch;
    Weak<UiText> titleT, nameT, levelT, upgradesT, quitarT, cammoT, attachmentsTitleT,
        cammosTitleT;
    Weak<UiImage> levelBar;
    Weak<GameObject> cammoLock, cammoBadge;
    std::array<Weak<UiImage>, kMounts> mountIcons;
    std::array<Weak<GameObject>, kMounts> mountLocks, mountBadges;
    std::array<Weak<UiText>, kStats> statLabels, statTexts;
    std::array<Weak<UiImage>, kStats> baseBars, plusBars;
    std::array<Weak<UiButton>, kAttachments> attachmentButtons;  // Icon, Name, Price, Lock
    std::array<Weak<UiButton>, kCammos> cammoButtons;            // Swatch, Price, Lock, Badge
    std::array<const Sprite*, kAttachments> attachmentIcons{};
    Weak<Animator> anim;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Opens the screen (set up from the record each time) and closes it.
    void Open();
    void Close();
    void ScreenStart();

    // Buttons.
    void ChangeW(int x);
    void OpenCammoPanel();
    void ChangeCammo(int x);
    void SelectAddAtachment(int x);
    void AddAtachment(int x);
    void RemoveAttachment();
    void CloseAttachmentPanel();
    void CloseCammoPanel();
    void CheckAlerts();
    void UpdatePanel();

    // Names by the current language.
    static std::string StatLabel(int i, int idiom);
    static std::string AttachmentName(int w, int k, int idiom);
    // The weapon-screen flag a camouflage clears once worn; -1 for none.
    static int CammoAlert(int c);
    // The picture of weapon w in camouflage c (the Bazooka loaded).
    static const Sprite* WeaponSprite(int w, int c);

    static constexpr const char* kUpgradesEn = "Upgrades";
    static constexpr const char* kRemoveEn = "Remove\nCurrent";

  private:
    void ShowWeaponButtons();
    void FitMounts();
    void Fit(int mount, int k);
    void TakeOff(int mount);
    void MarkFitted(int k, bool fitted);
    void ShowAttachmentLocks();
    void ShowCammoLocks();
    void RefreshMenuPreviews();
    void WriteTexts();
    void ClearAlert(int flag);
};

}  // namespace grim
