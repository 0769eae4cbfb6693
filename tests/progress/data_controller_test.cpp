/*
 * Checks that the progress record lives in one holder across scene loads, copies by value, resets
 * its daily count by the clock and refuses bad attachment numbers. Time is set through LocalClock,
 * and whether the save file exists shows if a call has saved.
 */
#include "progress/data_controller.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "progress_fixture.hpp"

namespace grim {
namespace {

using test::ProgressTest;

class ProgressRecord : public ProgressTest {
protected:
    int HolderCount() {
        int n = 0;
        // Destroyed holders may still be listed, so they are left out of the count.
        for (const auto& o : scene().objects())
            if (o->GetComponent<DataController>() && !o->destroyed()) ++n;
        return n;
    }
};

TEST_F(ProgressRecord, OneHolderFromTheFirstSceneOnSurvivesEveryLoad) {
    // Both scenes add a holder of their own, so each later load brings a rival that must give way
    // to the first.
    for (const char* name : {"TestMenu", "TestBattle"}) {
        Scene::Register(name, [name](Scene& s) {
            DataController::AddToScene(s);
            s.CreateObject(std::string(name) + " content");
        });
    }
    engine().LoadSceneNow("TestMenu");
    DataController* first = DataController::instance.get();
    ASSERT_NE(first, nullptr);
    // A marker value: the same pointer alone would not reveal a record that had been reset.
    first->coins = 77;

    // The repeated TestMenu covers reloading the scene that is already open.
    for (const char* next : {"TestBattle", "TestMenu", "TestMenu"}) {
        SCOPED_TRACE(next);
        scene().LoadScene(next);
        Frames(2);
        EXPECT_EQ(DataController::instance.get(), first);
        EXPECT_EQ(HolderCount(), 1);  // the scene's own holder removed its object
        EXPECT_EQ(DataController::instance->coins, 77);
        EXPECT_NE(scene().Find(std::string(next) + " content"), nullptr);
    }
}

TEST_F(ProgressRecord, SnapshotSharesNothingWithTheLiveRecord) {
    DataController& dc = Controller();
    dc.coins = 5;
    dc.gunPlus[2][3] = true;
    dc.waveBest[7] = 12;
    dc.date = DateTime::Local(pinnedNow);
    // Copies just the GameData part of the controller; the changes below touch a plain number, a
    // nested array, a flat array and the date.
    const GameData snap(dc);
    dc.coins = 6;
    dc.gunPlus[2][3] = false;
    dc.waveBest[7] = 13;
    dc.date = DateTime::Local(pinnedNow + 1);
    EXPECT_EQ(snap.coins, 5);
    EXPECT_TRUE(snap.gunPlus[2][3]);
    EXPECT_EQ(snap.waveBest[7], 12);
    EXPECT_EQ(snap.date, DateTime::Local(pinnedNow));
}

TEST_F(ProgressRecord, NewDayResetsContinuesAfterAWholeDayOnly) {
    DataController& dc = Controller();
    dc.LoadData();
    dc.date = DateTime::Local(pinnedNow);
    dc.restartTimes = 3;
    dc.giftTimes = 2;

    // One hour short of a day: nothing may be reset or saved. At exactly 24 hours the reset is
    // due.
    LocalClock::SetOverride(pinnedNow + 23 * kHour);
    EXPECT_FALSE(dc.CheckNewDay());
    EXPECT_EQ(dc.restartTimes, 3);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    LocalClock::SetOverride(pinnedNow + 24 * kHour);
    EXPECT_TRUE(dc.CheckNewDay());
    EXPECT_EQ(dc.restartTimes, 0);
    EXPECT_EQ(dc.giftTimes, 2);
    EXPECT_EQ(dc.date, DateTime::Local(pinnedNow + 24 * kHour));
    // Saved at once.
    dc.restartTimes = 4;
    // The 4 exists only in memory, so reading back 0 proves that CheckNewDay wrote the file.
    dc.LoadData();
    EXPECT_EQ(dc.restartTimes, 0);
}

TEST_F(ProgressRecord, SetGunPlusEquipsAndRemovesWithoutSaving) {
    DataController& dc = Controller();
    dc.SetGunPlus(4, 6, true);
    EXPECT_TRUE(dc.gunPlus[4][6]);
    dc.SetGunPlus(4, 6, false);
    EXPECT_FALSE(dc.gunPlus[4][6]);
    const GameData before = dc;
    // Each pair is one step outside the valid ranges, 0 to 9 for weapons and 0 to 7 for mounts;
    // comparing the whole record would expose a stray write to another field.
    for (auto [number, part] : {std::pair{-1, 0}, {10, 0}, {0, -1}, {0, 8}})
        dc.SetGunPlus(number, part, true);  // no such weapon or mount: refused
    EXPECT_EQ(static_cast<const GameData&>(dc), before);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace grim
