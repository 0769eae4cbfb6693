#pragma once

#include <array>

#include "zombies/zombie_base.hpp"

namespace grim {

// A boss of kind `Ztype` 0 (heavy), 1 (jumping) or 2 (spawning): a large zombie with life by
// boss level, five battle points per hit, its own drop and kill reward. The jumping boss
// jumps until it reaches the totem; the spawning boss brings up to 25 small zombies.
class Boss : public ZombieBase {
  public:
    static constexpr int kMaxBrought = 25;

    int level = 1;
    int enemiesCount = 0;  // small zombies brought so far
    std::array<Weak<GameObject>, kMaxBrought> enemies;
    Template enemyS;
    Weak<SpriteRenderer> stomach;
    Weak<BoxCollider2D> attackBc;

    Boss() { Ztype = 0; }

    void Awake() override;
    void Start() override;
    const InvokeTable& Invokables() const override;

    void Damage(int dg, int force) override;
    void Explote() override;
    void SpeedPlus(float x) override;
    void AddJump(int fx, int fy) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void Coins();
    void SetAttack();
    // Dresses the boss as kind z from the sprite catalogue (heavy and spawning bosses).
    void SetSprites(int z);
    void ShieldDestroy();

    // Delayed steps.
    void Groar();
    void Jump();
    void SpawnEnemies();

    // Life of a boss of kind `ztype` at `level` on map m, saturated to the 32-bit range.
    static int LifeFor(int ztype, int level, int m, bool hard);

  protected:
    const char* AttackTrigger() const override { return Ztype == 2 ? "Attack3" : "Attack"; }
    const char* StopTrigger() const override { return Ztype == 2 ? "StopA3" : "StopA"; }
    float SpeedAfterSlow() const override { return 1.6f; }
    float TowerExitBonus() const override { return 1.6f; }
    void OnDefendAreaEnter() override;
    void OnDefendAreaExit() override {}
};

}  // namespace grim
