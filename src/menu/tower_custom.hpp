#pragma once

#include <array>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;
class Sprite;
class UiButton;
class UiImage;
class UiText;

// The tower screen of the menu: defence kinds unlocked with coins (the battle's shop offers
// only those), each kind's level and experience, and up to three tower attachments per kind
// bought and fitted on the mounts its level opens. Every change is saved at once; a defence
// placed in battle reads the attachments of its kind.
class TowerCustom : public Component {
  public:
    static GlobalInstance<TowerCustom> instance;

    static constexpr int kKinds = 8;
    static constexpr int kAttachments = 8;
    static constexpr int kMounts = 3;
    static constexpr int kEmpty = 10;
    static constexpr int kStorePage = 1;
    static constexpr int kFence = 0;
    static constexpr int kMine = 6;
    static constexpr int kMissileTower = 7;

    static constexpr std::array<int, kKinds> levelsLock{1, 2, 2, 3, 3, 4, 4, 5};
    static constexpr std::array<int, kKinds> towerCost{15, 30, 40, 55, 75, 75, 30, 100};
    static constexpr std::array<int, kAttachments> attCost{150, 150, 160, 160, 175, 150, 175, 200};
    // The kind's level needed to buy an attachment (one from a chest needs none).
    static constexpr std::array<int, kAttachments> attLock{1, 1, 2, 2, 3, 3, 4, 5};

    // What the screen holds: the kind on show, the mount being edited, the mounts.
    int currentB = 0;
    int currentAttachment = 0;
    std::array<int, kMounts> attachmentsAdd{kEmpty, kEmpty, kEmpty};

    // Widgets.
    Weak<GameObject> screen, attachmentPanel, detail;
    std::array<Weak<UiButton>, kKinds> kindButtons;  // children Icon, Name, Price, Lock, Badge
    Weak<UiImage> picture;
    Weak<UiText> titleT, nameT, levelT, upgradesT, quitarT, attachmentsTitleT, hintT;
    Weak<UiImage> levelBar;
    std::array<Weak<UiImage>, kMounts> mountIcons;
    std::array<Weak<GameObject>, kMounts> mountLocks, mountBadges;
    std::array<Weak<UiButton>, kAttachments> attachmentButtons;  // Icon, Name, Price, Lock
    std::array<const Sprite*, kAttachments> attachments{};
    std::array<const Sprite*, kKinds> towerS{};

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Open();
    void Close();
    void ScreenStart();

    // Buttons.
    void ChangeImage(int x);
    void SetattachmentsPanel(int x);
    void AddAtachment(int x);
    void RemoveAttachment();
    void CloseAttachmentPanel();
    void SetUpgradesB();
    void CheckAlerts();
    void CheckAlertTower();

    // Whether kind t is offered attachment k (the fence has no use for damage and rapid
    // fire, the mine none for life, repair and rapid fire).
    static bool Offered(int t, int k);
    static std::string AttachmentName(int k, int idiom);

    static constexpr const char* kUpgradesEn = "Upgrades";
    static constexpr const char* kRemoveEn = "Remove\nCurrent";

  private:
    void Fit(int mount, int k);
    void MarkFitted(int k, bool fitted);
    void ShowKind(int x);
    void WriteTexts();
};

}  // namespace grim
