/*
 * Checks what the player hears and reads during a battle: sounds and music, pause, texts in two
 * languages, the tutorial, and the widgets that show the director's state. The director keeps
 * texts and icons as plain fields, and BattleScreen copies them into widgets and passes button
 * presses back, so many tests read the fields while the later ones look at the widgets after a
 * frame has run. Sounds are judged by the events of Audio::recorder(). Saved settings are checked
 * by calling LoadData() and reading the record again.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.hpp"
#include "platform/core/application.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_text.hpp"
#include "screen/battle_fixture.hpp"

namespace grim::test {
namespace {

TEST_F(Battle, WithSoundOffNothingPlaysButIconsAndTextsStillChange) {
    GameController& gc = Start({.level = 1, .sound = false});
    EXPECT_EQ(gc.soundIcon, "UI/Sound#0");
    // The calls up to the loss below would make sounds if the setting were on. Running them
    // together lets one empty recorder answer for them all, while the checks after it show that
    // their other effects still took place.
    for (int x = 0; x < 4; ++x) gc.PlaySound(x);
    gc.Click();
    gc.ZombieClip(0.8f);
    gc.PlusCoins(1);
    gc.SetLevelUp(0, 0);
    gc.PlayerDamage();
    gc.DefendDamage();
    gc.wave = 5;
    LoseByHearts(gc);
    EXPECT_TRUE(Audio::recorder()->events().empty());
    EXPECT_TRUE(Shown(gc.levelUpP));
    EXPECT_EQ(gc.coinsText, "1");
    EXPECT_EQ(HeartsShown(gc), 0);
    // The switch: on plays again and shows the "on" icon; the setting is saved.
    ASSERT_TRUE(screen().Press("SoundI"));
    EXPECT_EQ(gc.soundIcon, "UI/Sound#1");
    // Set wrong in memory on purpose, so that the true after LoadData() must come from what the
    // switch saved.
    data().sound = false;
    data().LoadData();
    EXPECT_TRUE(data().sound);
    EXPECT_EQ(Clips(gc), (std::vector<std::string>{}));  // the click came before the switch
    gc.PlaySound(3);
    gc.ZombieClip(0.7f);
    const auto plays = Audio::recorder()->Plays();
    ASSERT_EQ(plays.size(), 2u);
    // Effects and zombie sounds use separate sources, Aud and Aud2, and the argument of
    // ZombieClip() arrives as the pitch.
    EXPECT_EQ(plays[0].clip, "Sounds/foom");
    EXPECT_EQ(plays[0].source, "Aud");
    EXPECT_EQ(plays[1].clip, "Sounds/zombieDeath");
    EXPECT_EQ(plays[1].source, "Aud2");
    EXPECT_FLOAT_EQ(plays[1].pitch, 0.7f);
    screen().Press("SoundI");
    EXPECT_EQ(gc.soundIcon, "UI/Sound#0");
}

// The battle's music loops under the effects, follows the sound switch and stops for the
// game-over sound.
TEST_F(Battle, BattleMusicLoopsUnderTheEffectsWhileTheSoundIsOn) {
    GameController& gc = Start({.level = 1});
    const auto music = Audio::recorder()->Plays("Sounds/battleMusic");
    // One play is enough for the whole battle because the clip loops; a second one would mean that
    // the music was started twice.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music[0].loop);
    EXPECT_LT(music[0].volume, 0.5f);
    auto* source = gc.gameObject->Find("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    screen().Press("SoundI");
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    screen().Press("SoundI");
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    LoseByHearts(gc);
    // The screen and the sound source are looked at only after a frame, since the music follows
    // the switch and the loss while frames run.
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Battle, SoundsByNumberAndTheWaveClearedSoundCutsTheZombieSource) {
    GameController& gc = Start({.level = 1});
    ClearClips();
    // Numbers 0 to 3 each have a clip. 4 and -1 lie just outside and must stay silent, so six
    // calls leave four clips.
    for (int x : {0, 1, 2, 3, 4, -1}) gc.PlaySound(x);
    EXPECT_EQ(Clips(gc), (std::vector<std::string>{"chaChing", "error", "overaud", "foom"}));
    gc.ZombieClip(0.9f);
    // The voice number identifies this one play, so the count below picks out its stop event and
    // is not confused by other sounds that end.
    const uint64_t zombieVoice = Audio::recorder()->Plays().back().voice;
    gc.SuccessClip();
    int stopped = 0;
    for (const auto& e : Audio::recorder()->events())
        stopped += e.kind == AudioRecorder::Event::Kind::Stop && e.voice == zombieVoice;
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(Clips(gc).back(), "success");
}

TEST_F(Battle, PauseHoldsTheCountdownAndTheDelayedSteps) {
    GameController& gc = Start({.map = 2, .level = 1});
    // Lets the countdown run a little first, so the pause is tested on a battle under way and not
    // on its starting values.
    Seconds(2);
    ASSERT_TRUE(screen().Press("PauseB"));
    EXPECT_TRUE(gc.pause);
    EXPECT_TRUE(Shown(gc.pauseMenu));
    const float left = gc.timeBtwWaves;
    const std::string shown = gc.countDownText;
    // Many frames go by while the game's time stands still. Whatever counted frames or real time
    // instead of game time would move here.
    Frames(600);
    EXPECT_FLOAT_EQ(gc.timeBtwWaves, left);
    EXPECT_EQ(gc.countDownText, shown);
    EXPECT_TRUE(Shown(gc.defendTextFirst));  // the 6 s hint waits too
    screen().Press("ResumeB");
    EXPECT_FALSE(gc.pause);
    EXPECT_FALSE(Shown(gc.pauseMenu));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Seconds(1);
    EXPECT_NEAR(gc.timeBtwWaves, left - 1, 0.03);
    // Game time is now 2 + 1 + 3.1 = 6.1 s, just past the hint's 6 s. Had the paused frames
    // counted, the hint would have been gone much earlier.
    Seconds(3.1);
    EXPECT_FALSE(Shown(gc.defendTextFirst));
}

TEST_F(Battle, LosingFocusOrThePauseKeyPausesARunningBattle) {
    GameController& gc = Start({.level = 1});
    Application::NotifyFocus(false);  // as the window reports it
    EXPECT_TRUE(gc.pause);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Application::NotifyFocus(true);  // coming back keeps the menu open
    EXPECT_TRUE(gc.pause);
    // With the menu open the same key resumes the battle. The frame between press and release is
    // needed for the key to be noticed.
    Input::Press(Key::Escape);
    Frames(1);
    Input::Release(Key::Escape);
    EXPECT_FALSE(gc.pause);
    // A lost battle keeps its slow time.
    LoseByHearts(gc);
    Seconds(0.3);
    // Calls the handler directly. A pause would set the time scale to 0, so the 0.1 below shows
    // that the slow motion of the loss was left alone.
    gc.OnApplicationFocus(false);
    EXPECT_FALSE(gc.pause);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
}

TEST_F(Battle, BattleTextsInBothLanguages) {
    struct Case {
        int idiom;
        const char* restart;
        const char* resume;
        const char* goodJob;
        const char* cont;
        const char* tower4;
        const char* waveScore;
        const char* today;
    };
    const Case cases[] = {
        {0, "Restart", "Resume", "Good Job!", "Continue?", "FireTower", "Wave: 6", "Today: 3/5"},
        {1, "Reiniciar", "Resumir", "Bien hecho!", "Continuar?", "TorreFuego", "Ronda: 6", "Hoy: 3/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idiom);
        TearDown();
        SetUp();
        // Three continues are already used, which still leaves an offer at wave 6, so the "3/5"
        // text appears in both languages.
        GameController& gc = Start({.level = 1, .idiom = c.idiom, .restartTimes = 3});
        EXPECT_EQ(gc.restart, c.restart);
        EXPECT_EQ(gc.resume, c.resume);
        EXPECT_EQ(gc.goodJob, c.goodJob);
        EXPECT_EQ(gc.continueT, c.cont);
        EXPECT_EQ(gc.towerT[4], c.tower4);
        // A number without a tower gives an empty name.
        EXPECT_EQ(gc.GetTowerName(9), "");
        gc.wave = 6;
        LoseByHearts(gc);
        EXPECT_EQ(gc.waveScoreT, c.waveScore);
        EXPECT_EQ(gc.continueTimes, c.today);
    }
}

TEST_F(Battle, BattleTextsShowPointsAmmunitionAndLevels) {
    GameController& gc = Start({.level = 1});
    gc.points = 1234;
    gc.ammoClip = 7;
    gc.ammoLeft = 120;
    gc.gunlevel1 = 3;
    // The fields are only numbers until UpdateText() turns them into text, so it is called after
    // each change. The second weapon's text stays empty until secondWeapon is set.
    gc.UpdateText();
    EXPECT_EQ(gc.pointsText, "1234");
    EXPECT_EQ(gc.ammoText, "7/120");
    EXPECT_EQ(gc.gunL1Text, "3");
    EXPECT_EQ(gc.ammoText2, "");
    gc.secondWeapon = true;
    gc.ammoClip2 = 2;
    gc.ammoLeft2 = 30;
    gc.gunlevel2 = 4;
    gc.UpdateText();
    EXPECT_EQ(gc.ammoText2, "2/30");
    EXPECT_EQ(gc.gunL2Text, "4");
}

TEST_F(Battle, TheCheatButtonShowsOnlyAfterItsRedeemCode) {
    for (bool used : {false, true}) {
        TearDown();
        SetUp();
        DataController::AddToScene(scene());
        Frames(1);
        data().LoadData();
        // The code is marked in the saved record before Start, because the button's state is
        // settled when the battle begins.
        data().codes[11] = used;
        data().SaveData();
        GameController& gc = Start({.level = 1});
        EXPECT_EQ(Shown(gc.hackBtn), used);
    }
}

TEST_F(Battle, TheTutorialLendsHoldsTheCountdownAndTakesTheLoanBackAfterWaveThree) {
    // Level 0 is what starts the tutorial. Map 4 is chosen to show that its first wave still has 9
    // zombies.
    GameController& gc = Start({.map = 4, .level = 0, .idiom = 1});
    EXPECT_TRUE(gc.tuto);
    EXPECT_TRUE(Shown(gc.tutoP));
    EXPECT_EQ(gc.points, 4100);
    EXPECT_EQ(gc.pointsText, "4100");
    EXPECT_EQ(gc.enemiesCount, 9);
    EXPECT_EQ(gc.tutoText[1], "Vamos a comprar una\ny mejorarla");
    EXPECT_EQ(gc.tutoText[5], "Bien, ahora, salta y compra una torreta de fuego");
    EXPECT_TRUE(data().gunsB[9]);
    EXPECT_TRUE(data().towersB[7]);
    EXPECT_EQ(data().gunLevel[0], 2);
    EXPECT_EQ(data().gunLevel[2], 1);
    EXPECT_EQ(data().towerLevel[4], 2);
    ASSERT_GE(gc.shop.size(), 2u);
    // While the panel is open only the first shop can be used; closing the panel brings back the
    // others.
    EXPECT_TRUE(gc.shop[0]->activeSelf());
    for (size_t i = 1; i < gc.shop.size(); ++i) EXPECT_FALSE(gc.shop[i]->activeSelf());
    // The countdown waits for the panel.
    const float countdown = gc.timeBtwWaves;
    Seconds(5);
    EXPECT_FLOAT_EQ(gc.timeBtwWaves, countdown);
    screen().Press("TutoCloseB");
    EXPECT_FALSE(Shown(gc.tutoP));
    for (auto& s : gc.shop) EXPECT_TRUE(s->activeSelf());
    // Three waves: the first of 9 zombies whatever the map.
    for (int w = 1; w <= 3; ++w) {
        // The timers are set to 0 instead of waited for. The wave counts as fully out only when
        // enemiesCount is down to 0 and firstWaveSpawn is clear, and then its zombies are killed
        // to let the next one begin.
        gc.timeBtwWaves = 0;
        int spawned = 0;
        while (gc.enemiesCount > 0 || gc.firstWaveSpawn) {
            gc.timeToSpawn = 0;
            Steps(1);
            ++spawned;
        }
        if (w == 1) {
            EXPECT_EQ(scene().FindGameObjectsWithTag("Enemy").size(), 9u);
        }
        for (GameObject* z : scene().FindGameObjectsWithTag("Enemy"))
            Kill(z);
        Frames(1);
    }
    EXPECT_EQ(gc.wave, 3);
    // The third cleared wave ends the tutorial through the same gameOver flag as a loss, but the
    // player gets the "good job" panel, about half a second later.
    EXPECT_TRUE(gc.gameOver);
    EXPECT_EQ(CameraSize(), 3);
    EXPECT_FALSE(Shown(gc.goodP));
    Seconds(0.55);
    EXPECT_TRUE(Shown(gc.goodP));
    EXPECT_EQ(gc.goodJob, "Bien hecho!");
    // The loan is gone from the record and from the file; weapon 0 keeps level 2.
    data().LoadData();
    EXPECT_TRUE(data().gunsB[0]);
    EXPECT_EQ(data().gunLevel[0], 2);
    // Starts at 1 because weapon 0 is not part of the loan: it stays owned, and at level 2. The
    // towers below are checked from 0, since none of them is kept.
    for (int w = 1; w < 10; ++w) {
        EXPECT_FALSE(data().gunsB[w]);
        EXPECT_EQ(data().gunLevel[w], 0);
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(data().towersB[k]);
        EXPECT_EQ(data().towerLevel[k], 0);
    }
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
}

TEST_F(Battle, LeavingTheTutorialEarlyTakesTheLoanBackToo) {
    enum Exit { Restart, Menu, Closed };
    // Three ways out of a tutorial that is not finished: restarting, going to the menu, and the
    // director being destroyed without either call.
    for (Exit e : {Restart, Menu, Closed}) {
        SCOPED_TRACE(e);
        TearDown();
        SetUp();
        GameController& gc = Start({.level = 0});
        // Makes sure that the loan was given, or the checks that it is gone would pass for
        // nothing.
        ASSERT_TRUE(data().towersB[3]);
        gc.PlusCoins(1);  // saves the record with the loan in it
        if (e == Restart) {
            gc.GoRestart();  // saves at once; the new battle lends again when it starts
        } else if (e == Menu) {
            gc.GoMenu();
            Frames(1);
        } else {
            scene().Destroy(gc.gameObject);  // the window closed mid-battle
            Frames(1);
        }
        // Reads the file, where PlusCoins() had left the loan. What was earned stays: the coin and
        // level 2 of weapon 0 survive while the lent items go.
        data().LoadData();
        EXPECT_FALSE(data().towersB[3]);
        EXPECT_FALSE(data().gunsB[2]);
        EXPECT_EQ(data().gunLevel[2], 0);
        EXPECT_EQ(data().gunLevel[0], 2);
        EXPECT_EQ(data().coins, 1);
    }
}

}  // namespace
}  // namespace grim::test

namespace grim::test {
namespace {

// The widgets themselves: texts follow the director, buttons call it.
TEST_F(Battle, TheCanvasShowsTheDirectorsTextsAndItsButtonsAct) {
    GameController& gc = Start({.level = 1, .idiom = 1});
    gc.points = 777;
    gc.UpdateText();
    // The widgets take over the director's texts when a frame runs, so a check straight after
    // UpdateText() would still see the old ones.
    Frames(1);
    BattleScreen& s = screen();
    EXPECT_EQ(s.texts["pointsText"]->text, "777");
    EXPECT_EQ(s.texts["resume"]->text, "Resumir");
    EXPECT_EQ(s.texts["hintText"]->text, "Defiende tu totem!");
    EXPECT_FALSE(s.gameObject->Find("Slot2")->activeSelf());
    // Finds a button by its path and clicks the widget itself. A failed ASSERT leaves only this
    // lambda, so the test goes on after a wrong path and reports it as a failure.
    auto click = [&](const char* path) {
        GameObject* o = s.gameObject->Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<UiButton>()->Click();
    };
    click("PauseB");
    EXPECT_TRUE(gc.pause);
    click("PauseMenu/Box/ResumeB");
    EXPECT_FALSE(gc.pause);
    gc.wave = 5;
    LoseByHearts(gc);
    Frames(1);
    for (auto& w : s.offer) EXPECT_TRUE(w->activeSelf());
    EXPECT_EQ(s.texts["continueTimes"]->text, "Hoy: 0/5");
    click("GameOverPanel/Box/CancelB");
    Frames(1);
    // Declining hides the widgets of the offer but keeps the panel usable, as the menu button in
    // the same box is pressed next.
    for (auto& w : s.offer) EXPECT_FALSE(w->activeSelf());
    EXPECT_EQ(Clips(gc).back(), "click");
    click("GameOverPanel/Box/MenuB");
    Frames(1);
    EXPECT_EQ(scene().loadHistory().back(), "Menu");
}


// What the screen says about the battle: the wave with its label, a hard battle's mark, a
// new record for a few seconds, and at the end a titled panel with the battle's figures.
TEST_F(Battle, TheScreenLabelsTheWaveMarksHardModeAndSumsUpTheLostBattle) {
    struct Case {
        int idiom;
        bool hard;
        const char* wave;
        const char* title;
        const char* kills;
    };
    for (const Case& c : {Case{0, false, "Wave: 4", "Game Over", "Kills"},
                          Case{1, true, "Ronda: 4", "Fin de la partida", "Bajas"}}) {
        SCOPED_TRACE(c.title);
        GameController& gc = Start({.level = 1, .idiom = c.idiom, .hard = c.hard});
        BattleScreen& s = screen();
        EXPECT_EQ(s.gameObject->Find("HardMode")->activeSelf(), c.hard);
        gc.wave = 4;
        gc.waveText = "4";
        // Set by hand in place of a real record; the screen shows its mark from this flag alone.
        gc.newBestShown = true;
        Frames(1);
        EXPECT_EQ(s.texts["waveText"]->text, c.wave);
        EXPECT_TRUE(Shown(gc.nwB));
        // Half a second more than the mark stays up. The screen must then hide it and clear the
        // director's flag too, or the mark would come straight back.
        RealSeconds(BattleScreen::kNewBestSeconds + 0.5);
        EXPECT_FALSE(Shown(gc.nwB));
        EXPECT_FALSE(gc.newBestShown);

        // Ten alive leave seven after the three deaths, so the count stays well above 0 and the
        // kills figure is exactly 3.
        gc.enemiesAlive = 10;
        for (int i = 0; i < 3; ++i) gc.EnemyDead();
        const int before = gc.points;
        gc.PlusPoints(40);
        gc.points -= 25;  // spending does not lower what the battle earned
        gc.ccoins = 6;
        LoseByHearts(gc);
        Frames(1);
        EXPECT_EQ(s.texts["gameOverTitle"]->text, c.title);
        EXPECT_EQ(s.texts["figureLabel2"]->text, c.kills);
        EXPECT_EQ(s.texts["figureValue0"]->text, "4");  // the record now holds this wave
        EXPECT_EQ(s.texts["figureValue1"]->text, std::to_string(gc.pointsEarned));
        EXPECT_GE(gc.pointsEarned, 40);
        // Separates the balance from the earnings. If pointsEarned is exactly 40, the balance is
        // before + 40 - 25, or 15 more than before, while the panel still shows 40.
        EXPECT_EQ(gc.points, before + 40 - 25 + (gc.pointsEarned - 40));
        EXPECT_EQ(s.texts["figureValue2"]->text, "3");
        EXPECT_EQ(s.texts["figureValue3"]->text, "6");
    }
}

}  // namespace
}  // namespace grim::test
