#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "services/video_menu.hpp"

namespace grim {

class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class PlayerCanvas;
class Sprite;
class UiImage;
class UiText;

// The menu screen, the hub between battles. Before its first frame it reads the record,
// resets the day's continues, hands out the level-up rewards of the last battle and turns
// the record into what the player sees; its buttons start battles, open chests and links,
// and switch sound and language. Other menu screens use its sounds, its unlock-at-level
// message, its counters and its badges.
class MenuController : public Component, public VideoMenu {
  public:
    static GlobalInstance<MenuController> instance;

    // Counters.
    Weak<UiText> coinsText, gemsText;
    std::vector<Weak<UiText>> coinsTexts, gemsTexts;  // copies on other panels

    // Best results by map (index = map number - 1).
    std::vector<Weak<UiText>> waveBestText, hardBest, raceBestText;

    // Chest row: buttons 0 epic, 1 rare, 2 normal; visible ones are packed into chestPos.
    std::array<Weak<GameObject>, 3> chests;
    std::array<Weak<UiText>, 3> chestC;
    std::vector<Vec2> chestPos;  // anchored positions
    int lchest = 0;

    // Mode panels and their locks (race, hard, online).
    Weak<GameObject> normalP, raceP, hardP, onlineP;
    std::array<Weak<GameObject>, 3> btnLocks;
    std::vector<Weak<GameObject>> mapLocks, raceLocks, hardLocks;

    // Character preview, totem and weapon pictures.
    Weak<PlayerCanvas> player, player2;
    Weak<UiImage> totemI, playerCgun, playerPanelGun;

    // Level display.
    Weak<UiText> levelT;
    Weak<UiImage> levelI;

    // Sound.
    Weak<AudioSource> aud, audfond;
    const AudioClip* click = nullptr;
    const AudioClip* chaChing = nullptr;
    const AudioClip* error = nullptr;
    const AudioClip* levelUpClip = nullptr;
    Weak<UiImage> soundI;
    std::array<const Sprite*, 2> soundSprite{};  // 0 off, 1 on

    // The unlock-at-level message.
    Weak<UiText> unlockText;
    Weak<Animator> unlockAnim;
    bool isReadyUnlock = true;

    // Badges of the player, totem, weapon and tower buttons (each with a child text).
    std::array<Weak<GameObject>, 4> unlockAlerts;
    // The screen buttons (player, totem, weapon, tower) and what opens each screen; set by the
    // screens this build has. A button without its screen stays hidden.
    static constexpr int kScreens = 4;
    std::array<Weak<GameObject>, kScreens> screenButtons;
    std::array<std::function<void()>, kScreens> openScreen;

    // Tutorial panels and hints.
    Weak<GameObject> tutoP, tutPanel, tutPanel2, tutChes, levelLucas;

    // Other buttons and panels.
    Weak<GameObject> gift, storePanel, shareB, hackBtn;
    std::array<Weak<GameObject>, 5> plusCoinsUrl;
    Weak<Animator> enemyAnim;

    // External links: social page, micro-blog, video channel, two credited asset sites.
    std::array<std::string, 5> web;
    // The five link addresses: the build's settings unless replaced (tests, other builds);
    // ResetLinks() brings the settings back.
    static const std::array<std::string, 5>& Links();
    static void SetLinks(const std::array<std::string, 5>& links);
    static void ResetLinks();

    // A battle start is under way: a second one is ignored.
    bool load = false;

    // Level-up list and panel (one card per level reached since the last visit).
    static constexpr int kMaxCards = 20;
    std::array<Weak<GameObject>, kMaxCards> levelImages;
    std::array<int, kMaxCards> luType{};   // 0 player, 1 weapon, 2 defence
    std::array<int, kMaxCards> luType2{};  // weapon number or defence kind
    int levelUpCount = 0;
    int lcount = 0;  // card on screen, from 1
    bool blockLevelUp = false;
    Weak<GameObject> levelUpPanel;
    Weak<Animator> levelUpAnim;
    Weak<GameObject> rightB, leftB, xb;
    std::array<Weak<GameObject>, 6> levelP;   // player levels 1..6
    std::array<Weak<GameObject>, 5> levelPG;  // weapon levels 1..5
    std::array<Weak<GameObject>, 5> levelPT;  // defence levels 1..5
    Weak<GameObject> imageLevel;
    Weak<UiImage> levelUpI, levelUpIBack;
    std::array<const Sprite*, 10> weaponS{};
    std::array<const Sprite*, 8> towerS{};
    // Card texts the Spanish language writes over.
    std::vector<Weak<UiText>> levelUpT, upWeaponT, upTowerT, lupWeaponT, lupTowerT, tUpT,
        levelToName, abilityT, levelUpNameTower;
    std::vector<std::pair<Weak<UiText>, int>> cardHeadings;  // each with its card's kind

