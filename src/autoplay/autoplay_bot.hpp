#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/autoplay_summary.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/input.hpp"
#include "platform/core/math.hpp"

namespace grim {

class Engine;
class GameController;
class GameObject;
class Player;
class Shooting;
class Shopping;
class UiButton;
class WornDefence;

// A bot that plays a battle the way a decent player would, through the player's own
// controls: it writes the frame's input snapshot (the joystick axis; the jump, fire, melee
// and reload keys; touches on the world at screen positions) and presses the buttons that
// are on screen, as a tap would. It never calls a game operation itself and only reads what
// the battle shows.
//
// In a wave it stands between the totem and the nearest zombies, faces them and fires,
// swings at those that come too close, reloads, changes to the other weapon when one runs
// dry, buys ammunition at the box and starts its special ability once it is charged and
// zombies are about. Between waves it walks from shop spot to shop spot
// and spends its points: ammunition, repairs, weapons and weapon upgrades, defences and
// their upgrades, whatever buys the most strength per point.
//
// It runs at the start of every frame, before the frame's input is routed through the UI,
// so it needs the engine's front end (for the world touches). It counts what it did for the
// battle's summary and stops at the end: after wave `waves` (0: never), on a lost battle, or
// when the battle stands still for too long.
class AutoplayBot {
public:
    using Outcome = AutoplaySummary::Outcome;

    AutoplayBot(Engine& engine, int waves);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    bool finished() const { return summary_.outcome != Outcome::Playing; }
    // Up to date after every frame; `seed` is the caller's to fill in.
    AutoplaySummary& summary() { return summary_; }
    // Called with each wave's line as the wave is cleared and with the last one at the end.
    std::function<void(const std::string&)> onLine;
    // Game seconds without any change in the battle after which it counts as stalled.
    double stallSeconds = 300;
    // Stops the battle after this much game time (0: no limit).
    double maxSeconds = 0;

private:
    struct Zombie {
        Vec2 pos;
    };
    enum class Task { None, Ammo, BuyWeapon, UpgradeWeapon, Repair, BuyDefence, UpgradeDefence };
    struct Errand {
        Task task = Task::None;
        int spot = -1;  // shop spot number; -1: the ammunition box
        int arg = 0;    // weapon number, defence kind or slot
        int cost = 0;
        float score = 0;
    };

    void Frame();
    void StartBattle(GameController& gc);
    void Observe(GameController& gc);
    void Finish(Outcome o);

    // Fighting.
    void Fight(GameController& gc);
    bool NeedsAmmoBox(const GameController& gc) const;
    void AmmoBox(GameController& gc);
    const Zombie* PickTarget(float totemX);
    // The ability button when it is shown, charged and a wave runs (with the ability's number).
    UiButton* ChargedAbility(const GameController& gc, int* type) const;
    // Starts the special ability when it is charged and worth it now.
    void UseAbility(GameController& gc, float totemX);
    float Standoff() const;

    // Shopping between waves.
    void Shop(GameController& gc);
    Errand Plan(GameController& gc);
    void RunErrand(GameController& gc);
    bool AtSpot(const GameController& gc, int spot) const;
    // Presses a button the way a tap does, if it is on screen and usable; counts what it cost.
    bool Press(UiButton* b);
    float SlotValue(int weapon, int level) const;
    float LoadoutValue(float a, float b) const;
    float DefenceValue(int kind, int level) const;
    Shopping* Spot(const GameController& gc, int n) const;
    // The nearest coin or chest lying on the ground the bot keeps to, or null.
    const GameObject* NearestPickup() const;
    WornDefence* DefenceOn(const GameController& gc, int spot) const;

    // Controls.
    void Walk(float targetX, float tolerance = 0.25f);
    void Face(float dir);
    void Tap(Key k);
    void HoldFire(bool on, bool automatic);
    void TouchWorld(Vec2 world);
    void EndOfFrame();

    Engine& engine_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    int waves_ = 0;
    AutoplaySummary summary_;

    // The battle being played.
    Weak<GameController> gc_;
    bool started_ = false;
    std::chrono::steady_clock::time_point wallStart_;
    int64_t stepStart_ = 0;
    double timeStart_ = 0;
    int startPoints_ = 0;
    int lastWave_ = 1;
    std::vector<Zombie> zombies_;
    std::vector<uint64_t> dead_;  // dead zombies already counted, still in the scene
    // Stall watch: the last time anything moved on.
    double lastChange_ = 0;
    int64_t lastSignature_ = 0;

    // The avatar as last seen.
    Vec2 me_;
    bool facingRight_ = false;
    bool grounded_ = false;
    int side_ = 0;  // -1 / +1: the side of the totem being defended

    // Controls being held or tapped this frame.
    float axis_ = 0;
    std::vector<Key> taps_;  // pressed this frame, released the next
    bool fireHeld_ = false;
    int touchId_ = 0;
    bool touchDown_ = false;

    // The errand between waves.
    Errand errand_;
    double errandSince_ = 0;
    std::vector<Errand> refused_;  // failed in this countdown; not tried again
    int countdownWave_ = 0;
    // The ammunition box: when the avatar last stepped onto it.
    double boxSince_ = -1;
    bool boxStepOff_ = false;
    // Repairs and box purchases are paid on the next frame, seen by what they changed.
    struct Pending {
        int kind = 0;  // 0 none, 1 box, 2 repair
        int price = 0;
        int slot = 0;
        int spot = -1;
    } pending_;
};

}  // namespace grim
