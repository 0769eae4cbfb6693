#pragma once

#include <array>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/scene.hpp"

namespace grim {

class Rigidbody2D;
class SpriteRenderer;

// A turret's projectile: flies straight at 50 units per second, hurts the first zombie or
// boss it meets with its kind's effect, chips a boss's shield on its way, and stops at the
// ground or after 2 s.
class TowerBullet : public Component {
public:
    std::array<Color, 4> bcolors{};
    Weak<SpriteRenderer> sr;
    Rigidbody2D* rig = nullptr;
    int bulletDamage = 0;
    int type = 0;
    int speed = 50;
    std::array<Template, 4> particles;  // hit effect by turret kind
    float timeBTWF = 0;
    float slowness = 0;
    float slowTime = 0;
    int fDamage = 0;

    static constexpr float kLifetime = 2;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    const InvokeTable& Invokables() const override;

    void Create(int typeTower, float direction, int damage);
    void IceBullet(float sness, float time);
    void FireBullet(float time, int fireDamage, float timeBTW);
    void Destroy();

private:
    void HitEffect();
};

}  // namespace grim
