#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/career_summary.hpp"
#include "autoplay/record_invariants.hpp"
#include "platform/core/math.hpp"

namespace grim {

class Engine;
class GameObject;

// A bot that lives a new player's career through the real screens, pressing what a player
// presses (a touch at a button's centre, and only when that touch reaches the button): the
// first-start window and the tutorial battle, the level-up cards, every chest, buying and
// fitting on the player, weapon, tower and totem screens (the dearest thing it can afford,
// then whatever owned item an open mount can take, then new attachments for its most
// levelled weapon and defence kind, and camouflages when the coins are plenty), the timed
// gift with the local clock moved on by the bot, the store (chests for gems, the coin video
// watched to its end through the game's video player, redeem codes typed into the codes
// page), then battles on the unlocked maps in normal and hard mode and races, played by the
// battle and race bots. It stops at level 6, after `battles` battles and races, at
// `maxGameSeconds` of game time or `maxWallSeconds` of wall time, when it is stuck, or when
// the record breaks a rule of RecordInvariants after a step (or a screen answers against its
// own rules); the summary says which.
class CareerBot {
public:
    struct Settings {
        uint64_t seed = 1;
        int battles = 0;             // battles and races (0: no limit)
        int targetLevel = 6;
        double maxGameSeconds = 0;   // 0: no limit
        int wavesPerBattle = 0;      // the battle bot stops after this wave (0: plays to the end)
        double maxWallSeconds = 0;   // 0: no limit
        // Redeem codes the player knows, typed on the codes page after a made-up one (which
        // must be refused); each one accepted is typed again and must be refused then.
        std::vector<std::string> redeemCodes{};
    };

    CareerBot(Engine& engine, const Settings& settings);

    // Plays the career from the menu of the current data folder; returns the summary.
    const CareerSummary& Run();
    const CareerSummary& summary() const { return summary_; }

    // One line per step.
    std::function<void(const std::string&)> onLine;
    // After every frame (a window draws and polls here); returning false stops the career.
    std::function<bool()> onFrame;

private:
    bool Frames(int n);
    bool Seconds(double s) { return Frames(static_cast<int>(s * 50 + 0.5)); }
    bool Stopped() const { return summary_.ended != "playing"; }
    void Stop(const std::string& why);
    // A screen answered against its own rules: the career stops with the rule named.
    void Fail(const std::string& rule, const std::string& detail);
    // Records a step: its line, the invariants, the summary.
    void Step(const std::string& what, const std::array<int, 3>& opened = {0, 0, 0});

    // Finding and pressing widgets.
    GameObject* Find(const std::string& path, const GameObject* under = nullptr) const;
    bool Usable(const GameObject* o) const;
    // A touch down and up at a canvas pixel, a frame each.
    void TouchAt(Vec2 at);
    bool Tap(GameObject* o);
    bool Tap(const std::string& path, const GameObject* under = nullptr) { return Tap(Find(path, under)); }
    // Puts the item whose tile is `tile` on show: a tap, unless it is on show already.
    bool Choose(const std::string& tile, const GameObject* root);
    // A touch at the centre of any element (a text field), when the touch reaches it.
    bool TouchOn(GameObject* o);
    bool Shown(const std::string& path) const { return Find(path) != nullptr; }
    bool InScene(const std::string& name) const;
    bool WaitForScene(const std::string& name, double seconds);

    // The career's parts.
    void Tutorial();
    void Pages();
    void LevelUps();
    void Chests();
    // Owned attachments onto the `open` mounts of the item whose tile is `tile`; `line`
    // names the step, with %d for the attachment.
    // When none fits, `buy` names an attachment to buy for the next mount (-1: none).
    void FitMounts(GameObject* root, const std::string& tile, int open, const std::array<bool, 8>& owned,
                   const std::array<bool, 8>& fitted, const std::string& line,
                   const std::function<int()>& buy = {});
    void Camouflages(GameObject* root);
    void WeaponScreen();
    void TowerScreen();
    void TotemScreen();
    void PlayerScreen();
    void Gift();
    void Store();
    void StoreChests();
    void CoinVideo();
    void Codes();
    bool TryCode(const std::string& text, const std::string& name);
    void Battle(int mode, int map);
    void Race(int map);
    void BackToMenu();
    bool OpenScreen(int button, const std::string& root);
    void CloseScreen(const std::string& root);
    int PickMap(int mode) const;
    void Fill(CareerSummary& s) const;

    Engine& engine_;
    Settings settings_;
    CareerSummary summary_;
    RecordInvariants invariants_;
    std::chrono::steady_clock::time_point wallStart_;
    int touchId_ = 40;
    int played_ = 0;
    int64_t savesAtStart_ = 0;
    bool codesDone_ = false;
};

}  // namespace grim
