#pragma once

#include "defences/defence.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"

namespace grim {

// A one-shot charge on a defence place: 0.4 s after a zombie or boss steps on it, it blows
// up (from level 3 the blast burns) and its place is free again.
class SpriteRenderer;

class Mine : public Defence {
public:
    Template explosive;
    Weak<GameObject> exp;  // the blast created
    int damage = 0;
    int type = 1;  // 1 ordinary blast, 2 burning blast
    float duration = 0;
    float timeBTW = 0;
    Vec3 temp;
    Weak<SpriteRenderer> sr;  // taken at placement
    Weak<GameObject> cammo;
    Color redcolor{1, 0.45f, 0.4f, 1};

    struct Row {
        int damage, type;
        float burn, tick;
        int next;
    };
    static constexpr Row kRows[5] = {{50, 1, 0, 0, 40},
                                     {75, 1, 0, 0, 60},
                                     {100, 2, 4, 1, 85},
                                     {140, 2, 4.5f, 0.8f, 120},
                                     {200, 2, 4.8f, 0.7f, 0}};
    static constexpr float kFuse = 0.4f;

    void OnTriggerEnter2D(Collider2D* other) override;
    const InvokeTable& Invokables() const override;

    int Upgrade() override;
    void Sell() override { Destroy(); }
    void Explote();
    int Kind() const override { return 6; }

private:
    void Grow(float by, float rise);
};

}  // namespace grim
