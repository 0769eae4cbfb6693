#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/frame_pacer.hpp"
#include "platform/core/random.hpp"
#include "platform/system/asset_folders.hpp"
#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"
#include "platform/system/system.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

TEST(LocalClockTest, TicksAndWholeDays) {
    EXPECT_EQ(LocalClock::FromCivil(2000, 1, 1), 630822816000000000);
    EXPECT_EQ(LocalClock::FromCivil(1, 1, 1), 0);
    EXPECT_EQ(LocalClock::FromCivil(1970, 1, 1), LocalClock::kUnixEpochTicks);
    EXPECT_EQ(LocalClock::FromCivil(2024, 3, 1) - LocalClock::FromCivil(2024, 2, 28),
              2 * LocalClock::kTicksPerDay);  // a leap year
    const int64_t start = LocalClock::FromCivil(2026, 5, 1, 10);
    EXPECT_EQ(LocalClock::WholeDaysBetween(start, start + 23 * 3600 * LocalClock::kTicksPerSecond), 0);
    EXPECT_EQ(LocalClock::WholeDaysBetween(start, start + 24 * 3600 * LocalClock::kTicksPerSecond), 1);
    EXPECT_EQ(LocalClock::WholeDaysBetween(start, LocalClock::FromCivil(2026, 5, 8, 9)), 6);
    // The real clock is somewhere after 2020.
    EXPECT_GT(LocalClock::NowTicks(), LocalClock::FromCivil(2020, 1, 1));
}

TEST(DataFolderTest, OverridesInOrderAndCreation) {
    test::TempDir tmp;
    const auto env = tmp.path() / "from-env";
    setenv("GRIMSTAKE_DATA_DIR", env.c_str(), 1);
    DataFolder::Reset();
    EXPECT_EQ(DataFolder::Path(), env);
    EXPECT_TRUE(std::filesystem::is_directory(env));
    const auto flag = tmp.path() / "from-flag";
    DataFolder::SetOverride(flag);
    EXPECT_EQ(DataFolder::Path(), flag);
    EXPECT_TRUE(DataFolder::Writable());
    unsetenv("GRIMSTAKE_DATA_DIR");
    setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
    DataFolder::Reset();
    EXPECT_EQ(DataFolder::Path(), tmp.path() / "grimstake");
    DataFolder::Reset();
}

TEST(DataFolderTest, UnwritableFolderIsReportedWithOneLine) {
    test::TempDir tmp;
    // A folder below a plain file cannot be made, not even by root.
    const auto blocker = tmp.path() / "file";
    std::ofstream(blocker) << "x";
    DataFolder::SetOverride(blocker / "data");
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(DataFolder::Path(), blocker / "data");
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_FALSE(DataFolder::Writable());
    EXPECT_EQ(Log::Lines().size(), 2u);
    DataFolder::Reset();
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogTest, LogFileTakesEveryLineAndAnUnwritableOneIsRefused) {
    test::TempDir tmp;
    const auto file = tmp.path() / "game.log";
    std::ofstream(file) << "an older run\n";
    std::string error;
    ASSERT_TRUE(Log::ToFile(file.string(), error)) << error;
    Log::SetEcho(false);  // silences stderr only: the file was asked for
    Log::Write("first line");
    Log::Write("second line");
    // Flushed line by line, so the file reads complete while the game still runs.
    EXPECT_EQ(ReadAll(file), "first line\nsecond line\n");
    EXPECT_TRUE(Log::Contains("second line"));

    EXPECT_FALSE(Log::ToFile((tmp.path() / "missing" / "game.log").string(), error));
    EXPECT_FALSE(error.empty());
    Log::Write("third line");  // a refused file leaves the open one in place
    Log::CloseFile();
    Log::Write("after closing");
    EXPECT_EQ(ReadAll(file), "first line\nsecond line\nthird line\n");
}

TEST(AssetFoldersTest, InstalledFolderBesideTheExecutableWinsWhenItHoldsTheIndex) {
    test::TempDir tmp;
    const auto exe = tmp.path() / "prefix" / "bin" / "grimstake";
    const auto installed = AssetFolders::InstalledFor(exe);
    EXPECT_TRUE(installed.string().rfind((tmp.path() / "prefix").string(), 0) == 0) << installed;
    std::filesystem::create_directories(installed / "maps");
    std::ofstream(installed / "maps" / "map1.json") << "{}";
    const std::vector<std::filesystem::path> build = AssetFolders::Roots();

    // No index yet: a half-installed folder is not taken; the build's folders stay.
    EXPECT_TRUE(AssetFolders::LocateFrom(exe));
    EXPECT_EQ(AssetFolders::Roots(), build);

    std::ofstream(installed / "catalogue.json") << "{}";
    EXPECT_TRUE(AssetFolders::LocateFrom(exe));
    EXPECT_EQ(AssetFolders::Report(), "Game files from " + installed.string());
    EXPECT_EQ(AssetFolders::HandWritten(), installed);
    EXPECT_EQ(AssetFolders::Generated(), installed);
    EXPECT_EQ(AssetFolders::Roots(), std::vector<std::filesystem::path>{installed});
    Resources::ResetRoots();
    EXPECT_EQ(Resources::Resolve("maps/map1", {".json"}), installed / "maps" / "map1.json");

    AssetFolders::Reset();
    Resources::ResetRoots();
    EXPECT_EQ(Resources::Roots(), build);
}

