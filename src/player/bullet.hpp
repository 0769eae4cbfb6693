#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/render/gradient.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/scene.hpp"

namespace grim {

class Rigidbody2D;
class TrailRenderer;
class ZombieBase;

// A bullet: flies straight at the director's bullet speed with a vertical spread, passes
// through `life` targets losing some damage at each, and may be an ice, fire or poison
// bullet by the player's upgrades.
class Bullet : public Component {
  public:
    static constexpr int kNormal = 0, kIce = 1, kFire = 2, kPoison = 3;

    Rigidbody2D* rig = nullptr;
    Template particle;  // hit effect
    int damage = 0;
    int life = 1;
    int gun = 0;
    int type = kNormal;
    float acc = 0;                  // vertical speed spread
    std::array<Gradient, 3> tails;  // trail colours: 0 ice, 1 fire, 2 poison
    Weak<TrailRenderer> trial;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    const InvokeTable& Invokables() const override;

    void Create(int gunType, int dg, int accu, int lif, float duration);
    void Destroy();

    // What a target keeps of a bullet's damage after being passed through.
    static int Reduced(int dg) { return dg / 4 + dg / 2; }

  private:
    void Element(ZombieBase* target);
    void Spend();
    void Spark();
    void ShowTrail(int element);
    std::vector<uint64_t> hit_;  // objects already hit: a target counts once
};

}  // namespace grim
