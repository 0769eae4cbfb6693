#pragma once

#include <array>
#include <string>

#include "director/battle_ability.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"

namespace grim {

class Animator;
class GameController;
class Sprite;
class UiButton;
class UiImage;
class UiText;

// The special ability's button on the battle screen. Pressed during a wave it starts the
// ability chosen in the menu for a few seconds (falling missiles, infinite ammunition,
// triple damage, no lost hearts, top speed, double points or a shock wave), then stays off
// for some wave ends and recharges for `time` seconds. It sets and clears the director's
// ability flags, which the weapons, projectiles, avatar and point counting read.
class Ability : public BattleAbility {
  public:
    static GlobalInstance<Ability> instance;
    // How long each ability lasts, in seconds.
    static constexpr float kDurations[7] = {5, 12, 13, 13, 15, 10, 1};
    // The avatar's eye colour while each ability runs (-1: unchanged).
    static constexpr int kEyes[7] = {-1, -1, 1, 2, 3, 4, 0};
    static constexpr int kMissileDamage = 100;
    static constexpr float kMissileHeight = 15;

    Weak<GameObject> playerP;    // the avatar
    Weak<GameObject> misAcc;     // the last missile
    Weak<GameObject> effectAcc;  // the running effect object
    std::array<Template, 5> effects;
    Weak<Animator> anim;  // the charge indicator: "Off" while it runs, "Play" while it recharges
    float time = 60;      // recharge seconds
    float duration = 0;
    Weak<UiButton> btn;
    int xPos = 0;  // the last missile's x
    Template misile;
    Template wave;
    Weak<GameObject> trythis;  // the first-ability hint
    Vec3 limit1{-20, 0, 0}, limit2{20, 0, 0};  // the missile zone's ends
    int type = 0;
    int roundBtw = 0;    // wave ends since use, counted from `extraRound`
    int extraRound = 0;  // the level of the recharge upgrade
    Weak<UiImage> btnI1, btnI2;
    std::array<const Sprite*, 7> abSprites{};
    Weak<UiText> roundText;
    Weak<GameObject> roundBadge;  // the round badge the count stands on, shown with it
    Weak<Animator> anim2;  // the button's own animation: "First"

    void Awake() override;
    void Start() override;
    const InvokeTable& Invokables() const override;

    void OnClick();
    void StartSetAbility() override;
    // A tap on the button from the keyboard: only while it is shown and usable.
    bool Press();

    // Delayed steps.
    void TryThisActive();
    void MissileAttack();
    void StopMissile();
    void StopInfinityA();
    void StopPD();
    void StopIn();
    void StopFast();
    void Stopx2();
    void SetNEyes();
    void SetAbility();

    // The missile zone: the field between the spawn points, a little inside them.
    void PlaceLimits();

  private:
    void ShowRounds(const std::string& text);
    // The end of a lasting ability: its effect fades, its flag is cleared.
    void Stop(bool GameController::*flag, bool restoreEyes);
    void SetEyes(int x);
};

}  // namespace grim