TEST(AssetFoldersTest, FromTheBuildTreeTheBuildsFoldersHold) {
    const auto self = AssetFolders::RunningExecutable("test_platform");
    EXPECT_EQ(self.filename(), "test_platform");
    EXPECT_TRUE(AssetFolders::LocateFrom(self));
    EXPECT_EQ(AssetFolders::Report().rfind("Game files from ", 0), 0u) << AssetFolders::Report();
    EXPECT_TRUE(std::filesystem::is_regular_file(AssetFolders::Generated() / "catalogue.json"));
    EXPECT_TRUE(std::filesystem::is_directory(AssetFolders::HandWritten() / "maps"));
    AssetFolders::Reset();
}

TEST(AssetFoldersTest, ProgramNameWithoutFolderIsLookedUpInPath) {
    test::TempDir tmp;
    const auto plain = tmp.path() / "plain", bin = tmp.path() / "bin";
    std::filesystem::create_directories(plain);
    std::filesystem::create_directories(bin);
    std::ofstream(plain / "grimstake") << "not a program";  // not executable: skipped
    std::ofstream(bin / "grimstake") << "#!/bin/sh\n";
    std::filesystem::permissions(bin / "grimstake", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const std::string path = ":" + plain.string() + ":" + (tmp.path() / "missing").string() + ":" +
                             bin.string();
    EXPECT_EQ(AssetFolders::FromArgument("grimstake", path), bin / "grimstake");
    EXPECT_EQ(AssetFolders::FromArgument("grimstake", plain.string()), std::filesystem::path());
    EXPECT_EQ(AssetFolders::FromArgument("", path), std::filesystem::path());
    // A name with a folder stands as it is, made absolute.
    EXPECT_EQ(AssetFolders::FromArgument(bin / "grimstake", ""), bin / "grimstake");
    EXPECT_TRUE(AssetFolders::FromArgument("./grimstake", "").is_absolute());
}

TEST(RandomTest, RangesIncludeBothEndsAndSeedsRepeat) {
    Random::Seed(7);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) seen[Random::Range(3, 6)]++;
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.begin()->first, 3);
    EXPECT_EQ(seen.rbegin()->first, 6);
    for (const auto& [v, n] : seen) EXPECT_GT(n, 800) << v;
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-2147483647 - 1, 2147483647) <= 2147483647, true);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    Random::Seed(99);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Value();
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    Browser::SetRecording(true);
    Log::SetEcho(false);
    EXPECT_TRUE(Browser::OpenUrl("https://example.org/page?a=1&b=$(rm -rf ~)"));
    EXPECT_EQ(Browser::LastOpened(), "https://example.org/page?a=1&b=$(rm -rf ~)");
    EXPECT_FALSE(Browser::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(Browser::OpenUrl("--help"));
    EXPECT_FALSE(Browser::OpenUrl("https://example.org/\nsecond"));
    Browser::SetRecording(false);
}

}  // namespace
}  // namespace grim

namespace grim {
namespace {

// Frames of a loop paced by `pacer` over `seconds` of a simulated clock, each taking `work`
// microseconds of drawing; returns how many there were.
int PacedFrames(FramePacer& pacer, double seconds, int64_t work) {
    int64_t now = 0;
    int frames = 0;
    while (now < static_cast<int64_t>(seconds * 1e6)) {
        now += work;
        now += pacer.WaitUs(now);
        ++frames;
    }
    return frames;
}

TEST(FramePacerTest, AWindowedLoopWithoutVsyncKeepsTheDisplayRate) {
    struct Case {
        const char* what;
        double hz;
        int64_t work;
        int frames;  // in two seconds
    };
    const Case cases[] = {
        {"a quick frame at 60 Hz", 60, 2'000, 120},
        {"no frame time at all", 60, 0, 120},
        {"a display that gives no rate", 0, 2'000, 120},
        {"a 144 Hz display", 144, 2'000, 288},
        {"frames slower than the rate wait for nothing", 60, 40'000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer(c.hz);
        const int n = PacedFrames(pacer, 2, c.work);
        EXPECT_NEAR(n, c.frames, 1);
    }
    EXPECT_EQ(FramePacer(0).periodUs(), 16'667);
}

TEST(FramePacerTest, AStallIsNotCaughtUpWithABurstOfFrames) {
    FramePacer pacer(60);
    int64_t now = 0;
    for (int i = 0; i < 10; ++i) now += 1'000 + pacer.WaitUs(now + 1'000);
    now += 500'000;
    EXPECT_EQ(pacer.WaitUs(now), 0);
    // From there on the beat is the usual one.
    EXPECT_EQ(pacer.WaitUs(now + 1'000), pacer.periodUs() - 1'000);
}

}  // namespace
}  // namespace grim

namespace grim {
namespace {

TEST(LogTest, LinesCarryNoRawControlBytesAndSurviveNul) {
    struct Case {
        const char* what;
        std::string in;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text", "Save failed: no space", "Save failed: no space"},
        {"UTF-8 stays", "Nivel m\xc3\xa1s \xe2\x82\xac \xf0\x9f\x98\x80", "Nivel m\xc3\xa1s \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"a terminal escape", "a \x1b[31mGameData", "a \\x1b[31mGameData"},
        {"a NUL in the middle", std::string("Game\0Data", 9), "Game\\x00Data"},
        {"new lines and tabs", "one\ntwo\r\tthree", "one\\x0atwo\\x0d\\x09three"},
        {"DEL and a C1 control", "x\x7fy\xc2\x9bz", "x\\x7fy\\xc2\\x9bz"},
        {"bytes that are no UTF-8", "\xff\xc0\xaf\xed\xa0\x80\xe2\x82", "\\xff\\xc0\\xaf\\xed\\xa0\\x80\\xe2\\x82"},
    };
    Log::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Log::Printable(c.in), c.shown);
        Log::Clear();
        Log::Write(c.in);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines()[0], c.shown);
    }
    Log::Clear();
}

}  // namespace
}  // namespace grim
