#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"

namespace grim {

class AudioSource;
class BuyAmmo;
class Shopping;
class UiButton;
class UiImage;

// The battle director: one per battle scene. It reads the progress record, switches on the
// chosen map, runs the wave countdown and spawning every physics step, counts the zombies
// down and runs the wave-end step.
class GameController : public Component {
public:
    static GlobalInstance<GameController> instance;

    // Wave machine.
    int wave = 1;
    int enemiesCount = 6;
    int enemiesAlive = 0;
    int bossesCount = 0;
    float timeToSpawn = 0;
    float timeBtwWaves = 10;
    float minTimeSpawn = 0.7f;
    float firstTimeToSpawn = 3.0f;
    int waveTime = 12;
    bool firstWaveSpawn = true;
    bool waveOver = true;
    int spawnInt = 0;
    int randomInt = 0;
    int currentMap = 1;
    bool hardMode = false;
    bool gameOver = false;
    bool pause = false;
    bool tuto = false;
    bool coinThisRound = false;
    int bulletVelocity = -65;
    int extraDamage = 0;
    // Effects of the running special ability.
    bool infiniteAmmo = false, plusDamage = false, inmortal = false, ultraFast = false,
         x2p = false;
    // The ability button, hidden at start-up below player level 2 or without a chosen ability.
    Weak<GameObject> abilityButton;

    // Scene references.
    std::vector<Weak<GameObject>> maps;
    Template enemy, enemyBig, enemySmall, boss1, boss2, boss3;
    std::vector<Weak<GameObject>> spawn;
    std::vector<Weak<GameObject>> shop;

    // Economy (battle points, prices, defences on the shop spots).
    int points = 0;
    int extraPoints = 0;
    int ccoins = 0;
    // The battle's own tally for the game-over panel: points earned (before any spending)
    // and zombies killed.
    int pointsEarned = 0;
    int kills = 0;
    std::array<int, 10> towerCost{};
    std::array<int, 10> weaponCost{};
    int towerSellPrice[8][5]{};
    std::vector<Weak<GameObject>> towers;
    int shopNumber = 0;
    int currentTower = 1000;
    int weaponShopN = 0;

    // Weapon slots.
    int gunType = 0, gunType2 = 11;
    int gunlevel1 = 1, gunlevel2 = 1;
    bool secondWeapon = false;
    int currentButton = 1;
    int ammoClip = 0, ammoClip2 = 0;
    int ammoLeft = 0, ammoLeft2 = 0;
    int ammoSizeClip = 0, ammoSizeClip2 = 0;
    int ammoSize = 0, ammoSize2 = 0;
    int upCost1 = 0, upCost2 = 0;
    int ammoCost1 = 0, ammoCost2 = 0;
    int clickedButton = 0;
    Weak<GameObject> shooting;  // the avatar's weapon object
    bool autoShown = false;     // the automatic-fire badge

    // Sets up the weapon for slot `number`: first = 0 equips anew (full ammunition,
    // weapon experience), anything else only switches.
    void SetWeapon(int first, int number);
    // Fills slot x's clip and reserve to their sizes.
    void SetAmmo(int x);

    // Lives.
    int life = 6;
    int startLife = 6;
    int getLifeProb = 0;
    int defendLife = 20;
    int defendStartLife = 20;
    int getDefendLifeProb = 0;
    float defendScaleOff = 0;
    bool continued = false;
    bool nreceivePoints = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    const InvokeTable& Invokables() const override;

    // A zombie or boss died (called exactly once per death).
    void EnemyDead();
    // The current map's best wave in this battle's mode (0 without a record).
    int BestWave() const;
    void ShopOn(bool a);

    // Delayed steps.
    void InvokeBoss();
    void CheckEnemies();
    void SuccessClip();
    void SetDefendTextOff();

    // Battle points and coins.
    void PlusPoints(int x);
    void PlusCoins(int x);

    void WaveEnd();
    void SpawnEnemy();
    void SetUpFromUpgrades();
    void BuildPrices();
    void BuildSellPrices();

    // ---- Defence shop and weapon loadout (branch defences) ----
    // The defence templates copied onto a place (all four turret kinds use `tower`).
    Template fence, spikes, tower, mine, missileTower;
    // The shop panel: the defence list, the weapon list and their common panel.
    Weak<GameObject> towerS, weaponS, shopList;
    // The scene's ammunition box.
    Weak<::grim::BuyAmmo> bA;
    // Slot icons, slot buttons, the automatic-fire badge (`auto`) and the weapon-list icons.
    Weak<UiImage> weap1, weap2;
    Weak<UiButton> weaponB1, weaponB2;
    Weak<GameObject> autoBadge;
    std::array<Weak<UiImage>, 10> weaponsI;

