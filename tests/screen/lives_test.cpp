/*
 * Plays battles to their loss, through the hearts or the totem, and checks what the director does
 * next: the offer to continue, the slowed time, the saved best wave, the restart and the way to
 * the menu. Further tests cover single hits and the level-up banner. The tests get a
 * GameController from the fixture's Start, set its fields or call its methods directly, and move
 * the clock by hand with Seconds, Steps and Frames. Table tests rebuild the fixture for each row,
 * so that a row does not start in the lost battle of the one before.
 */
#include <gtest/gtest.h>

#include "battle/defend.hpp"
#include "director/battle_layers.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/ui/ui_events.hpp"
#include "screen/battle_fixture.hpp"

namespace grim::test {
namespace {

TEST_F(Battle, ContinueIsOfferedFromWaveFiveAtLevelOneWithContinuesLeft) {
    struct Case {
        int level, wave, restartTimes;
        bool offered;
        const char* today;
    };
    // The rows sit on both sides of each limit: wave 4 against 5, four continues used against
    // five, level 0 against 1. Where nothing is offered, the "Today" text must stay empty as well
    // as the trigger.
    const Case cases[] = {
        {1, 4, 0, false, ""},          {1, 5, 0, true, "Today: 0/5"},
        {1, 5, 2, true, "Today: 2/5"}, {1, 5, 4, true, "Today: 4/5"},
        {1, 5, 5, false, ""},          {0, 5, 0, false, ""},
        {3, 12, 1, true, "Today: 1/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " wave " << c.wave
                                        << " used " << c.restartTimes);
        // The framework has already run SetUp once before the test body, so the loop tears down
        // first and sets up again; the pairs stay balanced and the last battle is left for the
        // framework to tear down.
        TearDown();
        SetUp();
        GameController& gc = Start({.level = c.level, .restartTimes = c.restartTimes});
        gc.wave = c.wave;
        LoseByHearts(gc);
        EXPECT_TRUE(Shown(gc.gameOverPanel));
        EXPECT_EQ(gc.gameOverTrigger, c.offered ? "Continue" : "");
        EXPECT_EQ(gc.continueTimes, c.today);
        EXPECT_EQ(gc.waveScoreT, "Wave: " + std::to_string(c.wave));
        EXPECT_TRUE(Shown(gc.restartB));
        EXPECT_TRUE(hero->collapsed());
    }
}

TEST_F(Battle, AfterOneContinueTheNextLossOffersNoneAndTripleCoinsAfterAMoment) {
    struct Case {
        int coins;
        bool x3;
    };
    // Three coins are the fewest here that bring the triple coins button, and two are one short.
    // The level and the wave are the same in both rows, so only the coins can make the difference.
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.coins);
        TearDown();
        SetUp();
        GameController& gc = Start({.level = 2});
        gc.wave = 6;
        gc.PlusCoins(c.coins);
        LoseByHearts(gc);
        ASSERT_EQ(gc.gameOverTrigger, "Continue");
        gc.SetContinue();
        EXPECT_FALSE(gc.gameOver);
        EXPECT_FALSE(hero->collapsed());
        EXPECT_EQ(data().restartTimes, 1);
        // Emptied by hand, because "Continue" from the first loss would otherwise still be there
        // and the check after the second loss could not tell an old offer from a new one.
        gc.gameOverTrigger.clear();
        Seconds(2);
        LoseByHearts(gc);
        EXPECT_EQ(gc.gameOverTrigger, "");
        EXPECT_EQ(gc.continueTimes, "Today: 0/5");  // the first loss's offer, not renewed
        // The button has to be absent after 0.35 and present after a further 0.1, which pins its
        // delay between 0.35 and 0.45 on the clock that Seconds moves.
        Seconds(0.35);
        EXPECT_FALSE(Shown(gc.x3coinsB));
        Seconds(0.1);
        EXPECT_EQ(Shown(gc.x3coinsB), c.x3);
    }
}

