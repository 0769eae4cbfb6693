// The race: countdown, timer, finish with best times, time-out, pause, the controls, and the
// bot running every course. Driven headless through the real "Race0" scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "autoplay/autoplay_battle.hpp"
#include "autoplay/race_bot.hpp"
#include "director/map_layout.hpp"
#include "game_modules.hpp"
#include "menu/menu_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/front_end.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_frame.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "race/diana.hpp"
#include "race/player_race.hpp"
#include "race/race_controller.hpp"
#include "race/race_scene.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

using test::Headless;

class Race : public Headless {
  protected:
    void SetUp() override {
        Headless::SetUp();
        RegisterGameModules();
        front_ = std::make_unique<FrontEnd>(engine());  // touches reach the race screen
    }
    void TearDown() override {
        front_.reset();
        Headless::TearDown();
    }

    // A level-2 player's record, changed by `edit` and saved.
    DataController& Record(const std::function<void(DataController&)>& edit = {}) {
        return Headless::Record([&](DataController& d) {
            d.level = 2;
            d.xp = 200;
            if (edit) edit(d);
        });
    }
    // The race on map `map`, its first frame run (the countdown has begun).
    RaceController& Load(int map, const std::function<void(DataController&)>& edit = {}) {
        Record([&](DataController& d) {
            d.cMap = map;
            if (edit) edit(d);
        });
        engine().LoadSceneNow("Race0");
        Frames(1);
        return *RaceController::instance;
    }
    // Through the countdown: the timer has just started.
    RaceController& Running(int map, const std::function<void(DataController&)>& edit = {}) {
        RaceController& rc = Load(map, edit);
        while (!rc.startRace) Steps(1);
        return rc;
    }
    // The record as the save file holds it.
    GameData Saved() {
        DataController& d = *DataController::instance;
        d.LoadData();
        return static_cast<const GameData&>(d);
    }
    static std::string Text(const Weak<UiText>& t) { return t ? t.get()->text : "<none>"; }
    static bool Shown(const Weak<GameObject>& o) { return o && o.get()->activeInHierarchy(); }

    // The middle of a widget, in screen pixels.
    static Vec2 ScreenOf(const GameObject* widget) {
        UiFrame f;
        Canvas* canvas = nullptr;
        if (!UiEvents::FrameOf(widget, f, &canvas) || !canvas) return {};
        Vec2 lo, hi;
        f.Bounds(lo, hi);
        return canvas->ToScreen((lo + hi) * 0.5f);
    }
    void TouchDown(int id, Vec2 screen) { Input::touches.push_back({id, screen, Touch::Phase::Began}); }
    void TouchUp(int id) {
        for (Touch& t : Input::touches)
            if (t.id == id) t.phase = Touch::Phase::Ended;
        Frames(1);
        Input::touches.clear();
    }
    GameObject* Widget(const std::string& path) { return scene().Find("Canvas/" + path); }

    std::unique_ptr<FrontEnd> front_;
};

TEST(RaceTimer, ShowsItsNumbersWithoutLeadingZeros) {
    struct Case {
        int min, seg, h;
        const char* shown;
    } const cases[] = {{0, 7, 3, "7:3"},   {0, 2, 5, "2:5"},     {0, 0, 0, "0:0"},
                       {0, 59, 99, "59:99"}, {1, 5, 7, "1:5:7"}, {9, 0, 40, "9:0:40"}};
    for (const Case& c : cases)
        EXPECT_EQ(RaceController::TimerText(c.min, c.seg, c.h), c.shown) << c.shown;
    struct Final {
        int time;
        const char* shown;
    } const finals[] = {{0, "0:0:0"}, {703, "0:7:3"}, {6507, "1:5:7"}, {12345, "2:3:45"}, {59999, "9:59:99"}};
    for (const Final& f : finals) EXPECT_EQ(RaceController::FinalTimeText(f.time), f.shown) << f.time;
}

