#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace grim {

class Animator;
class AudioClip;
class AudioSource;
class DataController;
class GameObject;
class Sprite;
class UiButton;
class UiImage;
class UiText;

// The chest screen: the closed chest takes a few taps (a coin each), opens, draws one reward
// from the tables of its kind (ChestTables), turns a reward already owned into a coin or gem
// prize, may offer to equip the new item, and goes back to the menu with the chest taken off
// the count. Only Done saves: the grants made at the reveal are saved with it.
class ChestController : public Component {
  public:
    static GlobalInstance<ChestController> instance;

    int c = 0;    // chest kind: 0 normal, 1 rare, 2 epic
    int ran = 0;  // taps still to go
    bool dupli = false;
    bool skip = false;
    // The equip offer: 0 camouflage, 1 player upgrade, 2 totem upgrade, 3 weapon attachment,
    // 4 tower attachment, 5 character, 6 totem; -1 none. etype2: weapon (0, 3) or defence (4).
    int etype = -1;
    int etype2 = 0;
    int enumber = 0;
    int count = 0;
    // What the last draw gave: a ChestTables tier and family (-1 before any draw).
    int tier = -1;
    int family = -1;

    // The chest: its picture (chestS[2k] closed, [2k + 1] open), animation and tap area.
    Weak<UiImage> chestI;
    std::array<const Sprite*, 6> chestS{};
    Weak<Animator> anim;
    Weak<UiButton> bc;
    // Makes a flying coin at a point of `pos` (a decoration).
    std::function<void(Vec2)> coin;
    std::vector<Vec2> pos;
    Weak<GameObject> clickG;
    Weak<GameObject> skipB, doneB, equipB;

    // The reward panel and what it can show.
    Weak<GameObject> giftP;
    Weak<Animator> giftanim;
    Weak<UiText> plusCoins, plusGems;
    Weak<UiImage> cammos, cammoGun;
    Weak<GameObject> player;
    std::array<Weak<UiImage>, 8> playerI;
    Weak<UiImage> upgradeI, attI, totem;
    Weak<UiText> title, description, levelI;
    // Player upgrade icons by kind (the weapon kinds drawn with their weapon) and totem
    // upgrade icons by kind.
    std::vector<const Sprite*> upgradeSprite, totemUps;
    std::vector<const Sprite*> gunAttS, towerAttS, gunAttSE, towerAttSE;

    Weak<AudioSource> aud;
    const AudioClip* clickaud = nullptr;
    const AudioClip* appl = nullptr;
    const AudioClip* dupliAud = nullptr;

    // The screen's other texts and the odds panel.
    Weak<UiText> chestName, coinsText, gemsText, clickT, skipT, doneT, equipT, stampT, oddsT;
    Weak<GameObject> oddsPanel;
    Weak<UiText> oddsTitleT, tiersT, familiesT, oddsNoteT;
    std::vector<Weak<UiText>> tierNames, tierOdds, familyNames, familyOdds;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const InvokeTable& Invokables() const override;

    // The player's touch on the closed chest.
    void Tap();
    void Skip();
    void ChangeSprite();
    void OpenChest();
    void BadPrice();
    void RegPrice();
    void GoodPrice();
    void GetCoins();
    void GetCammos(int x);
    void GetPlayer();
    void GetPlayerUp();
    void TotemUpgrade();
    void GetAttGun();
    void GetAttTower();
    void GetTotem();
    void Duplicated();
    void DuplicatedNext();
    void SetEquip(int type, int type2, int number);
    void ActiveEquip();
    void SetDone();
    void Equip();
    void Done();
    void OpenOdds();
    void CloseOdds();

    // Names and texts of the displays, in the record's language.
    std::string GetPlayerName(int x) const;
    std::string GetGunName(int x) const;
    std::string GetCammoName(int x) const;
    std::string GetTowerName(int x) const;
    std::string GetPlayerDescription(int x, int level) const;
    std::string GetTotemDescription(int x, int level) const;
    static Vec2 GetGunSize(int x);
    static const Sprite* GetGunImage(int x);

    // The odds panel's figures for a chest kind: tier chances, then family chances (0..1),
    // in ChestTables' order; families a kind never gives are 0.
    static std::vector<double> Odds(int kind);

    static constexpr int kTutorialCoins = 30;
    static constexpr int kMinXpForSkip = 125;
    static constexpr float kOpenDelay = 0.2f;
    static constexpr float kSkipOpenDelay = 0.1f;
    static constexpr float kDoneDelay = 2.1f;
    static constexpr float kSkipDoneDelay = 1.1f;
    static constexpr float kDuplicateDelay = 3;
    static constexpr float kSkipDuplicateDelay = 1.4f;
    static constexpr float kReplacementDelay = 0.5f;
    static constexpr float kEquipDelay = 1.6f;
    static constexpr float kSkipEquipDelay = 0.8f;

  private:
    DataController* Data() const;
    int Idiom() const;
    void Run(int drawn);
    void Flying(int coins);
    void HideDisplays();
    void ShowCoins(int amount, bool gems);
    void ShowUpgrade(const Sprite* icon);
    void PlayClip(const AudioClip* clip);
    void UpdateCounters();
    void WriteTexts();
    void FillOdds();
    void EquipPlayerUpgrade(int k);
    bool opened_ = false;
    bool leaving_ = false;
};

}  // namespace grim