TEST_F(Battle, ContinueRestoresAtLeastHalfOfBothLives) {
    struct Case {
        int heartsLevel;  // level of the hearts upgrade (0: not equipped)
        int lifeLeft;     // hearts when the totem falls
        int wantLife;
        int totemLeft;
        int wantTotem;
    };
    // 8 hearts from the upgrade at level 1; the totem starts at 20.
    const Case cases[] = {{1, 1, 4, 0, 10}, {1, 6, 6, 0, 10}, {0, 2, 3, 0, 10}};
    // Half is a floor, not a refill. With 8 hearts the floor is 4: 1 left becomes 4, while 6 left
    // stays 6. Without the upgrade there are 6 hearts, so 2 left becomes 3. The totem falls to 0
    // in each row and comes back with 10 of its 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hearts " << c.lifeLeft);
        TearDown();
        SetUp();
        // The upgrade goes into the saved record before Start, since the battle must already begin
        // with the larger number of hearts.
        DataController::AddToScene(scene());
        Frames(1);
        data().LoadData();
        if (c.heartsLevel) {
            data().playerUp[0] = true;
            data().playerUpgrades[0] = c.heartsLevel;
        }
        data().SaveData();
        GameController& gc = Start({.level = 1});
        gc.wave = 7;
        while (gc.life > c.lifeLeft) gc.PlayerDamage();
        // One call takes one life, so 20 calls are enough for a full totem. The limit of 40 makes
        // a totem that never falls fail at the assertion below instead of looping forever.
        for (int i = 0; i < 40 && !gc.gameOver; ++i) gc.DefendDamage();
        ASSERT_TRUE(gc.gameOver);
        gc.SetContinue();
        EXPECT_EQ(gc.life, c.wantLife);
        EXPECT_EQ(HeartsShown(gc), c.wantLife);
        EXPECT_EQ(gc.defendLife, c.wantTotem);
        // The bar's x scale is the share of life left, here 10 / 20 = 0.5.
        EXPECT_NEAR(gc.defendLifeObj->transform.localScale.x, c.wantTotem / 20.0f, 1e-5);
    }
}

TEST_F(Battle, LosingSlowsTheGameThenNearlyStopsItAndRaisesTheBest) {
    GameController& gc = Start({.map = 3, .level = 1});
    gc.wave = 7;
    LoseByHearts(gc);
    EXPECT_EQ(CameraSize(), 3);
    // waveBest is indexed from 0 while maps count from 1, so map 3 is kept at index 2.
    EXPECT_EQ(data().waveBest[2], 7);
    EXPECT_EQ(Clips(gc).back(), "gameOverClip");
    // Time slows in two stages: still at full speed after 0.15, at a tenth by 0.25, and at a
    // thousandth by 1.25. The physics step shrinks with the first stage, 0.02 * 0.1 = 0.002, so
    // that slow motion keeps its number of physics steps for each real second.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.002f, 1e-6);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
    // Saved at once.
    data().waveBest[2] = 0;
    // The value in memory was just set to 0, so the 7 read below can only come from the saved
    // record.
    data().LoadData();
    EXPECT_EQ(data().waveBest[2], 7);
    // No spawning while lost.
    const int count = gc.enemiesCount;
    // With the countdown run out and time back at full speed, nothing but the lost state can hold
    // back a new wave during the next five seconds.
    gc.timeBtwWaves = 0;
    Time::SetTimeScale(1);
    Seconds(5);
    EXPECT_EQ(gc.enemiesCount, count);
}

