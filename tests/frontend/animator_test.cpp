#include <gtest/gtest.h>

#include "front_fixture.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/system/log.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/core/time.hpp"

namespace grim {
namespace {

using P = AnimationClip::Property;

// Receives an animation event by name.
class Hitbox : public Component {
public:
    void Swing() { ++swings; }
    const InvokeTable& Invokables() const override {
        static const InvokeTable t = InvokeTable::Of<Hitbox>({{"Swing", &Hitbox::Swing}});
        return t;
    }
    int swings = 0;
};

class AnimatorTest : public test::FrontFixture {
protected:
    void SetUp() override {
        FrontFixture::SetUp();
        auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
        auto run = std::make_shared<AnimationClip>("Run", 0.5f, true);
        run->Key("Arm", P::Rotation, 0, 0).Key("Arm", P::Rotation, 0.5f, 90);
        auto jump = std::make_shared<AnimationClip>("Jump", 0.4f);
        jump->Key("", P::ScaleY, 0, 1).Key("", P::ScaleY, 0.4f, 2);
        auto attack = std::make_shared<AnimationClip>("Attack", 0.6f);
        attack->ColliderAt("Arm/Hand", 0, false)
            .ColliderAt("Arm/Hand", 0.2f, true)
            .ColliderAt("Arm/Hand", 0.4f, false)
            .ActiveAt("Spark", 0.2f, true)
            .SpriteAt("Arm", 0.1f, &swingSprite)
            .EventAt(0.2f, "Swing");
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Idle", idle);
        c->AddState("Run", run);
        c->AddState("Jump", jump);
        c->AddState("Attack", attack);
        c->AddTransition("Idle", "Run").WhenGreater("Speed", 0.1f);
        c->AddTransition("Run", "Idle").WhenLess("Speed", 0.1f);
        c->AddTransition("", "Jump").OnTrigger("Jump");
        c->AddTransition("Jump", "Idle").OnTrigger("Ground");
        c->AddTransition("Idle", "Attack").OnTrigger("Attack");
        c->AddTransition("Attack", "Idle").AtExit(1);

        zombie = scene().CreateObject("Zombie");
        arm = scene().CreateObject("Arm", zombie);
        arm->AddComponent<SpriteRenderer>();
        hand = scene().CreateObject("Hand", arm);
        handCollider = hand->AddComponent<BoxCollider2D>();
        spark = scene().CreateObject("Spark", zombie);
        spark->SetActive(false);
        hitbox = zombie->AddComponent<Hitbox>();
        anim = zombie->AddComponent<Animator>(c);
    }
    Sprite swingSprite;
    GameObject *zombie, *arm, *hand, *spark;
    BoxCollider2D* handCollider;
    Hitbox* hitbox;
    Animator* anim;
};

TEST_F(AnimatorTest, TriggersAndTheFloatParameterMoveBetweenStates) {
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetFloat("Speed", 1);
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Run");
    // A trigger from any state; it is used up by the transition it fires.
    anim->SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Jump");
    EXPECT_FALSE(anim->IsTriggerSet("Jump"));
    // A trigger no transition wants now stays set until one does.
    anim->SetTrigger("Attack");
    Frames(2);
    EXPECT_EQ(anim->currentState(), "Jump");
    EXPECT_TRUE(anim->IsTriggerSet("Attack"));
    anim->SetTrigger("Ground");
    anim->SetFloat("Speed", 0);
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Idle");
    Frames(1);  // Idle takes the waiting Attack trigger
    EXPECT_EQ(anim->currentState(), "Attack");
    // The attack clip ends by itself (0.6 s) and returns to Idle.
    Seconds(0.7);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, ClipsKeyTransformsSpritesCollidersObjectsAndEvents) {
    Frames(1);
    anim->SetTrigger("Attack");
    Frames(1);  // entered at 0: collider off, nothing else yet
    ASSERT_EQ(anim->currentState(), "Attack");
    EXPECT_FALSE(handCollider->enabled);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(hitbox->swings, 0);
    Seconds(0.12);  // 0.12 s in: the sprite swap
    EXPECT_EQ(arm->GetComponent<SpriteRenderer>()->sprite, &swingSprite);
    EXPECT_FALSE(handCollider->enabled);
    Seconds(0.1);  // 0.22 s: hit box live, spark shown, event fired once
    EXPECT_TRUE(handCollider->enabled);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(hitbox->swings, 1);
    Seconds(0.2);  // 0.42 s: hit box off again
    EXPECT_FALSE(handCollider->enabled);
    EXPECT_EQ(hitbox->swings, 1);

    // Curves interpolate linearly.
    anim->SetFloat("Speed", 1);
    Seconds(0.7);  // back in Idle, then Run
    anim->Play("Run", 0.5f);
    EXPECT_NEAR(arm->transform.localRotation, 45, 1e-3f);
    anim->SetTrigger("Jump");
    Frames(1);
    Seconds(0.2);
    EXPECT_NEAR(zombie->transform.localScale.y, 1.5f, 0.06f);
}

// Tracks keep their objects from frame to frame, and find them again by path when they are
// replaced, re-parented or on their way out.
TEST_F(AnimatorTest, TracksFollowTheObjectsTheirPathsNameNow) {
    anim->SetFloat("Speed", 1);
    Frames(2);
    ASSERT_EQ(anim->currentState(), "Run");
    // The arm goes; a new one takes its name: the curve drives the new arm.
    scene().Destroy(arm);
    Frames(1);
    anim->Play("Run", 0.5f);  // no arm now: nothing to drive (and nothing stale touched)
    GameObject* arm2 = scene().CreateObject("Arm", zombie);
    anim->Play("Run", 0.5f);
    EXPECT_NEAR(arm2->transform.localRotation, 45, 1e-3f);
    // Moved under another parent, it is no longer "Arm" below the zombie.
    GameObject* elsewhere = scene().CreateObject("Elsewhere");
    arm2->SetParent(elsewhere);
    arm2->transform.localRotation = 0;
    anim->Play("Run", 0.25f);
    EXPECT_EQ(arm2->transform.localRotation, 0);

    // The attack's collider switch: a hand marked for removal is passed over for the
    // hand found by the path now.
    GameObject* arm3 = scene().CreateObject("Arm", zombie);
    GameObject* hand3 = scene().CreateObject("Hand", arm3);
    auto* collider3 = hand3->AddComponent<BoxCollider2D>();
    anim->SetFloat("Speed", 0);
    Frames(1);
    anim->Play("Attack", 0.5f);  // 0.3 s in: the switch holds the collider on
    EXPECT_TRUE(collider3->enabled);
    anim->Play("Attack", 0.8f);  // 0.48 s: off
    EXPECT_FALSE(collider3->enabled);
    GameObject* hand4 = scene().CreateObject("Hand", arm3);  // the second of the name
    auto* collider4 = hand4->AddComponent<BoxCollider2D>();
    collider4->enabled = false;
    anim->Play("Attack", 0.5f);
    EXPECT_TRUE(collider3->enabled);
    EXPECT_FALSE(collider4->enabled);
    anim->Play("Attack", 0.8f);
    scene().Destroy(hand3);
    anim->Play("Attack", 0.5f);
    EXPECT_TRUE(collider4->enabled);
    EXPECT_FALSE(collider3->enabled);
}

TEST_F(AnimatorTest, SpeedFactorPauseAndSwitchingOffControlTheClock) {
    Frames(1);
    anim->SetTrigger("Attack");
    Frames(1);
    anim->speed = 2;
    Seconds(0.12);  // 0.24 s of clip
    EXPECT_EQ(hitbox->swings, 1);
    EXPECT_NEAR(anim->normalizedTime(), 0.4f, 0.04f);
    Time::SetTimeScale(0);  // the game's pause holds the animation
    Frames(10);
    EXPECT_NEAR(anim->normalizedTime(), 0.4f, 0.04f);
    Time::SetTimeScale(1);
    anim->enabled = false;  // switched off: the pose freezes
    Seconds(1);
    EXPECT_EQ(anim->currentState(), "Attack");
    anim->enabled = true;
    Seconds(0.5);
    EXPECT_EQ(anim->currentState(), "Idle");
    // An unknown state is reported, not entered.
    Log::Clear();
    anim->Play("Fly");
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(Log::Lines().size(), 1u);
}

}  // namespace
}  // namespace grim
