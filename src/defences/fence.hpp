#pragma once

#include "defences/worn_defence.hpp"

namespace grim {

class Sprite;
class SpriteRenderer;

// A wall on a defence place: zombies stand and hit it until it breaks. Every blow of a
// zombie's hand costs it one life and earns the fence kind experience.
class Fence : public WornDefence {
public:
    const Sprite *fenceNormal = nullptr, *fenceNormalB = nullptr;
    const Sprite *fence2 = nullptr, *fence2B = nullptr;
    const Sprite *fence3 = nullptr, *fence3B = nullptr;
    const Sprite *fenceS = nullptr, *fenceSB = nullptr;  // intact and broken, current level
    Weak<SpriteRenderer> sr;
    Weak<GameObject> fenceOut;  // shown when it breaks: zombies stop their attack on it

    struct Row {
        int life, repair, next;
    };
    static constexpr Row kRows[5] = {
        {15, 50, 180}, {40, 120, 300}, {75, 230, 500}, {125, 250, 750}, {200, 400, 0}};

    int Upgrade() override;
    void Sell() override;
    void Fix(int cost) override;
    int Kind() const override { return 0; }

protected:
    void Struck(Collider2D* other) override;

private:
    void Grow(float rise);
    void ShowSprite(const Sprite* s);
};

}  // namespace grim
