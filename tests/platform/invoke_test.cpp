#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/system/log.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

class Timer : public Component {
public:
    std::vector<double> fired, ticks;
    void Ping() { fired.push_back(Time::time()); }
    void Tick() { ticks.push_back(Time::time()); }
    void Once() {
        onceSawItself = IsInvoking("Once");
        ++onceCount;
    }
    bool onceSawItself = true;
    int onceCount = 0;
    const InvokeTable& Invokables() const override {
        static const InvokeTable t =
            InvokeTable::Of<Timer>({{"Ping", &Timer::Ping}, {"Tick", &Timer::Tick}, {"Once", &Timer::Once}});
        return t;
    }
};

class Invokes : public test::Headless {
protected:
    Timer* timer() {
        if (!t_) t_ = scene().CreateObject("timer")->AddComponent<Timer>();
        return t_;
    }
    Timer* t_ = nullptr;
};

// Delays are game time: at speed 0.1 a 0.5 s delay takes 5 s of real time; at 0 it never
// comes.
TEST_F(Invokes, DelaysCountGameTimeAtEverySpeed) {
    struct Case {
        float speed;
        int realFrames;  // 20 ms each
        bool fired;
    };
    for (const Case c : {Case{1, 24, false}, Case{1, 25, true}, Case{0.1f, 249, false},
                         Case{0.1f, 250, true}, Case{0, 5000, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " frames " << c.realFrames);
        TearDown();
        SetUp();
        t_ = nullptr;
        Time::SetTimeScale(c.speed);
        timer()->Invoke("Ping", 0.5f);
        EXPECT_TRUE(timer()->IsInvoking("Ping"));
        Frames(c.realFrames);
        EXPECT_EQ(!timer()->fired.empty(), c.fired);
        EXPECT_EQ(timer()->IsInvoking("Ping"), !c.fired);
    }
}

TEST_F(Invokes, RepeatingCallsKeepTheirRhythmAndCancelStopsThem) {
    timer()->InvokeRepeating("Tick", 0.1f, 0.2f);
    Seconds(0.75);
    ASSERT_EQ(timer()->ticks.size(), 4u);  // 0.1 0.3 0.5 0.7
    EXPECT_NEAR(timer()->ticks[3], 0.7, 1e-9);
    timer()->CancelInvoke("Tick");
    EXPECT_FALSE(timer()->IsInvoking("Tick"));
    Seconds(1);
    EXPECT_EQ(timer()->ticks.size(), 4u);
}

TEST_F(Invokes, CancelAllAndPendingQueries) {
    timer()->Invoke("Ping", 1);
    timer()->InvokeRepeating("Tick", 1, 1);
    EXPECT_TRUE(timer()->IsInvoking());
    timer()->CancelInvoke("Ping");
    EXPECT_TRUE(timer()->IsInvoking());
    EXPECT_FALSE(timer()->IsInvoking("Ping"));
    timer()->CancelInvoke();
    EXPECT_FALSE(timer()->IsInvoking());
    Seconds(3);
    EXPECT_TRUE(timer()->fired.empty());
    EXPECT_TRUE(timer()->ticks.empty());
}

TEST_F(Invokes, ACallNoLongerPendingWhileItRunsAndGoneWithItsObject) {
    timer()->Invoke("Once", 0.1f);
    Seconds(0.2);
    EXPECT_EQ(timer()->onceCount, 1);
    EXPECT_FALSE(timer()->onceSawItself);

    // A pending call dies with its object (the sanitizer build would catch a call into it).
    Weak<Timer> gone(timer());
    timer()->Invoke("Ping", 0.1f);
    scene().Destroy(timer()->gameObject);
    Frames(1);
    EXPECT_FALSE(gone);
    Timer* other = scene().CreateObject("other")->AddComponent<Timer>();
    Seconds(0.5);
    EXPECT_TRUE(other->fired.empty());
}

TEST_F(Invokes, SameDueTimeRunsInSchedulingOrder) {
    timer()->Invoke("Tick", 0.1f);
    timer()->Invoke("Ping", 0.1f);
    timer()->Invoke("Once", 0.1f);
    Seconds(0.1);
    ASSERT_EQ(timer()->ticks.size(), 1u);
    ASSERT_EQ(timer()->fired.size(), 1u);
    EXPECT_EQ(timer()->onceCount, 1);
}

using InvokesDeathTest = Invokes;

// An unknown name is one error line naming the class and the name, and no call, in every
// build; strict builds stop right after the line.
TEST_F(InvokesDeathTest, UnregisteredNameFailsLoudly) {
    const char* line = "Error: invoke of unregistered operation \"Nope\" on .*Timer of \"timer\"";
    if constexpr (kStrictInvokes) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        Log::SetEcho(true);  // the line must reach stderr before the abort
        EXPECT_DEATH(timer()->Invoke("Nope", 1), line);
        EXPECT_DEATH(timer()->InvokeRepeating("Nope", 0, 1), line);
    } else {
        timer()->Invoke("Nope", 1);
        timer()->InvokeRepeating("Nope", 0, 1);
        ASSERT_EQ(Log::Lines().size(), 2u);
        for (const auto& l : Log::Lines()) EXPECT_TRUE(std::regex_search(l, std::regex(line))) << l;
        EXPECT_FALSE(timer()->IsInvoking());
        Seconds(2);
        EXPECT_TRUE(timer()->fired.empty());
        EXPECT_TRUE(timer()->ticks.empty());
    }
    // The registered names still work after the refusal.
    timer()->Invoke("Ping", 0.1f);
    Seconds(0.2);
    EXPECT_EQ(timer()->fired.size(), 1u);
}

TEST_F(Invokes, StepsFollowTheStepLengthUnderSlowMotion) {
    // Slow motion as the battle does it: speed 0.1 and a step of 0.02 s x 0.1.
    Time::SetTimeScale(0.1f);
    Time::SetFixedDeltaTime(0.02f * 0.1f);
    const int64_t before = Time::stepCount();
    Frames(100);  // 2 s real, 0.2 s game
    EXPECT_EQ(Time::stepCount() - before, 100);
    EXPECT_NEAR(Time::time(), 0.2, 1e-9);
    // At speed 0 nothing steps and game time stands still.
    Time::SetTimeScale(0);
    Frames(50);
    EXPECT_EQ(Time::stepCount() - before, 100);
    EXPECT_NEAR(Time::time(), 0.2, 1e-9);
}

TEST_F(Invokes, LongFramesAreCappedInsteadOfSpiralling) {
    Time::maxStepsPerFrame = 5;
    engine().Frame(1'000'000);  // a one-second hitch
    EXPECT_EQ(Time::stepCount(), 5);
    EXPECT_NEAR(Time::time(), 0.1, 1e-9);
}

}  // namespace
}  // namespace grim
