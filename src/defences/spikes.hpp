#pragma once

#include "defences/worn_defence.hpp"

namespace grim {

class Animator;
class Sprite;
class SpriteRenderer;

// A trap on the ground: its damage area (SpikesAttack, switched by the spikes' animation)
// slows and hurts every zombie and boss on it; every ordinary zombie walking onto it wears it.
class Spikes : public WornDefence {
public:
    float slow = 0;       // walking speed of a zombie while slowed by the spikes
    float sDuration = 0;  // how long that slow lasts
    int damage = 0;
    Weak<SpriteRenderer> sr;
    const Sprite *sp1 = nullptr, *spB1 = nullptr, *sp2 = nullptr, *spB2 = nullptr;
    const Sprite *sp3 = nullptr, *spB3 = nullptr;
    const Sprite *sp = nullptr, *spB = nullptr;  // intact and broken, current level
    Weak<Animator> anim;                         // its clip switches the damage area on and off
    float animSpeed = 1;                         // playback speed of that animation

    struct Row {
        int life, damage;
        float slow, slowFor, animSpeed;
        int repair, next;
    };
    static constexpr Row kRows[5] = {{50, 8, 0.85f, 0.8f, 1, 90, 300},
                                     {90, 18, 0.8f, 0.85f, 1.15f, 250, 600},
                                     {130, 25, 0.75f, 0.9f, 1.3f, 420, 1000},
                                     {200, 40, 0.7f, 0.95f, 1.5f, 650, 1700},
                                     {300, 60, 0.6f, 1.0f, 1.6f, 800, 0}};

    int Upgrade() override;
    void Sell() override;
    void Fix(int cost) override;
    int Kind() const override { return 1; }

protected:
    void Struck(Collider2D* other) override;

private:
    void Grow(float x, float y, float rise, float promptX);
    void ShowSprite(const Sprite* s);
};

}  // namespace grim
