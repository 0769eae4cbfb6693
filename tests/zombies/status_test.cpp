#include <gtest/gtest.h>

#include "catalogue/sm.hpp"
#include "director/battle_layers.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "zombie_fixture.hpp"
#include "zombies/fire.hpp"
#include "zombies/jump_area.hpp"
#include "zombies/speed_enemy_area.hpp"

namespace grim::test {
namespace {

// The zombie's life losses over time, to read tick rhythms from.
class Status : public ZombieBattle {
  protected:
    Enemy* Target() {
        Start(1);
        gc().wave = 200;  // plenty of life
        Enemy* z = Zombie("Zombie", {10, 0});
        Settle(*z);
        z->speed = z->initialSpeed;
        return z;
    }
    // Runs `seconds` in steps and records (time, damage) whenever life drops.
    std::vector<std::pair<double, int>> Ticks(ZombieBase& z, double seconds) {
        std::vector<std::pair<double, int>> out;
        int last = z.life;
        const double end = Time::time() + seconds;
        while (Time::time() < end - 1e-9) {
            Frames(1);
            if (z.life != last) out.emplace_back(Time::time(), last - z.life);
            last = z.life;
        }
        return out;
    }
    GameObject* Area(const char* tag, Vec2 at, Vec2 size) {
        GameObject* o = scene().CreateObject(tag);
        o->tag = tag;
        o->layer = layers::kArea;
        o->transform.SetPosition(at);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = true;
        return o;
    }
};

TEST_F(Status, SlowSpeedUpAndTheirMeeting) {
    Enemy* z = Target();
    const float v0 = z->initialSpeed;
    z->AddSlow(0.8f, 2);
    EXPECT_FLOAT_EQ(z->speed, 0.8f);
    Seconds(1);
    z->AddSlow(0.5f, 2);  // a second slow postpones the end and sets the new speed
    EXPECT_FLOAT_EQ(z->speed, 0.5f);
    Seconds(1.5);
    EXPECT_TRUE(z->slowAdded);
    Seconds(0.6);
    EXPECT_FALSE(z->slowAdded);
    EXPECT_FLOAT_EQ(z->speed, v0);

    // Slowed, then a speed-up area: 1.5 times its value on top of the slowed speed.
    z->AddSlow(0.8f, 2);
    z->SpeedPlus(1);
    EXPECT_FLOAT_EQ(z->speed, 0.8f + 1.5f);
    z->SpeedPlus(3);  // ignored while sped up
    EXPECT_FLOAT_EQ(z->speed, 2.3f);
    Seconds(2.1);
    EXPECT_FLOAT_EQ(z->speed, v0 + 1);  // the slow ends; the speed-up stays

    // Sped up and not slowed: speedPlus + slowness + 1, but never faster than before, so
    // this kind (slower than 1.8) keeps its boosted speed and is only marked slowed.
    z->AddSlow(0.8f, 2);
    EXPECT_FLOAT_EQ(z->speed, v0 + 1);
    EXPECT_TRUE(z->slowAdded);
    Seconds(2.1);
    // A zombie walking 3: the rule's 2.8; a second slow only postpones its end.
    z->initialSpeed = 3;
    z->speed = 3 + 1;
    z->AddSlow(0.8f, 2);
    EXPECT_FLOAT_EQ(z->speed, 1 + 0.8f + 1);
    Seconds(1);
    z->AddSlow(0.2f, 2);
    EXPECT_FLOAT_EQ(z->speed, 2.8f);
    Seconds(1.5);
    EXPECT_TRUE(z->slowAdded);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(z->speed, 3 + 1);
}

TEST_F(Status, LeavingTowerAndFastAreas) {
    Enemy* z = Target();
    const float v0 = z->initialSpeed;
    const Vec2 at = z->transform->position().xy();
    GameObject* tower = Area("Tower", at, {3, 3});
    Steps(2);
    z->AddSlow(0.8f, 5);
    z->speed = 0;  // stand still, then take the area away: the zombie leaves it
    tower->SetActive(false);
    Steps(2);
    EXPECT_FLOAT_EQ(z->speed, 0);  // "RemoveSlow" still pending: unchanged
    // Without a pending slow the speed comes back, with 1.5 more while sped up.
    Seconds(5.1);
    z->speedAdded = true;
    tower->SetActive(true);
    Steps(2);
    tower->SetActive(false);
    Steps(2);
    EXPECT_FLOAT_EQ(z->speed, v0 + 1.5f);
    // Leaving a speed-up area ends the speed-up.
    GameObject* fast = Area("Fast", at, {3, 3});
    fast->AddComponent<SpeedEnemyArea>()->speedPlus = 2;
    Steps(2);
    EXPECT_FLOAT_EQ(z->speed, v0 + 1.5f);  // already sped up: ignored
    fast->SetActive(false);
    Steps(2);
    EXPECT_FALSE(z->speedAdded);
    EXPECT_FLOAT_EQ(z->speed, v0);
    fast->SetActive(true);
    Steps(2);
    EXPECT_TRUE(z->speedAdded);
    EXPECT_FLOAT_EQ(z->speed, v0 + 2);
}

TEST_F(Status, SecondPoisonKeepsTheRhythmWithTheNewDamage) {
    Enemy* z = Target();
    const double t0 = Time::time();
    z->StartPosion(4, 3, 0.6f);
    auto first = Ticks(*z, 1.0);  // ticks at 0.2 and 0.8
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[0].first - t0, 0.2, 0.021);
    EXPECT_NEAR(first[1].first - t0, 0.8, 0.021);
    EXPECT_EQ(first[1].second, 4);
    z->StartPosion(9, 1.5f, 0.1f);  // at 1.0 s: new damage, old rhythm, end counted anew
    auto next = Ticks(*z, 2.0);
    ASSERT_EQ(next.size(), 2u);  // 1.4 and 2.0; stopped at 2.5
    EXPECT_NEAR(next[0].first - t0, 1.4, 0.021);
    EXPECT_NEAR(next[1].first - t0, 2.0, 0.021);
    EXPECT_EQ(next[0].second, 9);
    EXPECT_FALSE(z->IsInvoking("Poison"));
}

TEST_F(Status, SecondBurningKeepsTheFirstDamageAndRestartsTheDuration) {
    Enemy* z = Target();
    const double t0 = Time::time();
    const int life0 = z->life;
    z->AddFire(5, 2, 0.5f);
    EXPECT_EQ(life0 - z->life, 5);  // the first tick comes with the call, before any step
    ASSERT_TRUE(z->onFire);
    GameObject* effect = z->fireController.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), z->gameObject);
    auto a = Ticks(*z, 1.2);  // 0.5, 1.0
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[0].first - t0, 0.5, 1e-6);
    EXPECT_NEAR(a[1].first - t0, 1.0, 1e-6);
    EXPECT_EQ(a[0].second, 5);
    z->AddFire(50, 2, 0.1f);  // at 1.2 s: burns until 3.2 s, still 5 every 0.5 s
    EXPECT_EQ(z->fireController.get(), effect);
    auto b = Ticks(*z, 2.3);
    ASSERT_EQ(b.size(), 4u);  // 1.5, 2.0, 2.5, 3.0
    for (auto& [t, d] : b) EXPECT_EQ(d, 5);
    EXPECT_NEAR(b.back().first - t0, 3.0, 0.021);
    EXPECT_FALSE(z->onFire);
    EXPECT_FALSE(z->fireController);
    // Burning anew after it went out makes a new effect.
    z->AddFire(7, 1, 0.5f);
    EXPECT_TRUE(z->onFire);
    EXPECT_NE(z->fireController.get(), nullptr);
}