// Three seconds with the controls covered ("3", "2", "1", "GO!"), then the timer counts a
// hundredth per hundredth of game time and never shows a hundred hundredths.
TEST_F(Race, CountsDownThenTimesTheRun) {
    RaceController& rc = Load(3);
    EXPECT_EQ(rc.currentMap, 2);
    EXPECT_EQ(Text(rc.dianasLeft), "10");
    EXPECT_TRUE(Shown(rc.blockPanel));
    struct Case {
        int steps;  // since the start
        const char* shown;
    } const cases[] = {{10, "3"}, {40, "2"}, {100, "1"}, {121, "GO!"}};
    int done = 1;
    for (const Case& c : cases) {
        Steps(c.steps - done);
        done = c.steps;
        EXPECT_EQ(Text(rc.countDownT), c.shown) << c.steps;
        EXPECT_TRUE(Shown(rc.blockPanel)) << c.steps;
        EXPECT_EQ(Text(rc.countUpT), "0:0");
    }
    while (!rc.startRace) Steps(1);
    EXPECT_FALSE(Shown(rc.blockPanel));
    Seconds(0.25);
    EXPECT_EQ(Text(rc.countDownT), "") << "the countdown's text goes 0.2 s after the start";
    // 7.04 s into the run: 7 seconds, 4 hundredths.
    while (rc.seg < 7) {
        Steps(1);
        ASSERT_EQ(Text(rc.countUpT).find(":100"), std::string::npos) << Text(rc.countUpT);
    }
    EXPECT_EQ(Text(rc.countUpT), "7:0");
    Steps(2);
    EXPECT_EQ(Text(rc.countUpT), "7:4");
}

