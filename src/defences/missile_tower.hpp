#pragma once

#include <vector>

#include "defences/firing_defence.hpp"
#include "platform/core/math.hpp"

namespace grim {

class Sprite;
class SpriteRenderer;

// The missile tower: launches a slow, heavy rocket straight ahead every few seconds while a
// zombie or boss is in its range box; at level 5 its blasts burn.
class MissileTower : public FiringDefence {
public:
    std::vector<Weak<GameObject>> colCheck;  // [0]: the range box
    Weak<GameObject> s1Obj, s2Obj;           // the two launchers
    int type = 1;                            // rocket type: 2 makes burning blasts
    bool turn = false;                       // alternates the launch animation
    Color redC{1, 0.35f, 0.3f, 1};
    Weak<SpriteRenderer> s1, s2, foot;  // the launchers and the base
    const Sprite* upSprite = nullptr;
    const AudioClip* shootClip = nullptr;

    struct Row {
        int damage;
        float rest;
        int life, repair, next, rocket;
    };
    static constexpr Row kRows[5] = {{70, 4.5f, 50, 450, 850, 1},
                                     {100, 4.2f, 120, 700, 1200, 1},
                                     {140, 3.8f, 80, 700, 1500, 1},
                                     {190, 3.5f, 130, 1200, 2400, 1},
                                     {250, 3.3f, 180, 2000, 0, 2}};

    const InvokeTable& Invokables() const override;

    int Upgrade() override;
    void Fix(int cost) override;
    void AttackEnemy();
    void CheckAgain();
    int Kind() const override { return 7; }

private:
    void SetRangeTrigger(bool on);
    void LaunchersUp();
    void TintRed();
};

}  // namespace grim