TEST_F(Status, TintComesAndGoesWithItsMark) {
    Enemy* z = Target();
    auto mark = [&]() -> const SpriteRenderer* {
        const SpriteRenderer* m = z->statusMark.get();
        return m && m->gameObject->activeInHierarchy() ? m : nullptr;
    };
    EXPECT_EQ(mark(), nullptr);
    z->AddColor(0, 1);
    ASSERT_NE(mark(), nullptr);
    EXPECT_EQ(mark()->sprite, SM::SpriteRef("Effects/StatusMarks#0"));  // the snowflake
    Seconds(0.5);
    z->AddColor(2, 1);  // starts the time again, with the poison's bubbles
    ASSERT_NE(mark(), nullptr);
    EXPECT_EQ(mark()->sprite, SM::SpriteRef("Effects/StatusMarks#2"));
    Seconds(0.7);
    EXPECT_TRUE(z->IsInvoking("RemoveColor"));
    Seconds(0.4);
    EXPECT_FALSE(z->IsInvoking("RemoveColor"));
    EXPECT_EQ(mark(), nullptr);
    // Three shapes, not three tints of one.
    const Sprite* marks[3] = {SM::SpriteRef("Effects/StatusMarks#0"), SM::SpriteRef("Effects/StatusMarks#1"),
                              SM::SpriteRef("Effects/StatusMarks#2")};
    for (const Sprite* m : marks) ASSERT_NE(m, nullptr);
    EXPECT_NE(marks[0], marks[1]);
    EXPECT_NE(marks[1], marks[2]);
    z->AddColor(1, 1);
    ASSERT_NE(mark(), nullptr);
    EXPECT_EQ(mark()->sprite, marks[1]);
}