    // Language: the check marks of the two language choices and the menu's own texts.
    std::vector<Weak<GameObject>> idiomCheck, idiomCheck2;
    std::array<Weak<UiText>, 4> modesText, buttonsText;
    // The mode buttons (normal, race, hard, online) and their "chosen" arrows: the button of
    // the map panel on show is bright with its arrow, the others dimmed.
    std::array<Weak<UiImage>, 4> modeImages;
    std::array<Weak<GameObject>, 4> modeChosen;
    int shownMode = 0;
    void MarkMode(int x);
    std::array<Weak<UiText>, 5> settingsText;
    std::array<Weak<UiText>, 1> controlsText;
    std::array<Weak<UiText>, 18> tutoText;
    std::array<Weak<UiText>, 2> tutoEx;
    std::array<Weak<UiText>, 8> normalTitles, raceTitles, hardTitles;

    // Set by the screens that do not belong to the menu itself: the store's page opener
    // and the timed gift's refresh after a shortening video.
    std::function<void(int)> openStorePage;
    std::function<void()> giftComplete;

    void Awake() override;
    void Start() override;
    const InvokeTable& Invokables() const override;

    // Buttons.
    void SetPanel(int x);
    void LoadGame(int x);
    void LoadHard(int x);
    void LoadRace(int x);
    void OpenChest(int x);
    void OpenStore(int x);
    void OpenScreen(int x);
    void OpenUrl(int x);
    void CheckCoins(int x);
    void SetSound();
    void MenuClick();
    void PlusCoins(int x);
    void MinusGift();
    void ChangeIdiom(int x);
    void SetLevelUpPanel();
    void SetPreviousLevel();
    void CloseLevelUpPanel();

    // Services of the menu used by the other screens and the online glue.
    void BackSound(bool x) override;
    void PlaySound(int x) override;
    void Unlock(int x);
    void UpdateText();
    void UpdateMenu();
    void CheckAlerts();
    void SetLevel();
    void MegaHack();
    void UploadScores();
    void SetShare();
    void FShare() override;
    void MinusTimeGiftVideo() override;
    void SetTuto();
    void CheckIdiom();
    std::string GetTowerName(int x) const;

    // Delayed steps.
    void LoadMap();
    void LoadHardMap();
    void LoadRaceMap();
    void UnlockUnlock();
    void SetOnLevel();
    void SetOffLevel();
    void SetOffLevel2();
    void SetBlockLevelUp();

    // The best race time (hundredths of a second) as minutes:seconds:hundredths.
    static std::string RaceTime(int v);
    // The experience bar's fill for a level and cumulative experience.
    static float LevelFill(int level, int xp);

    static constexpr float kStartDelay = 0.45f;
    static constexpr float kUnlockLockout = 0.8f;
    static constexpr float kPageBlock = 0.5f;
    static constexpr int kLinkCoins = 50;
    static constexpr int kShareDays = 6;
    static constexpr int kShareMinXp = 121;
    static constexpr int kMaxGiftShortenings = 3;
    static constexpr uint64_t kGiftShortening = 24'000'000'000;  // 40 minutes in ticks

  private:
    // Start-up pieces.
    void ShowPreviews();
    void ShowBests();
    void BuildLevelUpList();
    void LayOutChests();
    void ShowModeLocks();
    // A battle or race start on map button x, loading `step` after the delay.
    void StartBattle(int x, const char* step, const char* sceneName);
    void QueueCard(int type, int type2, GameObject* card);
    void ShowCardIcon(int type, int item);
    void WriteSpanishCardTexts();
    void SetMusicForSound();
    void PlayClip(const AudioClip* clip);
};

}  // namespace grim
