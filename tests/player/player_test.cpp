#include <gtest/gtest.h>

#include "director/battle_layers.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/ui/input.hpp"
#include "player_battle.hpp"

namespace grim {
namespace {

class Avatar : public test::PlayerBattle {
  protected:
    // Jumps as often as allowed, a few frames apart; returns how many took.
    int JumpsTaken(int tries) {
        int taken = 0;
        for (int i = 0; i < tries; ++i) {
            const int before = player->jumps;
            player->Jump();
            if (player->jumps < before) {
                ++taken;
                EXPECT_NEAR(player->rig->velocity().y, 30, 1e-3);
            }
            Frames(4);
            EXPECT_FALSE(player->isGrounded);
        }
        return taken;
    }
    // A zombie's attack hand appearing at x beside the avatar.
    GameObject* Hand(float dx) {
        GameObject* h = scene().CreateObject("Hand");
        h->tag = "EnemyAttack";
        h->layer = layers::kEnemyReach;
        h->transform.localPosition = player->transform->position() + Vec3{dx, 1, 0};
        auto* c = h->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {0.6f, 0.6f};
        return h;
    }
};

TEST_F(Avatar, JumpsTwiceOrThreeTimesWithTheUpgradeAndRefillsOnlyOnTheGround) {
    for (bool triple : {false, true}) {
        SCOPED_TRACE(triple ? "triple" : "double");
        TearDown();
        SetUp();
        StartBattle([&](DataController& d) {
            d.playerUp[1] = triple;
            d.playerUpgrades[1] = 1;
        });
        Settle();
        ASSERT_TRUE(player->isGrounded);
        const int allowed = triple ? 3 : 2;
        EXPECT_EQ(player->jumps, allowed);
        EXPECT_EQ(JumpsTaken(allowed + 2), allowed);
        // Back on the ground the jumps come back.
        for (int i = 0; i < 300 && !player->isGrounded; ++i) Frames(1);
        Frames(2);
        EXPECT_EQ(player->jumps, allowed);
    }
}

TEST_F(Avatar, AJumpRisesAFewUnitsAndLandsWithinASecond) {
    StartBattle();
    Settle();
    const float ground = player->transform->position().y;
    player->Jump();
    float top = ground;
    int frames = 0;
    for (; frames < 100; ++frames) {
        Frames(1);
        top = std::max(top, player->transform->position().y);
        if (frames > 3 && player->isGrounded) break;
    }
    EXPECT_GT(top - ground, 2.5f);
    EXPECT_LT(top - ground, 4.5f);
    EXPECT_LT(frames, 50);  // 20 ms frames
}

TEST_F(Avatar, AHitCostsOneHeartAndTwoSecondsOfImmunity) {
    StartBattle();
    Settle();
    ASSERT_EQ(gc->life, 6);
    const float x0 = player->transform->position().x;
    GameObject* hand = Hand(-0.3f);  // attacker on the left: thrown to the right
    Frames(2);
    EXPECT_EQ(gc->life, 5);
    EXPECT_TRUE(player->inmune);
    EXPECT_GT(player->transform->position().x, x0 + 0.2f);
    scene().Destroy(hand);
    Frames(1);
    // A second hit inside the two seconds is ignored, push and all.
    Seconds(1);
    const float x1 = player->transform->position().x;
    hand = Hand(0.3f);
    Frames(2);
    EXPECT_EQ(gc->life, 5);
    EXPECT_NEAR(player->transform->position().x, x1, 0.01f);
    scene().Destroy(hand);
    Seconds(1.1);
    EXPECT_FALSE(player->inmune);
    const float x2 = player->transform->position().x;
    hand = Hand(0.3f);  // attacker on the right: thrown to the left
    Frames(2);
    EXPECT_EQ(gc->life, 4);
    EXPECT_LT(player->transform->position().x, x2 - 0.2f);
}

TEST_F(Avatar, ImmortalityKeepsTheHeartButNotThePush) {
    StartBattle();
    Settle();
    gc->inmortal = true;
    const float x0 = player->transform->position().x;
    Hand(-0.3f);
    Frames(2);
    EXPECT_EQ(gc->life, 6);
    EXPECT_TRUE(player->inmune);
    EXPECT_GT(player->transform->position().x, x0 + 0.2f);
}

TEST_F(Avatar, RunsTurnsAndFlipsTheBulletDirection) {
    StartBattle([](DataController& d) {
        d.playerUp[2] = true;  // plus speed, level 2
        d.playerUpgrades[2] = 2;
    });
    Settle();
    EXPECT_EQ(player->initialSpeed, 19);
    EXPECT_FALSE(player->isFacingRight);
    EXPECT_EQ(gc->bulletVelocity, -65);
    Input::horizontal = 0.5f;
    Frames(1);
    EXPECT_TRUE(player->isFacingRight);
    EXPECT_LT(player->transform->localScale.x, 0);
    EXPECT_EQ(gc->bulletVelocity, 65);
    EXPECT_NEAR(player->rig->velocity().x, 9.5f, 1e-3);
    gc->ultraFast = true;
    Input::horizontal = -1;
    Frames(1);
    EXPECT_FALSE(player->isFacingRight);
    EXPECT_EQ(gc->bulletVelocity, -65);
    EXPECT_NEAR(player->rig->velocity().x, -25, 1e-3);
}

// While the pause menu is open no key, axis or jump button reaches the avatar or its weapon,
// and nothing of it comes through on resume.
TEST_F(Avatar, TheControlsDoNothingWhileThePauseMenuIsOpen) {
    StartBattle();
    Settle();
    const int jumps = player->jumps;
    const float y = player->transform->position().y;
    const int clip = gc->ammoClip;
    const int bullets = CountTagged("Bullet");
    gc->Pause();
    for (Key k : {Key::Up, Key::W, Key::Space, Key::J, Key::K, Key::R}) {
        SCOPED_TRACE(static_cast<int>(k));
        Input::Press(k);
        Frames(2);
        Input::Release(k);
        Frames(1);
    }
    player->Jump();  // the on-screen jump button
    for (float axis : {1.0f, -1.0f, 1.0f}) {
        Input::horizontal = axis;
        Frames(2);
    }
    Input::horizontal = 0;
    EXPECT_EQ(player->jumps, jumps);
    EXPECT_FALSE(player->isFacingRight);
    EXPECT_EQ(gc->bulletVelocity, -65);
    EXPECT_EQ(gc->ammoClip, clip);
    gc->Resume();
    Frames(20);
    EXPECT_EQ(player->jumps, jumps);
    EXPECT_NEAR(player->transform->position().y, y, 0.05f);
    EXPECT_FALSE(player->isFacingRight);
    EXPECT_EQ(gc->bulletVelocity, -65);
    EXPECT_EQ(gc->ammoClip, clip);
    EXPECT_EQ(CountTagged("Bullet"), bullets);
    // Resumed, the same keys work again.
    Input::Press(Key::Up);
    Frames(1);
    Input::Release(Key::Up);
    EXPECT_EQ(player->jumps, jumps - 1);
}

TEST_F(Avatar, RecoilPushesBackHarderFacingRightAndNotWithAnEmptyClip) {
    StartBattle();
    Settle();
    // Facing left (positive scale): a small push to the right.
    float x0 = player->transform->position().x;
    player->OnShoot();
    Steps(1);
    EXPECT_NEAR(player->transform->position().x - x0, 150 * 0.02f / 1 * 0.02f, 0.01f);
    Input::horizontal = 1;
    Frames(1);
    Input::horizontal = 0;
    Frames(30);
    x0 = player->transform->position().x;
    player->OnShoot();
    Steps(1);
    EXPECT_NEAR(player->transform->position().x - x0, -1050 * 0.02f * 0.02f, 0.02f);
    gc->ammoClip = 0;
    Frames(30);
    x0 = player->transform->position().x;
    player->OnShoot();
    Steps(1);
    EXPECT_NEAR(player->transform->position().x, x0, 1e-3);
}

TEST_F(Avatar, FallsApartOnGameOverAndStandsUpOnContinue) {
    StartBattle();
    Settle();
    std::vector<Vec3> standing;
    for (auto& p : player->parts) standing.push_back(p->transform.localPosition);
    ASSERT_EQ(standing.size(), 6u);
    player->Dead();
    EXPECT_EQ(player->eyesColor, 0);
    EXPECT_EQ(player->eyesTint, Color::White());
    for (auto& p : player->parts) {
        EXPECT_EQ(p->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Dynamic);
        EXPECT_TRUE(p->GetComponent<CapsuleCollider2D>()->enabled);
    }
    // The loose head drops to the ground; the controls do nothing meanwhile.
    const float headY = player->parts[0]->transform.position().y;
    Input::horizontal = 1;
    Seconds(1.5);
    Input::horizontal = 0;
    EXPECT_LT(player->parts[0]->transform.position().y, headY - 0.4f);
    EXPECT_FALSE(player->isFacingRight);
    player->Again();
    EXPECT_EQ(player->eyesColor, 10);
    EXPECT_EQ(player->eyesTint, Color::Black());
    for (size_t i = 0; i < player->parts.size(); ++i) {
        GameObject* p = player->parts[i].get();
        EXPECT_EQ(p->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Kinematic);
        EXPECT_FALSE(p->GetComponent<CapsuleCollider2D>()->enabled);
        EXPECT_EQ(p->transform.localPosition, standing[i]);
        EXPECT_EQ(p->transform.localRotation, 0);
    }
    Frames(5);
    EXPECT_NEAR(player->parts[0]->transform.localPosition.y, standing[0].y, 1e-4);
}

TEST_F(Avatar, EyeColoursByNumber) {
    StartBattle();
    const std::pair<int, Color> cases[] = {
        {0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}},   {2, {0, 0, 1, 1}},    {3, {0.6f, 0.9f, 1, 1}},
        {4, {1, 1, 0, 1}}, {5, Color::Black()}, {10, Color::Black()}, {-1, Color::Black()}};
    for (const auto& [x, colour] : cases) {
        player->SetEyesColor(x);
        EXPECT_EQ(player->eyesTint, colour) << x;
    }
}

TEST_F(Avatar, FallingBelowTheMapPutsItBackAtHeightZero) {
    StartBattle();
    Settle();
    // Past the ground's end the avatar drops onto the safety below.
    player->transform->SetPosition(Vec3{60, -5, 0});
    float lowest = 0, after = -100;
    for (int i = 0; i < 50 && after < -1; ++i) {
        Frames(1);
        const float y = player->transform->position().y;
        lowest = std::min(lowest, y);
        if (lowest < -6) after = y;
    }
    EXPECT_LT(lowest, -6);  // it did reach the safety
    EXPECT_NEAR(after, 0, 0.5f);
    EXPECT_NEAR(player->transform->position().x, 60, 0.5f);
}

TEST_F(Avatar, ASecondAvatarRemovesItself) {
    StartBattle();
    Player* first = player;
    GameObject* other = scene().CreateObject("Other");
    other->AddComponent<Player>();
    Weak<GameObject> alive(other);
    Frames(1);
    EXPECT_EQ(Player::instance.get(), first);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace grim