    // Buttons of the defence list and of the weapon list.
    void BuyGame(int x);
    void Upgrade();
    void Sell();
    // A defence on shop spot t was destroyed: the place is empty again, nothing is paid.
    void TowerDestroy(int t);
    void BuyGun(int x);
    void WeaponLayout(int x);
    void ChangeWeapon(int x);
    void SetClickedButton(int x) { clickedButton = x; }
    void UpgradeGun();
    void BuyAmmo();
    // The start and second weapons of the equipped player upgrades (6: the Clock's level,
    // 6 + w: weapon w to start with, 18 + w: weapon w in the second slot).
    void SetUpLoadout();
    // The shop spot with number n, or null.
    Shopping* ShopSpot(int n) const;
    // Shows weapon w in its camouflage on an icon: a slot icon at the weapon's own size
    // (`slotSize`), a list icon fitted into its box.
    // A slot's icon fits this box (the left end of the slot's frame); the slot in use shows
    // its frame at full strength, the other one faded.
    static constexpr Vec2 kSlotIcon{84, 44};
    static constexpr float kSlotInUse = 1, kSlotIdle = 0.5f;
    void ShowWeaponIcon(UiImage* icon, int w, bool slotSize = true) const;
    // ---- end of defence shop and weapon loadout ----

    // How a leftover zombie explodes at the clean-up after a wave (set by the zombies).
    std::function<void(GameObject*)> explode;

    // ======== Lives, game over and continue; battle screen, pause and tutorial ========
    // Code in game_controller_lives.cpp and game_controller_screen.cpp; the objects are built
    // by BattleScreen (battle_screen.cpp).

    // Lives and losing.
    void PlayerDamage();
    void DefendDamage();
    void GameOver();
    void Continue();
    void CancelContinue();
    void SetContinue();
    void X3Coins();
    void X3CoinsComplete();
    void GoRestart();
    void Restart();
    void GoMenu();
    void CheckAlert();
    // Delayed steps: the triple-coins offer (when more than 2 coins were collected), points
    // counting again after a continue.
    void ShowX3Coins();
    void ReceivePoints();
    // The best wave of this map and mode becomes the wave reached, if higher.
    void UpdateBest();
    bool levelUpShowing = false;
    // The level-up banner: 0 player, 1 weapon type2, 2 defence kind type2.
    void SetLevelUp(int type, int type2);
    void SetLevelUpOff();

    // The battle screen.
    void UpdateText();
    // x: 0 chaChing, 1 error, 2 overaud, 3 foom; the k...Sound codes below are the
    // director's own clips.
    void PlaySound(int x);
    void Click();
    // The zombie death sound at pitch p (ignored for a moment after a continue).
    void ZombieClip(float p);
    void Pause();
    void Resume();
    void SetSound();
    // The window lost or regained focus: a running battle pauses itself.
    void OnApplicationFocus(bool hasFocus);
    void DoSlowMotion();
    void TimeOver();
    void SetTuto();
    void FinishTuto();
    // The tutorial's end (instead of the wave end after wave 3).
    void TutoEnd();
    void SetGoodP();
    void MegaHack();
    void CheckIdiom();
    void ShowHearts();
    void FlashScreen(const char* trigger);
    void TakeBackTutorialLoan();
    // Defence names in the current language (empty for other numbers).
    std::string GetTowerName(int x) const;
    // The last steps of the start-up: sound icon, cheat button, tutorial, texts.
    void StartScreen();
    void OnDestroy() override;
    static const InvokeTable& ScreenInvokables();

    // Scene references, set by BattleScreen.
    Weak<GameObject> player;
    std::vector<Weak<GameObject>> hearts;
    Weak<GameObject> defendLifeObj, bloodAnim, alert, gameOverPanel, restartB, x3coinsB;
    Weak<GameObject> levelUpP, levelUpI, playerI, pauseMenu, tutoP, goodP, defendTextFirst,
        hackBtn, soundI, nwB;
    Template continueKiller;
    std::array<std::string, 2> soundSprite{"UI/Sound#0", "UI/Sound#1"};
    std::array<std::string, 8> towersS{};

    // What the screen's texts and images show (BattleScreen draws them).
    std::string countDownText, waveText, coinsText;
    std::string pointsText, ammoText, ammoText2, gunL1Text, gunL2Text;
    std::string waveScoreT, continueTimes, levelUpTitle;
    std::string restart = "Restart", resume = "Resume", goodJob = "Good Job!",
                continueT = "Continue?", newBestT = "New Best";
    std::array<std::string, 8> towerT{};
    std::array<std::string, 7> tutoText{};
    std::string soundIcon;
    struct Picture {
        bool enabled = true;
        std::string sprite;
        Vec2 size;
        Color color = Color::White();
    };
    Picture levelUpImage;
    float defendBarScale = 1;  // the totem life bar's full horizontal scale
    // The animations' last triggers (damage flash, life bar, game-over panel).
    std::string lastFlash, defendLifeTrigger, gameOverTrigger;
    int flashCount = 0;
    bool newBestShown = false;
    bool defendTextFirstShown = false;

    // The audio sources: `aud` for everything, `aud2` for the zombies' deaths.
    Weak<AudioSource> aud, aud2;
    float zombieClipPitch = 1;
    // Plays "Sounds/<clip>" once on `aud` (source 0) or `aud2` (1), if sound is on.
    void PlayClip(const char* clip, int source = 0, float pitch = 1);
    static constexpr int kCoinSound = 100, kSuccessSound = 101, kWaveStartSound = 102,
                         kZombieDeathSound = 103, kClickSound = 104;
    // ======== end of the battle screen's block ========

private:
    static constexpr int kNoTower = 1000;
};

}  // namespace grim
