#include <gtest/gtest.h>

#include <set>
#include <string>

#include "defences/spikes.hpp"
#include "defences/tower.hpp"
#include "platform/core/templates.hpp"
#include "support/battle_fixture.hpp"
#include "zombies/zombie_base.hpp"

namespace grim::test {
namespace {

// Every walking speed a slow can set: the ice bullet's, the spikes' and the ice turret's
// levels.
std::set<float> SlowValues() {
    std::set<float> v{0.8f};  // ice bullet
    for (const auto& r : Spikes::kRows) v.insert(r.slow);
    for (const auto& r : Tower::kRows[1]) v.insert(r.slow);
    return v;
}

class SlowByKind : public BattleFixture {
protected:
    ZombieBase* Kind(const std::string& name) {
        GameObject* o = scene().Instantiate(Templates::Get(name), Vec2{30, 0});
        Frames(1);  // set-up done: initialSpeed is the template's
        return o->GetComponent<ZombieBase>();
    }
    // Back to plain walking, with no effect pending.
    static void Reset(ZombieBase& z) {
        z.CancelInvoke("RemoveSlow");
        z.slowAdded = z.speedAdded = false;
        z.speed = z.initialSpeed;
    }
};

// A slow takes a fifth or more off every kind's walking speed, never adds to it (alone,
// after a stronger slow, or on top of a speed-up area's boost), and a speed-up area still
// speeds a slowed zombie up.
TEST_F(SlowByKind, EverySlowSlowsEveryKindAndNeverSpeedsItUp) {
    StartBattle(1);
    const auto slows = SlowValues();
    ASSERT_EQ(slows.size(), 6u);  // 0.6 .. 0.85
    for (const char* name :
         {"Zombie", "ZombieSmall", "ZombieBig", "BossHeavy", "BossJumping", "BossSpawning"}) {
        ZombieBase* z = Kind(name);
        ASSERT_NE(z, nullptr) << name;
        const float v0 = z->initialSpeed;
        for (float s : slows) {
            SCOPED_TRACE(testing::Message() << name << " (walks " << v0 << "), slow " << s);
            Reset(*z);
            z->AddSlow(s, 1);
            EXPECT_LE(z->speed, 0.8f * v0);
            EXPECT_GT(z->speed, 0);
            const float slowed = z->speed;

            // A weaker slow after a stronger one keeps the stronger speed.
            z->AddSlow(s + 0.2f, 1);
            EXPECT_FLOAT_EQ(z->speed, slowed);

            // Slowed and then in a speed-up area: faster than slowed.
            z->SpeedPlus(1);
            EXPECT_GT(z->speed, slowed);

            // Sped up by an area (the maps use +1 and +2) and then slowed: no faster.
            for (float plus : {1.0f, 2.0f}) {
                Reset(*z);
                z->SpeedPlus(plus);
                const float fast = z->speed;
                EXPECT_FLOAT_EQ(fast, v0 + plus);
                z->AddSlow(s, 1);
                EXPECT_LE(z->speed, fast);
            }
        }
        // The slow ends on time and gives back the kind's own speed.
        Reset(*z);
        z->AddSlow(*slows.begin(), 0.1f);
        Seconds(0.15);
        EXPECT_FALSE(z->slowAdded) << name;
        EXPECT_FLOAT_EQ(z->speed, v0) << name;
        scene().Destroy(z->gameObject);
    }
}

}  // namespace
}  // namespace grim::test