TEST_F(Battle, AskingForTheContinueWithoutAVideoRunsOnUntilTheNearStop) {
    auto* ads = UseVideos(std::make_unique<FailingVideoProvider>());
    GameController& gc = Start({.level = 1});
    gc.wave = 5;
    LoseByHearts(gc);
    // Long enough to pass both stages of the slowdown, so that the return to speed 1 below is the
    // work of Continue().
    Seconds(1.3);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.001f);
    gc.Continue();
    EXPECT_EQ(data().rewardType, 3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(ads->shows, 0);  // nothing loaded, nothing shown
    // Continue() puts the near stop off by 55 s. The two checks stand on either side of that: at
    // 54.5 the game still runs, and at 55.5 it has nearly stopped again.
    Seconds(54.5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(gc.gameOver);
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
}

TEST_F(Battle, DecliningTheContinueStopsSoonAndOffersTripleCoins) {
    GameController& gc = Start({.level = 1});
    gc.wave = 5;
    // Enough coins for the triple coins button, which a loss with only 2 does not bring.
    gc.PlusCoins(5);
    LoseByHearts(gc);
    Seconds(1.3);
    gc.Continue();  // no video: runs at speed 1
    gc.CancelContinue();
    EXPECT_EQ(gc.gameOverTrigger, "Cancel");
    EXPECT_TRUE(Shown(gc.x3coinsB));
    // The near stop already pending (55 s) is kept, not brought forward.
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(Battle, TotemHitsAreOneInHalfASecondAndPointTheArrowFromAfar) {
    GameController& gc = Start({.level = 1});
    GameObject* totem = scene().FindWithTag("Defend");
    ASSERT_NE(totem, nullptr);
    ASSERT_NE(totem->GetComponent<Defend>(), nullptr);
    // Far to the right of the totem, which stands near x = 0. The alert is for an avatar that is
    // away, and from this side its arrow is mirrored, with an x scale of -1.
    gc.player->transform.SetPosition(Vec2{20, 1});
    // A zombie's attack hand: a trigger on a moving body that swings into the totem.
    GameObject* hand = scene().CreateObject("hand");
    hand->tag = "EnemyAttack";
    hand->layer = layers::kEnemy;
    hand->transform.localPosition = {6, 1, 0};
    auto* rb = hand->AddComponent<Rigidbody2D>();
    // Without gravity the hand keeps its height of 1, and only swing() moves it into and out of
    // the totem.
    rb->SetGravityScale(0);
    hand->AddComponent<BoxCollider2D>()->isTrigger = true;
    // The hit comes from entering the trigger, so the hand must leave before it can strike again.
    // Two physics steps of 0.02 s let each move be noticed; out and back in takes four steps, or
    // 0.08 s.
    auto swing = [&](float x) {
        hand->transform.SetPosition(Vec2{x, 1});
        Steps(2);
    };
    const int start = gc.defendLife;
    swing(0);
    EXPECT_EQ(gc.defendLife, start - 1);
    EXPECT_EQ(gc.defendLifeTrigger, "Hit");
    EXPECT_EQ(CMCamera::instance->noise()->amplitudeGain, 3);
    EXPECT_TRUE(Shown(gc.alert));
    EXPECT_EQ(gc.alert->transform.localScale.x, -1);
    swing(6);
    swing(0);  // 0.08 s after the first hit: ignored
    EXPECT_EQ(gc.defendLife, start - 1);
    Seconds(0.5);
    swing(6);
    swing(0);
    EXPECT_EQ(gc.defendLife, start - 2);
    // The arrow goes once the avatar is back near the totem.
    gc.player->transform.SetPosition(Vec2{5, 1});
    // Over a second, to give the repeated CheckAlert time to see that the avatar is near. It must
    // hide the arrow and also end its own timer.
    Seconds(1.1);
    EXPECT_FALSE(Shown(gc.alert));
    EXPECT_FALSE(gc.IsInvoking("CheckAlert"));
    // From the left the arrow is not mirrored.
    gc.player->transform.SetPosition(Vec2{-15, 1});
    gc.DefendDamage();
    EXPECT_TRUE(Shown(gc.alert));
    EXPECT_EQ(gc.alert->transform.localScale.x, 1);
    // The life bar lost one share per hit.
    EXPECT_NEAR(gc.defendLifeObj->transform.localScale.x, 1.0f - 3.0f / 20, 1e-5);
}

TEST_F(Battle, HeartsAreLostOneByOneExceptUnderTheImmunityAbility) {
    GameController& gc = Start({.level = 1});
    ASSERT_EQ(HeartsShown(gc), 6);
    gc.PlayerDamage();
    EXPECT_EQ(gc.life, 5);
    EXPECT_EQ(HeartsShown(gc), 5);
    // Hearts go out from the end of the row: of the six, index 5 is the first to disappear.
    EXPECT_FALSE(Shown(gc.hearts[5]));
    EXPECT_EQ(gc.lastFlash, "Blood");
    EXPECT_EQ(Clips(gc).back(), "playerHitClip");
    gc.inmortal = true;
    // Ten hits are twice the five hearts left, so the battle would be lost here if the immunity
    // did not hold.
    for (int i = 0; i < 10; ++i) gc.PlayerDamage();
    EXPECT_EQ(gc.life, 5);
    EXPECT_FALSE(gc.gameOver);
    gc.inmortal = false;
    LoseByHearts(gc);
    EXPECT_EQ(gc.life, 0);
    // Lost: further hits change nothing.
    gc.PlayerDamage();
    // Once the battle is lost both ways of taking damage must do nothing. The totem was not
    // touched before, so its full 20 shows that this call was ignored.
    gc.DefendDamage();
    EXPECT_EQ(gc.life, 0);
    EXPECT_EQ(gc.defendLife, 20);
}

TEST_F(Battle, TheContinueClearsTheZombiesAroundTheAvatarAndTheTotemWithoutPoints) {
    GameController& gc = Start({.level = 1});
    gc.wave = 5;
    gc.waveOver = false;
    gc.player->transform.SetPosition(Vec2{-20, 1});
    std::vector<GameObject*> zombies;
    // Two zombies stand 2 units to either side of the avatar at -20, two are within 3 units of the
    // totem near 0, and the one at 30 is out of reach of both.
    for (float x : {-22.0f, -18.0f, 2.0f, -3.0f, 30.0f}) {
        GameObject* z = scene().Instantiate(Templates::Get("Zombie"), Vec2{x, 1});
        zombies.push_back(z);
    }
    // These zombies were placed directly and not spawned by the director, so its counts are set by
    // hand: five alive and none still to come. Without this the check for one left alive would
    // mean nothing.
    gc.enemiesAlive = 5;
    gc.enemiesCount = 0;
    const int points = gc.points;
    LoseByHearts(gc);
    Seconds(0.1);  // the continue comes before the slow motion: it must not slow the battle
    // Forgets the sounds of the loss, so the search for "zombieDeath" below covers only what the
    // continue plays.
    ClearClips();
    gc.SetContinue();
    Steps(2);
    EXPECT_EQ(gc.enemiesAlive, 1);  // only the far one at x = 30 is left
    int standing = 0;
    for (GameObject* z : zombies) standing += !z->GetComponent<ZombieBase>()->alreadyDead;
    EXPECT_EQ(standing, 1);
    EXPECT_EQ(gc.points, points);
    for (const auto& c : Clips(gc)) EXPECT_NE(c, "zombieDeath");
    // While this flag is set kills bring no points. It has to clear itself after the blow, or the
    // rest of the battle would earn nothing.
    EXPECT_TRUE(gc.nreceivePoints);
    Seconds(0.8);
    EXPECT_FALSE(gc.nreceivePoints);
    // The killers are gone after their moment.
    EXPECT_EQ(scene().FindObjectOfType<ContinueKiller>(), nullptr);
    EXPECT_EQ(CameraSize(), 6);
    EXPECT_EQ(CMCamera::instance->vc->target.get(), gc.player.get());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f, 1e-6);
}

// The clearing blow kills every kind on every map and wave, life bounded at the top and the
// damage upgrade included, and each kill is counted once by the director.
TEST_F(Battle, TheContinuesBlowKillsEveryKindOnEveryMapAndWave) {
    struct Case {
        int map, wave;
        bool hard;
        int extraDamage;
    };
    const Case cases[] = {{1, 5, false, 0},  {6, 12, false, 0}, {7, 12, false, 0},
                          {8, 11, false, 0}, {8, 11, true, 0},  {8, 20, true, 0},
                          {8, 60, true, 0},  {8, 60, true, 3},  {3, 100, false, 0}};
    const char* kinds[] = {"Zombie",    "ZombieSmall", "ZombieBig",
                           "BossHeavy", "BossJumping", "BossSpawning"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " wave " << c.wave
                                        << (c.hard ? " hard" : "") << " extra " << c.extraDamage);
        TearDown();
        SetUp();
        GameController& gc = Start({.map = c.map, .level = 1, .hard = c.hard});
        gc.wave = c.wave;
        gc.waveOver = false;
        gc.extraDamage = c.extraDamage;
        gc.player->transform.SetPosition(Vec2{-20, 1});
        std::vector<ZombieBase*> near;
        // The six kinds stand 1.2 apart, from -23 to -17, which puts each of them within 3 units
        // of the avatar at -20.
        float x = -23;
        for (const char* k : kinds) {
            near.push_back(scene().Instantiate(Templates::Get(k), Vec2{x, 1})->GetComponent<ZombieBase>());
            x += 1.2f;
        }
        ZombieBase* far = scene().Instantiate(Templates::Get("Zombie"), Vec2{30, 1})->GetComponent<ZombieBase>();
        // Six near and one far make seven. Each of the six must be taken off exactly once to
        // arrive at the 1 checked below.
        gc.enemiesAlive = static_cast<int>(near.size()) + 1;
        gc.enemiesCount = 0;
        LoseByHearts(gc);
        Steps(2);  // the zombies' set-up: their life for this map and wave
        // A zombie without life would make the kill below prove nothing.
        for (ZombieBase* z : near) ASSERT_GT(z->life, 0);
        const int points = gc.points;
        gc.SetContinue();
        Steps(2);
        for (size_t i = 0; i < near.size(); ++i) EXPECT_TRUE(near[i]->alreadyDead) << kinds[i];
        EXPECT_FALSE(far->alreadyDead);
        EXPECT_EQ(gc.enemiesAlive, 1);
        // The far zombie is still alive, so the blow must not end the wave.
        EXPECT_FALSE(gc.waveOver);
        EXPECT_EQ(gc.points, points);
        Seconds(0.6);  // the blow is over; nothing is counted twice
        EXPECT_EQ(gc.enemiesAlive, 1);
    }
}