TEST_F(Status, JumpAreasEachMakeTheirOwnDraw) {
    Enemy* z = Target();
    z->speed = 0;
    const Vec2 at = z->transform->position().xy();
    // Two areas in a row, both sure to fire: the zombie is pushed by each, in the air too.
    GameObject* first = Area("Untagged", at, {1, 3});
    auto* ja = first->AddComponent<JumpArea>();
    ja->random = 1;
    Steps(2);
    EXPECT_FALSE(z->isGoing);
    const float vy1 = z->rig->velocity().y;
    EXPECT_GT(vy1, 1);
    EXPECT_LT(z->rig->velocity().x, -0.5f);  // forward: this zombie faces left
    GameObject* second = Area("Untagged", z->transform->position().xy(), {1, 3});
    second->AddComponent<JumpArea>()->random = 1;
    Steps(2);
    EXPECT_GT(z->rig->velocity().y, vy1);
    Seconds(0.25);
    EXPECT_TRUE(z->isGoing);  // 0.2 s for a jump of at most 900 up
    // One in `random`: over many zombies about half of them jump.
    first->SetActive(false);
    second->SetActive(false);
    Seconds(2);
    int jumps = 0;
    GameObject* coin = Area("Untagged", {0, -20}, {1, 1});
    auto* half = coin->AddComponent<JumpArea>();
    for (int i = 0; i < 200; ++i) {
        z->isGoing = true;
        half->OnTriggerEnter2D(z->col.get());
        jumps += !z->isGoing;
        EXPECT_EQ(half->x == 0, !z->isGoing);
    }
    EXPECT_GT(jumps, 70);
    EXPECT_LT(jumps, 130);
}

TEST_F(Status, ABigThrowHoldsControlLonger) {
    Enemy* z = Target();
    z->AddJump(500, 950);
    Seconds(0.7);
    EXPECT_FALSE(z->isGoing);
    Seconds(0.15);
    EXPECT_TRUE(z->isGoing);
    z->AddJump(40, 950);  // fx below 50: 0.2 s
    Seconds(0.25);
    EXPECT_TRUE(z->isGoing);
}

TEST_F(Status, BossesShareTheEffectsWithTheirOwnNumbers) {
    Start(1);
    gc().wave = 5;
    Boss* b = BossOf("BossHeavy", {10, 0});
    Settle(*b);
    const float v0 = b->initialSpeed;
    b->speed = v0;
    b->AddSlow(0.8f, 2);  // an ice bullet slows a boss too
    EXPECT_FLOAT_EQ(b->speed, 0.8f);
    b->SpeedPlus(1);  // no interplay with the slow
    EXPECT_FLOAT_EQ(b->speed, 1.8f);
    Seconds(2.1);
    EXPECT_FLOAT_EQ(b->speed, v0 + 1.6f);
    const int life = b->life;
    b->StartPosion(3, 1, 0.3f);
    b->AddFire(2, 1, 0.5f);
    EXPECT_EQ(life - b->life, 2);  // a boss burns at once too
    Seconds(1.05);
    // Poison at 0.2, 0.5, 0.8; burning at once and at 0.5 (its end at 1 s comes first).
    EXPECT_EQ(life - b->life, 3 * 3 + 2 * 2);
}

}  // namespace
}  // namespace grim::test