// The finish: 3 experience, plus 2 and the leaderboard number with a new best time (also
// the first one, and one equal to the best); slow motion, then the finish panel.
TEST_F(Race, TheFinishStoresABestTimeWhenItIsOne) {
    struct Case {
        const char* name;
        int map;
        int best;  // stored before
        bool newBest;
    } const cases[] = {{"first finish", 5, 0, true},
                       {"exactly the best", 2, 1234, true},
                       {"faster", 8, 2000, true},
                       {"slower", 1, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceController& rc = Running(c.map, [&](DataController& d) {
            d.raceBest = {};
            d.raceBest[static_cast<size_t>(c.map - 1)] = c.best;
            d.typeLdb = 3;
        });
        // The run has lasted 12.34 s when the last target falls.
        rc.min = 0;
        rc.seg = 12;
        rc.mili = 34;
        rc.dianas = 1;
        rc.DianaHit();
        EXPECT_TRUE(rc.raceOver);
        EXPECT_EQ(rc.raceTime, 1234);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
        const GameData saved = Saved();
        const int stored = saved.raceBest[static_cast<size_t>(c.map - 1)];
        EXPECT_EQ(stored, c.newBest ? 1234 : c.best);
        EXPECT_EQ(saved.xp, c.newBest ? 205 : 203);
        EXPECT_EQ(saved.typeLdb, c.newBest ? c.map + 8 : 3);
        EXPECT_EQ(rc.nwB.get()->activeSelf(), c.newBest);
        EXPECT_FALSE(Shown(rc.raceOverPanel)) << "not before 0.6 s of game time";
        Frames(140);  // 0.56 s of game time in slow motion
        EXPECT_FALSE(Shown(rc.raceOverPanel));
        Frames(20);
        EXPECT_TRUE(Shown(rc.raceOverPanel));
        EXPECT_EQ(Text(rc.finalTime), "0:12:34");
        EXPECT_EQ(Text(rc.countUpT), "");
        EXPECT_FLOAT_EQ(Time::timeScale(), 0);
        // Another target struck now (it cannot be, the controls are off) changes nothing.
        rc.DianaHit();
        EXPECT_EQ(Saved().xp, saved.xp);
    }
}

// Ten minutes: the time-out panel, with targets left and nothing stored.
TEST_F(Race, TimesOutAtTenMinutesStoringNothing) {
    RaceController& rc = Running(4, [](DataController& d) {
        d.raceBest = {};
        d.typeLdb = 0;
    });
    rc.min = 9;
    rc.seg = 59;
    rc.mili = 98;
    Steps(1);
    EXPECT_TRUE(rc.raceOver);
    EXPECT_TRUE(Shown(rc.gameOverPanel));
    EXPECT_FALSE(Shown(rc.raceOverPanel));
    EXPECT_EQ(Text(rc.countUpT), "");
    EXPECT_EQ(rc.dianas, 10);
    // A target reached now counts for nothing.
    rc.dianas = 1;
    rc.DianaHit();
    Seconds(1);
    const GameData saved = Saved();
    EXPECT_EQ(saved.raceBest[3], 0);
    EXPECT_EQ(saved.typeLdb, 0);
    EXPECT_EQ(saved.xp, 200);
    EXPECT_FALSE(Shown(rc.raceOverPanel));
    // Enter presses the panel's restart: the same race again.
    const size_t loads = scene().loadHistory().size();
    Input::Press(Key::Enter);
    Frames(1);
    Input::Release(Key::Enter);
    Seconds(0.5);
    ASSERT_EQ(scene().loadHistory().size(), loads + 1);
    EXPECT_EQ(scene().loadHistory().back(), "Race0");
    EXPECT_FALSE(RaceController::instance->raceOver);
}

// The pause holds the timer; the keyboard's Escape opens and closes it; the Spanish texts.
TEST_F(Race, PauseHoldsTheTimerAndSpeaksTheRecordsLanguage) {
    RaceController& rc = Running(6, [](DataController& d) { d.idiom = 1; });
    EXPECT_EQ(Text(rc.resumirT), "Resumir");
    EXPECT_EQ(Text(rc.reiniciarT), "Reiniciar");
    EXPECT_EQ(Text(rc.reiniciar2T), "Reiniciar");
    Seconds(1);
    Input::Press(Key::Escape);
    Frames(1);
    Input::Release(Key::Escape);
    EXPECT_TRUE(rc.pause);
    EXPECT_TRUE(Shown(rc.pauseMenu));
    const std::string held = Text(rc.countUpT);
    Frames(50);
    EXPECT_EQ(Text(rc.countUpT), held);
    EXPECT_EQ(rc.raceTime, static_cast<int>(rc.mili) + 100 * rc.seg);
    // The resume button, pressed as a tap.
    GameObject* resume = Widget("PauseMenu/Box/ResumeB");
    ASSERT_NE(resume, nullptr);
    TouchDown(1, ScreenOf(resume));
    Frames(1);
    TouchUp(1);
    EXPECT_FALSE(rc.pause);
    EXPECT_FALSE(Shown(rc.pauseMenu));
    Frames(10);
    EXPECT_NE(Text(rc.countUpT), held);
    // The sound button switches the sound off, icon and record alike.
    const bool before = DataController::instance->sound;
    TouchDown(2, ScreenOf(Widget("SoundI")));
    Frames(1);
    TouchUp(2);
    EXPECT_EQ(Saved().sound, !before);
    EXPECT_EQ(rc.soundI.get()->sprite, rc.soundSprite[before ? 0 : 1]);
}

// Touch alone: the joystick runs, the jump button jumps, the swing button swings; none of
// them during the countdown.
TEST_F(Race, TheOnScreenControlsDriveTheAvatar) {
    RaceController& rc = Load(1);
    PlayerRace& p = *PlayerRace::instance;
    Steps(5);
    const Vec2 stick = ScreenOf(scene().Find("RaceControls/Joystick"));
    const float startX = p.transform->position().x;
    TouchDown(1, stick + Vec2{90, 0});
    Frames(20);
    EXPECT_NEAR(p.transform->position().x, startX, 0.01f) << "the countdown covers the controls";
    TouchUp(1);
    while (!rc.startRace) Steps(1);
    TouchDown(1, stick + Vec2{90, 0});  // the stick pushed right
    Frames(20);
    TouchUp(1);
    EXPECT_GT(p.transform->position().x, startX + 2);
    EXPECT_TRUE(p.isFacingRight);
    Frames(30);
    ASSERT_TRUE(p.isGrounded);
    TouchDown(2, ScreenOf(scene().Find("RaceControls/Jump")));
    Frames(1);
    TouchUp(2);
    EXPECT_GT(p.rig->velocity().y, 10);
    Frames(40);
    TouchDown(3, ScreenOf(scene().Find("RaceControls/Hit")));
    Frames(1);
    TouchUp(3);
    EXPECT_FALSE(p.enableHit) << "a swing is under way";
    Seconds(0.6);
    EXPECT_TRUE(p.enableHit);
}

// A swing that reaches a target knocks it down, once.
TEST_F(Race, ASwingKnocksTheTargetInReachDown) {
    RaceController& rc = Running(1);
    PlayerRace& p = *PlayerRace::instance;
    GameObject* target = nullptr;
    for (const auto& o : scene().objects())
        if (o->activeInHierarchy() && o->GetComponent<Diana>()) {
            target = o.get();
            break;
        }
    ASSERT_NE(target, nullptr);
    const Weak<GameObject> standing(target);
    // Beside the target, facing it.
    const Vec3 at = target->transform.position();
    p.transform->SetPosition(Vec3{at.x - 1, at.y + 0.05f, 0});
    Input::horizontal = 0.05f;
    Steps(3);
    Input::horizontal = 0;
    Steps(10);
    ASSERT_TRUE(p.isFacingRight);
    Input::Press(Key::K);
    Frames(1);
    Input::Release(Key::K);
    Frames(5);
    EXPECT_EQ(rc.dianas, 9);
    EXPECT_EQ(Text(rc.dianasLeft), "9");
    EXPECT_FALSE(standing) << "the target is gone";
    // The next swing, with nothing in reach, knocks nothing more down.
    Seconds(0.6);
    Input::Press(Key::K);
    Frames(1);
    Input::Release(Key::K);
    Frames(5);
    EXPECT_EQ(rc.dianas, 9);
}

// The bot finishes every course, through the player's controls, well inside the time.
TEST_F(Race, TheBotFinishesAllEightCourses) {
    for (int map = 1; map <= 8; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        std::unique_ptr<RaceBot> bot = StartAutoplayRace(engine(), {map, 0, kSeed, 120, "Race0"});
        PlayAutoplayRace(engine(), *bot);
        const RaceSummary& s = bot->summary();
        EXPECT_EQ(s.outcome, RaceSummary::Outcome::Finished) << s.Json();
        EXPECT_EQ(s.map, map);
        EXPECT_EQ(s.targetsHit, RaceScene::kTargets);
        EXPECT_EQ(s.targetsLeft, 0);
        EXPECT_GT(s.raceTime, 0);
        EXPECT_LT(s.raceTime, 60 * 100);
        EXPECT_EQ(DataController::instance->raceBest[static_cast<size_t>(map - 1)], s.raceTime);
    }
}

// A level-2 player picks a race on the menu, finishes it and sees the time on the map card.
TEST_F(Race, FromTheMenuToTheBestTimeOnTheMapCard) {
    Record([](DataController& d) { d.raceBest = {}; });
    engine().LoadSceneNow("Menu");
    Frames(2);
    MenuController& m = *MenuController::instance;
    m.SetPanel(1);
    ASSERT_TRUE(m.raceP && m.raceP.get()->activeInHierarchy());
    GameObject* card = m.raceP.get()->Find("Map3");
    ASSERT_NE(card, nullptr);
    card->GetComponent<UiButton>()->Click();
    RaceBot bot(engine());
    Seconds(1);
    ASSERT_EQ(scene().name(), "Race0");
    PlayAutoplayRace(engine(), bot);
    ASSERT_EQ(bot.summary().outcome, RaceSummary::Outcome::Finished) << bot.summary().Json();
    GameObject* menuB = Widget("RaceOverPanel/Box/MenuB");
    ASSERT_NE(menuB, nullptr);
    TouchDown(1, ScreenOf(menuB));
    Frames(1);
    TouchUp(1);
    Frames(2);
    ASSERT_EQ(scene().name(), "Menu");
    MenuController& again = *MenuController::instance;
    ASSERT_GE(again.raceBestText.size(), 3u);
    EXPECT_EQ(again.raceBestText[2].get()->text, RaceController::FinalTimeText(bot.summary().raceTime));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace grim

namespace grim {
namespace {

// Every course file: the scene's number of targets, each standing on a piece of ground clear
// of its edges, a start on the ground, and walls at both ends.
TEST(RaceCourses, EveryCourseHasItsTargetsStandingOnTheGround) {
    for (int map = 1; map <= 8; ++map) {
        SCOPED_TRACE("race " + std::to_string(map));
        const nlohmann::json d = MapLayout::Read(RaceScene::PathOf(map));
        ASSERT_TRUE(d.is_object());
        EXPECT_EQ(d.value("number", 0), map);
        EXPECT_TRUE(d.value("race", false));
        const auto& ground = d["ground"];
        auto standsOn = [&](float x, float y, float margin) {
            for (const auto& g : ground) {
                const float gx = g["x"], gy = g["y"], w = g["w"], h = g["h"];
                if (std::abs(gy + h / 2 - y) < 0.06f && x > gx - w / 2 + margin && x < gx + w / 2 - margin)
                    return true;
            }
            return false;
        };
        ASSERT_EQ(d["targets"].size(), static_cast<size_t>(RaceScene::kTargets));
        for (const auto& t : d["targets"]) EXPECT_TRUE(standsOn(t["x"], t["y"], 1.0f)) << t.dump();
        ASSERT_EQ(d["spawns"].size(), 1u);
        EXPECT_TRUE(standsOn(d["spawns"][0]["x"], d["spawns"][0]["y"], 0.5f));
        ASSERT_EQ(d["walls"].size(), 2u);
    }
}

}  // namespace
}  // namespace grim