TEST_F(Battle, RestartReloadsTheBattleAndTheMenuButtonLeaves) {
    GameController& gc = Start({.map = 2, .level = 1});
    gc.wave = 9;
    LoseByHearts(gc);
    // Brings the game to its near stop first. GoRestart() has to put time back to normal at once,
    // since the delay before the reload would hardly pass at a thousandth of the speed.
    Seconds(1.5);
    gc.GoRestart();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f, 1e-6);
    // The reload waits a little: not yet done after 0.3, done by 0.4. The single entry in the
    // history until then is the load that began this battle.
    Seconds(0.3);
    EXPECT_EQ(scene().loadHistory().size(), 1u);
    Seconds(0.1);
    ASSERT_EQ(scene().loadHistory().size(), 2u);
    EXPECT_EQ(scene().loadHistory().back(), "Prueba");
    // The reload makes a new director, so it is fetched again from instance; gc belongs to the
    // battle that was left and must not be used from here on.
    GameController& again = *GameController::instance;
    EXPECT_FALSE(again.gameOver);
    again.wave = 11;
    Time::SetTimeScale(0.001f);
    again.GoMenu();
    Frames(1);
    EXPECT_EQ(scene().loadHistory().back(), "Menu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // Leaving for the menu records the wave as a loss does: map 2 is index 1, and 11 beats the 9
    // of the first battle.
    EXPECT_EQ(data().waveBest[1], 11);
}

