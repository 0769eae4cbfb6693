#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "director/battle_layers.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "progress/data_controller.hpp"
#include "zombie_fixture.hpp"

namespace grim::test {
namespace {

// Counts the attack hand's touches on the avatar stand-in and when they happened.
class HandProbe : public Component {
  public:
    std::vector<double> hits;
    void OnTriggerEnter2D(Collider2D* other) override {
        if (other->gameObject->CompareTag("EnemyAttack")) hits.push_back(Time::time());
    }
};

using Walking = ZombieBattle;

size_t CountOf(const ZombieBase& z, std::string_view t) {
    return static_cast<size_t>(std::count(z.triggersFired().begin(), z.triggersFired().end(), t));
}

// The maps are built from boxes with steps, platforms and gaps: every kind gets to the
// totem from either side on every map.
TEST_F(Walking, EveryKindReachesTheTotemOnEveryMap) {
    const char* kinds[] = {"Zombie",    "ZombieSmall", "ZombieBig",
                           "BossHeavy", "BossJumping", "BossSpawning"};
    for (int map = 1; map <= 8; ++map) {
        TearDown();
        SetUp();
        Start(map);
        for (const char* k : kinds) {
            GameObject* o = Spawn(k, {map % 2 ? 35.0f : -35.0f, 2.5f});
            auto* z = o->GetComponent<ZombieBase>();
            z->speed = z->initialSpeed = 3;  // the way, not the pace, is under test
            double t = 0;
            while (t < 40 && std::abs(o->transform.position().x) > 2.5f) {
                Steps(10);
                t += 0.2;
            }
            EXPECT_LE(std::abs(o->transform.position().x), 2.5f) << k << " on map " << map;
            EXPECT_GT(o->transform.position().y, -0.5f) << k << " on map " << map;
            scene().Destroy(o);
            Frames(1);
        }
    }
}

TEST_F(Walking, GoesForTheAvatarStopsWithinReachAndSwings) {
    Start(1);
    Enemy* z = Zombie("Zombie", {10, 0});
    Steps(5);
    EXPECT_LT(z->transform->position().x, 10);  // on its way to the totem at 0
    EXPECT_GT(z->transform->localScale.x, 0);   // facing left
    GameObject* avatar = Avatar({12, 0});       // within the sensing box, behind the zombie
    auto* probe = avatar->AddComponent<HandProbe>();
    Seconds(3);
    // It turned round and came to within its reach.
    const float dx = z->transform->position().x - avatar->transform.position().x;
    EXPECT_LT(z->transform->localScale.x, 0);
    EXPECT_LT(std::abs(dx), z->distancePlayer);
    EXPECT_GT(std::abs(dx), z->distancePlayer - 0.1f);
    EXPECT_TRUE(z->attacking);
    EXPECT_EQ(CountOf(*z, "Attack"), 1u);
    EXPECT_TRUE(z->anim->IsInState("Attack"));
    // The hand hurts once per swing, only while the arm comes down.
    const size_t before = probe->hits.size();
    BoxCollider2D* hand = z->handAtt->GetComponent<BoxCollider2D>();
    int on = 0, frames = 0;
    for (; frames < 140; ++frames) {  // 2.8 s: four swings
        Frames(1);
        on += hand->enabled;
    }
    const size_t swings = probe->hits.size() - before;
    EXPECT_GE(swings, 3u);
    EXPECT_LE(swings, 5u);
    EXPECT_LT(on, frames / 3);
    EXPECT_GT(on, 0);
    // The avatar steps away: the zombie stops swinging and follows.
    const float x0 = z->transform->position().x;
    avatar->transform.SetPosition(Vec2{avatar->transform.position().x + 1.2f, 0});
    Seconds(0.3);
    EXPECT_TRUE(z->bc->IsTouchingLayers(z->player));
    EXPECT_FALSE(z->attacking);
    EXPECT_EQ(CountOf(*z, "StopA"), 1u);
    EXPECT_GT(z->transform->position().x, x0 + 0.2f);
    Seconds(1);  // caught up: a new attack
    EXPECT_TRUE(z->attacking);
    EXPECT_EQ(CountOf(*z, "Attack"), 2u);
}

TEST_F(Walking, AFallenZombieHurtsNothing) {
    Start(1);
    Enemy* z = Zombie("Zombie", {10, 0});
    GameObject* avatar = Avatar({10.6f, 0});
    auto* probe = avatar->AddComponent<HandProbe>();
    Seconds(0.6);
    ASSERT_TRUE(z->attacking);
    z->Damage(z->life, 0);
    const size_t hits = probe->hits.size();
    Seconds(0.9);
    EXPECT_EQ(probe->hits.size(), hits);
    EXPECT_FALSE(z->handAtt->activeSelf());
}

TEST_F(Walking, ContactsWithTheTotemFencesAndAreas) {
    Start(1);
    Enemy* z = Zombie("Zombie", {10, 0});
    auto area = [&](const char* tag, Vec2 at, Vec2 size, bool trigger, int layer) {
        GameObject* o = scene().CreateObject(tag);
        o->tag = tag;
        o->layer = layer;
        o->transform.SetPosition(at);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    };
    // A fence in the way: the zombie walks into it and attacks it.
    area("Fence", {8, 1}, {0.3f, 2}, false, layers::kDefence);
    Seconds(2);
    EXPECT_EQ(CountOf(*z, "Attack"), 1u);
    EXPECT_NEAR(z->transform->position().x, 8.5f, 0.2f);
    EXPECT_TRUE(z->anim->IsInState("Attack"));
    // The fence's outer area: leaving the fence behind stops the attack.
    area("FenceOut", z->transform->position().xy(), {1, 3}, true, layers::kDefence);
    Seconds(1);
    EXPECT_EQ(CountOf(*z, "StopA"), 1u);
    EXPECT_TRUE(z->anim->IsInState("Walk"));
    EXPECT_FALSE(z->handAtt->GetComponent<BoxCollider2D>()->enabled);
    // The totem's area: attack on entering, stop on leaving.
    GameObject* totem =
        area("Defend", z->transform->position().xy() + Vec2{0, 1}, {3, 3}, true, layers::kDefault);
    Steps(2);
    EXPECT_EQ(CountOf(*z, "Attack"), 2u);
    totem->SetActive(false);
    Steps(2);
    EXPECT_EQ(CountOf(*z, "StopA"), 2u);
    // Under the ground: back to height 0 where it is.
    Enemy* faller = Zombie("Zombie", {20, -7});
    area("UnderGround", {20, -9}, {10, 2}, false, layers::kGround);
    Seconds(0.5);
    EXPECT_NEAR(faller->transform->position().x, 20, 1);
    EXPECT_GT(faller->transform->position().y, -0.6f);
}

TEST_F(Walking, TheSpawningBossUsesItsOwnAttackTriggers) {
    Start(1);
    gc().wave = 5;
    Boss* b = BossOf("BossSpawning", {10, 0});
    GameObject* avatar = Avatar({12, 0});
    (void)avatar;
    Seconds(1);
    EXPECT_TRUE(b->attacking);
    EXPECT_EQ(CountOf(*b, "Attack3"), 1u);
    EXPECT_EQ(CountOf(*b, "Attack"), 0u);
    EXPECT_TRUE(b->anim->IsInState("Attack"));
}

TEST_F(Walking, VoiceAndHitSounds) {
    Start(1);
    DataController::instance->sound = true;
    AudioRecorder* rec = Audio::recorder();
    ASSERT_NE(rec, nullptr);
    rec->Clear();
    int growls = 0;
    std::vector<Enemy*> zs;
    for (int i = 0; i < 20; ++i) zs.push_back(Zombie("Zombie", {static_cast<float>(i % 10), 0}));
    Seconds(6);
    growls = static_cast<int>(rec->Plays("Sounds/groar").size());
    // Two in five growl, within five seconds.
    EXPECT_GE(growls, 2);
    EXPECT_LE(growls, 16);
    for (const auto& e : rec->Plays("Sounds/groar")) EXPECT_GE(e.pitch, 0.85f);
    rec->Clear();
    zs[0]->Damage(1, 0);
    ASSERT_EQ(rec->Plays("Sounds/hit").size(), 1u);
    EXPECT_FLOAT_EQ(rec->Plays("Sounds/hit")[0].pitch, zs[0]->pit * 0.5f);
    // Sound off: silence.
    DataController::instance->sound = false;
    zs[1]->Damage(1, 0);
    EXPECT_EQ(rec->Plays("Sounds/hit").size(), 1u);
}

// The maps' own areas, as the map files place them: map 1's speed-up areas (+1 at 22..26)
// and map 3's jump areas (every zombie jumps at 20.9..22.1).
TEST_F(Walking, TheMapsSpeedUpAndJumpAreas) {
    Start(1);
    Enemy* z = Zombie("Zombie", {28, 0});
    const float v0 = z->initialSpeed;
    bool sped = false;
    while (z->transform->position().x > 20) {
        Steps(1);
        const float x = z->transform->position().x;
        if (x < 25.5f && x > 22.5f) {
            EXPECT_FLOAT_EQ(z->speed, v0 + 1) << x;
            sped = true;
        }
    }
    EXPECT_TRUE(sped);
    EXPECT_FLOAT_EQ(z->speed, v0);
    EXPECT_FALSE(z->speedAdded);

    TearDown();
    SetUp();
    Start(3);
    z = Zombie("Zombie", {24, 0});
    float highest = 0;
    while (z->transform->position().x > 19) {
        Steps(1);
        highest = std::max(highest, z->transform->position().y);
    }
    EXPECT_GT(highest, 0.4f);  // it jumped
}

}  // namespace
}  // namespace grim::test
