#pragma once

#include <array>

#include "defences/firing_defence.hpp"
#include "platform/core/math.hpp"

namespace grim {

class Sprite;
class SpriteRenderer;

// A turret on a defence place, of one of four kinds (`type`): normal, ice, fire, poison. It
// faces away from the middle of the map and fires a TowerBullet straight ahead whenever a
// zombie or boss enters its range box, then rests. Shots and zombies walking into it wear it.
class Tower : public FiringDefence {
public:
    // [0] range box and muzzle point for levels 1 to 4; [1] first muzzle point at level 5;
    // [2] range box and second muzzle point at level 5.
    std::array<Weak<GameObject>, 3> colCheck;
    Weak<GameObject> symbol;  // shows the kind's emblem
    int type = 0;
    const Sprite* bodyN = nullptr;
    const Sprite *fireS = nullptr, *iceS = nullptr, *poisonS = nullptr;
    Weak<SpriteRenderer> bodySr, footSr;
    float slowness = 0;  // walking speed an ice hit leaves a zombie with
    float duration = 0;  // how long a slow, burn or poisoning lasts
    float timeBtwF = 0;  // time between burn or poison ticks
    std::array<Color, 4> colors{};
    const AudioClip* shoot = nullptr;

    struct Row {
        int damage;
        float rest;
        int life, repair, next;
        float slow, lasts, tick;
    };
    // By turret kind and level.
    static constexpr Row kRows[4][5] = {
        {{8, 0.8f, 160, 110, 450, 0, 0, 0},
         {20, 0.7f, 200, 650, 950, 0, 0, 0},
         {35, 0.65f, 300, 750, 1700, 0, 0, 0},
         {45, 0.6f, 400, 1300, 2300, 0, 0, 0},
         {60, 0.8f, 470, 1100, 0, 0, 0, 0}},
        {{8, 1.2f, 170, 130, 550, 0.8f, 0.9f, 0},
         {15, 1.1f, 210, 800, 1100, 0.7f, 1.1f, 0},
         {22, 1.0f, 310, 1050, 1900, 0.65f, 1.4f, 0},
         {30, 1.0f, 410, 1600, 2500, 0.6f, 1.5f, 0},
         {40, 1.2f, 480, 1300, 0, 0.6f, 1.5f, 0}},
        {{10, 2.3f, 180, 150, 630, 0, 4.0f, 1.2f},
         {14, 2.2f, 220, 900, 1300, 0, 4.2f, 1.0f},
         {25, 2.1f, 320, 1100, 2000, 0, 4.2f, 0.9f},
         {32, 2.0f, 420, 1800, 2700, 0, 4.3f, 0.85f},
         {50, 2.2f, 490, 2000, 0, 0, 4.4f, 0.95f}},
        {{12, 1.9f, 190, 170, 700, 0, 2.8f, 0.9f},
         {16, 1.6f, 230, 950, 1400, 0, 3.2f, 0.9f},
         {28, 1.5f, 330, 1200, 2100, 0, 3.4f, 0.9f},
         {35, 1.3f, 430, 1900, 2800, 0, 3.5f, 0.85f},
         {60, 1.5f, 500, 2100, 0, 0, 3.5f, 0.95f}},
    };
    static constexpr float kBulletLate = 0.17f;  // the second shot of a level-5 attack

    void OnCollisionEnter2D(const Collision2D& c) override;
    const InvokeTable& Invokables() const override;

    void SetType(int typeTower);
    int Upgrade() override;
    void Fix(int cost) override;
    void AttackEnemy();
    void ShootLate();
    void CheckAgain();
    int Kind() const override { return type + 2; }

private:
    void Fire(int muzzle);
    void SetRangeTrigger(int box, bool on);
};

}  // namespace grim