TEST_F(Battle, TwoLevelUpsAtOnceShowOneBanner) {
    GameController& gc = Start({.level = 1});
    data().gunCammo[7] = 3;
    gc.SetLevelUp(1, 7);
    // This call comes while the first banner is up and must be dropped whole: the title, the
    // picture and the single "success" sound all belong to the gun.
    gc.SetLevelUp(0, 0);
    EXPECT_TRUE(Shown(gc.levelUpP));
    EXPECT_EQ(gc.levelUpTitle, "Gun Level Up!");
    EXPECT_FALSE(Shown(gc.playerI));
    EXPECT_EQ(gc.levelUpImage.sprite, "Guns/Baz#6");
    EXPECT_EQ(gc.levelUpImage.size, (Vec2{72, 22}));
    EXPECT_EQ(gc.levelUpI->transform.localPosition, (Vec3{-7, -1, 0}));
    int success = 0;
    for (const auto& c : Clips(gc)) success += c == "success";
    EXPECT_EQ(success, 1);
    // The banner is gone by 2.05 s, and only then can another level-up take its place.
    Seconds(2.05);
    EXPECT_FALSE(Shown(gc.levelUpP));
    // The banner is free again.
    gc.SetLevelUp(0, 0);
    EXPECT_EQ(gc.levelUpTitle, "Level Up!");
    EXPECT_TRUE(Shown(gc.playerI));
    EXPECT_FALSE(gc.levelUpImage.enabled);
}

