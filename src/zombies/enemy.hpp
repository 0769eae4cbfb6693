#pragma once

#include "zombies/zombie_base.hpp"

namespace grim {

// An ordinary zombie of kind `Ztype` 1 (ordinary), 2 (small) or 3 (big): walks to the totem
// or the avatar, attacks with its hand, takes damage, may drop coins or a chest, and falls
// apart when it dies.
class Enemy : public ZombieBase {
  public:
    float speedPlus = 0;
    float pit = 1;
    int coinProb = 15;

    void Awake() override;
    void Start() override;
    const InvokeTable& Invokables() const override;

    void Damage(int dg, int force) override;
    void Explote() override;
    void SpeedPlus(float x) override;
    // The drop roll, made while the director still counts this zombie as alive.
    void Coins();
    void Groar();
    // Dresses the zombie from the sprite catalogue's current colour theme.
    void SetSprites();

    // Life of a zombie of `ztype` on map m at wave w, saturated to the 32-bit range (the
    // exponential term of maps 6 to 8 passes it from about wave 31 on).
    static int LifeFor(int ztype, int m, int w, bool hard);

  protected:
    float SpeedAfterSlow() const override { return speedPlus; }
    float TowerExitBonus() const override { return 1.5f; }
};

}  // namespace grim
