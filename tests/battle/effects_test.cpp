/*
 * Runs camera shakes, pick-ups and damage numbers inside a loaded battle scene and checks what
 * they leave behind as game time passes. The fixture saves a level 1 record and loads the scene,
 * then the tests advance it by frames or seconds. Two of the pick-up tests drop a template onto a
 * catcher tagged as the player and reload the record to prove that the gain was saved.
 */
#include <gtest/gtest.h>

#include "battle/coin.hpp"
#include "director/cm_camera.hpp"
#include "director/damage_text.hpp"
#include "director/game_controller.hpp"
#include "game_modules.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/world_text.hpp"
#include "platform/system/log.hpp"
#include "progress/data_controller.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

class Effects : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
        DataController::AddToScene(scene());
        DataController& d = *DataController::instance;
        d.LoadData();
        d.level = 1;
        d.cMap = 1;
        // Saved before the scene loads, so that a read of the record from disk during loading
        // gives this level and map too.
        d.SaveData();
        engine().LoadSceneNow("Prueba");
        Frames(1);
    }
    GameController& gc() { return *GameController::instance; }
    DataController& data() { return *DataController::instance; }
    // A wide kinematic catcher tagged "Player" just above the ground, so that whatever
    // falls there is picked up.
    void Catcher(float y) {
        GameObject* o = scene().CreateObject("catcher");
        o->tag = "Player";
        o->layer = 9;
        o->transform.SetPosition(Vec2{0, y});
        o->AddComponent<Rigidbody2D>(BodyType::Kinematic);
        o->AddComponent<BoxCollider2D>()->size = {60, 0.5f};
    }
};

TEST_F(Effects, ASecondShakeTakesOverWithItsOwnDuration) {
    CMCamera& cam = *CMCamera::instance;
    CameraNoise* noise = cam.noise();
    ASSERT_NE(noise, nullptr);
    // This shake would end at 0.35 s. The second starts at 0.2 s and runs to 0.5 s, so at 0.45 s
    // its gains must still hold, and at 0.55 s both must be zero.
    cam.Shake(0.35f, 3, 1);
    Seconds(0.2);
    cam.Shake(0.3f, 2, 1.4f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 1.4f);
    Seconds(0.25);  // past the first shake's end, inside the second's
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 0);
    cam.Zoom(3);
    Frames(1);
    EXPECT_FLOAT_EQ(Camera::MainView().orthographicSize, 3);
}

TEST_F(Effects, AShakeWithoutAFollowCameraOnlyLogs) {
    GameObject* o = scene().CreateObject("bare");
    auto* cm = o->AddComponent<CMCamera>();
    Frames(1);
    // Cleared after the first frame, so the message found below can only come from Shake itself.
    Log::Clear();
    cm->Shake(0.2f, 3, 1.4f);
    EXPECT_TRUE(Log::Contains("No CM"));
    EXPECT_FALSE(cm->IsInvoking("ShakeOff"));
}

TEST_F(Effects, ACoinTouchingTheAvatarIsWorthOneAndSaved) {
    Catcher(0.6f);
    const int before = data().coins;
    scene().Instantiate(Templates::Get("Coin"), Vec2{0, 2});
    Seconds(3);
    EXPECT_EQ(data().coins, before + 1);
    EXPECT_EQ(gc().ccoins, 1);
    EXPECT_EQ(scene().FindObjectOfType<Coin>(), nullptr);
    // Spoils the value in memory, so the right count after LoadData can only have come from the
    // save.
    data().coins = 0;
    data().LoadData();
    EXPECT_EQ(data().coins, before + 1);
}

TEST_F(Effects, PickUpsNotCollectedVanishAfterTenSecondsOfGameTime) {
    Weak<GameObject> coin(scene().Instantiate(Templates::Get("Coin"), Vec2{-30, 3}));
    Weak<GameObject> chest(scene().Instantiate(Templates::Get("ChestRare"), Vec2{-32, 3}));
    Seconds(5);
    Time::SetTimeScale(0);  // the pause holds their timers
    Frames(1000);
    Time::SetTimeScale(1);
    // The count stands at 9.9 s of game time here and at 10.1 s after the next wait; the 1000
    // paused frames add nothing to it.
    Seconds(4.9);
    EXPECT_TRUE(coin);
    EXPECT_TRUE(chest);
    Seconds(0.2);
    EXPECT_FALSE(coin);
    EXPECT_FALSE(chest);
}

TEST_F(Effects, AnEpicChestIsCountedAndSavedAtOnce) {
    Catcher(0.6f);
    scene().Instantiate(Templates::Get("ChestEpic"), Vec2{0, 2});
    Seconds(3);
    EXPECT_EQ(data().chest[2], 1);
    data().chest[2] = 0;
    data().LoadData();
    EXPECT_EQ(data().chest[2], 1);
}

TEST_F(Effects, DamageNumbersAddUpFromTheOpeningHitAndStayWhereTheyAppeared) {
    GameObject* zombie = scene().CreateObject("zombie");
    zombie->transform.localScale = {-0.8f, 0.8f, 1};  // facing left
    // The zombie is passed as parent and its negative x scale decides the right alignment. By the
    // checks below the number has left that parent, and the early hit of 12 is kept: 12 and 30
    // give "-42".
    GameObject* n = scene().Instantiate(Templates::Get("DamageText"), Vec2{0, 2}, 0, zombie);
    auto* dt = n->GetComponent<DamageText>();
    dt->UpdateDamage(12);  // the hit that opened it, before its first frame
    Frames(1);
    dt->UpdateDamage(30);
    WorldText* text = n->GetComponentInChildren<WorldText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "-42");
    EXPECT_EQ(text->alignment, TextAlign::Right);
    EXPECT_EQ(n->parent(), nullptr);  // stays where it appeared
    Weak<GameObject> w(n);
    Seconds(0.5);
    EXPECT_FALSE(w);
}

}  // namespace
}  // namespace grim