TEST_F(Battle, LevelUpIconsOfDefencesAndOutOfRangeItems) {
    struct Case {
        int type, item;
        bool icon;
        Vec2 size, pos;
        Color color;
        float scaleX;
        const char* title;
    };
    // Item 7 is the one drawn mirrored, with an x scale of -1. The last two rows name items
    // without an icon: the picture is switched off and the offset falls back to (0, -2.2), but the
    // title still appears.
    const Case cases[] = {
        {2, 6, true, {40, 8}, {0, -3}, {0.25f, 0.5f, 0.25f, 1}, 1, "Level Up Torre!"},
        {2, 7, true, {40, 35}, {0, 0}, Color::White(), -1, "Level Up Torre!"},
        {2, 1, true, {50, 50}, {0, 15}, Color::White(), 1, "Level Up Torre!"},
        {2, 8, false, {}, {0, -2.2f}, Color::White(), 1, "Level Up Torre!"},
        {1, 10, false, {}, {0, -2.2f}, Color::White(), 1, "Level Up Arma!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.item);
        TearDown();
        SetUp();
        GameController& gc = Start({.level = 1, .idiom = 1});
        gc.SetLevelUp(c.type, c.item);
        EXPECT_EQ(gc.levelUpTitle, c.title);
        EXPECT_EQ(gc.levelUpImage.enabled, c.icon);
        if (c.icon) {
            EXPECT_EQ(gc.levelUpImage.size, c.size);
            EXPECT_EQ(gc.levelUpImage.color, c.color);
            EXPECT_EQ(gc.levelUpImage.sprite, "Icons/Defences#" + std::to_string(c.item));
        }
        EXPECT_EQ(gc.levelUpI->transform.localPosition, (Vec3{c.pos, 0}));
        EXPECT_EQ(gc.levelUpI->transform.localScale.x, c.scaleX);
    }
}

// The banner draws its icon table at twice its units: sizes and offsets alike.
TEST_F(Battle, TheBannersIconIsDrawnAtTwiceTheTablesSizeAndOffset) {
    struct Case {
        int type, item;
        Vec2 size, pos;
    };
    const Case cases[] = {{1, 8, {85, 26}, {-5, -3}}, {2, 1, {50, 50}, {0, 15}}, {2, 7, {40, 35}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.item);
        TearDown();
        SetUp();
        GameController& gc = Start({.level = 1});
        gc.SetLevelUp(c.type, c.item);
        Frames(1);
        UiFrame icon, holder;
        ASSERT_TRUE(UiEvents::FrameOf(gc.levelUpI.get(), icon));
        ASSERT_TRUE(UiEvents::FrameOf(gc.levelUpI->parent(), holder));
        Vec2 lo, hi, hlo, hhi;
        icon.Bounds(lo, hi);
        holder.Bounds(hlo, hhi);
        EXPECT_NEAR(hi.x - lo.x, 2 * c.size.x, 0.01f);
        EXPECT_NEAR(hi.y - lo.y, 2 * c.size.y, 0.01f);
        // Offsets are measured between the centres of the icon and its parent. For type 1, item 8,
        // the table's 85 by 26 at (-5, -3) becomes 170 by 52, with the centre 10 to the left and 6
        // down.
        EXPECT_NEAR((lo.x + hi.x) / 2 - (hlo.x + hhi.x) / 2, 2 * c.pos.x, 0.01f);
        EXPECT_NEAR((lo.y + hi.y) / 2 - (hlo.y + hhi.y) / 2, 2 * c.pos.y, 0.01f);
    }
}

TEST_F(Battle, ALevelReachedInBattleShowsTheBanner) {
    GameController& gc = Start({.level = 1});
    // One point short of the threshold, so the 5 added below cross it. The flag is cleared first,
    // so that this gain alone accounts for the banner.
    data().xp = DataController::llevels[1] - 1;
    data().levelUp = false;
    data().Xpplus(5);
    EXPECT_TRUE(Shown(gc.levelUpP));
    EXPECT_EQ(gc.levelUpTitle, "Level Up!");
}

}  // namespace
}  // namespace grim::test
