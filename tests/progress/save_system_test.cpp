#include "progress/save_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>

#include "grim/settings.hpp"
#include "progress/save_codec.hpp"
#include "progress_fixture.hpp"
#include "save_variants.hpp"

namespace grim {
namespace {

namespace fs = std::filesystem;
using test::ProgressTest;

class SaveFile : public ProgressTest {};

TEST_F(SaveFile, FirstStartWithoutFileGivesTheFirstStartRecordAndTheFirstSaveCreatesTheFile) {
    DataController& dc = Controller();
    dc.LoadData();
    EXPECT_TRUE(Log::Contains("Data dont found"));
    EXPECT_EQ(static_cast<const GameData&>(dc), test::FirstStartRecord(pinnedNow));
    EXPECT_EQ(dc.coins, 0);
    EXPECT_EQ(dc.gems, 1);
    EXPECT_EQ(dc.level, 0);
    EXPECT_TRUE(dc.sound);
    EXPECT_EQ(dc.cAbility, 10);
    EXPECT_FALSE(fs::exists(SavePath()));

    dc.SaveData();
    ASSERT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(fs::file_size(SavePath()), SaveCodec::EncodedSize(settings::kSaveLibraryName));
    Log::Clear();
    dc.LoadData();
    EXPECT_FALSE(Log::Contains("Data dont found"));
    EXPECT_EQ(static_cast<const GameData&>(dc), test::FirstStartRecord(pinnedNow));
}

TEST_F(SaveFile, FirstStartValuesChangeNothingElse) {
    DataController& dc = Controller();
    dc.coins = 50;
    dc.gunLevel[3] = 4;
    dc.LoadData();
    EXPECT_EQ(dc.coins, 50);
    EXPECT_EQ(dc.gunLevel[3], 0);  // every weapon and defence level is part of the first start
}

TEST_F(SaveFile, SavedRecordComesBackInEveryMember) {
    DataController& dc = Controller();
    const GameData saved = test::RandomRecord(42);
    static_cast<GameData&>(dc) = saved;
    dc.SaveData();
    static_cast<GameData&>(dc) = test::RandomRecord(43);
    dc.LoadData();
    EXPECT_EQ(static_cast<const GameData&>(dc), saved);
    EXPECT_EQ(dc.date, saved.date);
    EXPECT_EQ(dc.shareDate, saved.shareDate);
}

TEST_F(SaveFile, TwoSavesWithoutAChangeGiveIdenticalFilesOfOneSize) {
    DataController& dc = Controller();
    dc.LoadData();
    dc.SaveData();
    const auto first = FileBytes(SavePath());
    dc.SaveData();
    EXPECT_EQ(FileBytes(SavePath()), first);
    static_cast<GameData&>(dc) = test::RandomRecord(5);
    dc.SaveData();
    EXPECT_EQ(FileBytes(SavePath()).size(), first.size());
    EXPECT_TRUE(FilesStartingWith("data.dat.tmp").empty());
}

TEST_F(SaveFile, RealSerialiserFileLoadsIntoTheLiveRecord) {
    const auto fixture = FileBytes(std::string(GRIM_FIXTURE_DIR) + "/save-real-serialiser.dat");
    ASSERT_FALSE(fixture.empty());
    WriteFile(SavePath(), fixture);
    DataController& dc = Controller();
    dc.LoadData();
    EXPECT_EQ(dc.coins, -1673095337);
    EXPECT_EQ(dc.date.kind, 1);
    const GameData loaded = dc;
    dc.SaveData();
    dc.LoadData();
    EXPECT_EQ(static_cast<const GameData&>(dc), loaded);
}

TEST_F(SaveFile, DamagedFileIsMovedAsideAndTheGameStartsFresh) {
    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    WriteFile(SavePath(), junk);
    DataController& dc = Controller();
    dc.LoadData();
    EXPECT_EQ(static_cast<const GameData&>(dc), test::FirstStartRecord(pinnedNow));
    EXPECT_EQ(LogLinesContaining("moved to"), 1);
    EXPECT_FALSE(Log::Contains("Data dont found"));

    const auto moved = FilesStartingWith("data.dat.damaged-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].filename().string(), "data.dat.damaged-" + std::to_string(pinnedNow));
    EXPECT_EQ(FileBytes(moved[0]), junk);
    EXPECT_FALSE(fs::exists(SavePath()));

    dc.coins = 9;
    dc.SaveData();
    EXPECT_EQ(FileBytes(moved[0]), junk);  // the next save leaves the damaged copy alone
    dc.LoadData();
    EXPECT_EQ(dc.coins, 9);

    // A second damaged file at the same clock reading does not replace the first copy.
    WriteFile(SavePath(), {1, 2, 3});
    dc.LoadData();
    EXPECT_EQ(FilesStartingWith("data.dat.damaged-").size(), 2u);
    EXPECT_EQ(FileBytes(moved[0]), junk);
}

TEST_F(SaveFile, FileOfAnotherClassIsTreatedAsNoFile) {
    test::SaveVariant v;
    v.className = "OptionsData";
    WriteFile(SavePath(), test::BuildSave(test::RandomRecord(1), v));
    DataController& dc = Controller();
    dc.LoadData();
    EXPECT_EQ(static_cast<const GameData&>(dc), test::FirstStartRecord(pinnedNow));
    EXPECT_EQ(LogLinesContaining("it holds a OptionsData, not a GameData"), 1);
    EXPECT_EQ(FilesStartingWith("data.dat.damaged-").size(), 1u);
}

TEST_F(SaveFile, ANameFromTheFileReachesTheLogEscapedAndWhole) {
    test::SaveVariant v;
    v.className = std::string("Opt\x1b]0;owned\x07ions") + '\0' + "Data\n";
    WriteFile(SavePath(), test::BuildSave(test::RandomRecord(1), v));
    Controller().LoadData();
    ASSERT_EQ(Log::Lines().size(), 1u);
    const std::string& line = Log::Lines()[0];
    EXPECT_NE(line.find("it holds a Opt\\x1b]0;owned\\x07ions\\x00Data\\x0a, not a GameData"),
              std::string::npos)
        << line;
    EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char c) { return c >= 0 && c < 0x20; }), 0);
}

TEST_F(SaveFile, EveryTruncationLoadsOrFallsBackWithoutACrash) {
    DataController& dc = Controller();
    const GameData saved = test::RandomRecord(77);
    const std::vector<uint8_t> full = SaveCodec::Encode(saved);
    for (size_t n = 0; n <= full.size(); ++n) {
        SCOPED_TRACE("length " + std::to_string(n));
        const std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<long>(n));
        WriteFile(SavePath(), part);
        static_cast<GameData&>(dc) = GameData{};
        Log::Clear();
        dc.LoadData();
        if (n == full.size()) {
            ASSERT_EQ(static_cast<const GameData&>(dc), saved);
            ASSERT_TRUE(Log::Lines().empty());
        } else {
            ASSERT_EQ(static_cast<const GameData&>(dc), test::FirstStartRecord(pinnedNow));
            ASSERT_EQ(Log::Lines().size(), 1u);
            const auto moved = FilesStartingWith("data.dat.damaged-");
            ASSERT_EQ(moved.size(), 1u);
            ASSERT_EQ(FileBytes(moved[0]), part);
            fs::remove(moved[0]);
        }
    }
}

TEST_F(SaveFile, ASaveThatCannotCompleteLeavesThePreviousRecord) {
    DataController& dc = Controller();
    dc.LoadData();
    dc.coins = 100;
    dc.SaveData();
    const auto before = FileBytes(SavePath());

    // No temporary file can be created (every name it could take is taken): the save fails,
    // says so, and data.dat stays.
    for (int n = 0; n < SaveSystem::kTemporaryNames; ++n)
        fs::create_directory(SaveSystem::TemporaryName(SavePath(), n));
    dc.coins = 200;
    dc.SaveData();
    EXPECT_EQ(LogLinesContaining("Save failed"), 1);
    EXPECT_EQ(FileBytes(SavePath()), before);
    EXPECT_EQ(SaveSystem::LoadData()->coins, 100);
    // Reading the file again would take the player's coins back: the live record stays.
    EXPECT_TRUE(dc.unsaved());
    dc.LoadData();
    EXPECT_EQ(dc.coins, 200);
    for (int n = 0; n < SaveSystem::kTemporaryNames; ++n)
        fs::remove(SaveSystem::TemporaryName(SavePath(), n));

    // A temporary file left by a crash before the rename changes nothing and is passed over.
    const std::string leftover = SaveSystem::TemporaryName(SavePath(), 0);
    WriteFile(leftover, {0xde, 0xad});
    EXPECT_EQ(SaveSystem::LoadData()->coins, 100);
    dc.coins = 300;
    dc.SaveData();
    EXPECT_EQ(FileBytes(leftover), (std::vector<uint8_t>{0xde, 0xad}));
    EXPECT_FALSE(dc.unsaved());
    dc.coins = 0;
    dc.LoadData();  // the file is current again, and read
    EXPECT_EQ(dc.coins, 300);
}

TEST_F(SaveFile, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
    DataController& dc = Controller();
    dc.LoadData();
    Log::Clear();
    const fs::path victim = dataDir() / "victim";
    WriteFile(victim, {'k', 'e', 'e', 'p'});
    const std::string first = SaveSystem::TemporaryName(SavePath(), 0);
    fs::create_symlink(victim, first);
    fs::create_symlink(dataDir() / "nowhere", SaveSystem::TemporaryName(SavePath(), 1));
    dc.coins = 77;
    dc.SaveData();
    EXPECT_EQ(FileBytes(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
    EXPECT_FALSE(fs::exists(dataDir() / "nowhere"));
    EXPECT_TRUE(fs::is_symlink(first));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SavePath())));
    dc.coins = 0;
    dc.LoadData();
    EXPECT_EQ(dc.coins, 77);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SaveFile, TwoRunningGamesSavingIntoOneFolderNeverMixTheirRecords) {
    const GameData mine = test::RandomRecord(11), theirs = test::RandomRecord(12);
    const auto mineBytes = SaveCodec::Encode(mine), theirBytes = SaveCodec::Encode(theirs);
    SaveSystem::SetFlushToDisk(false);  // the race is in the names, not on the disk
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        for (int i = 0; i < 300; ++i) SaveSystem::SaveData(theirs);
        ::_exit(0);
    }
    int torn = 0;
    for (int i = 0; i < 300; ++i) {
        SaveSystem::SaveData(mine);
        const auto now = FileBytes(SavePath());
        torn += now != mineBytes && now != theirBytes;
    }
    int status = 0;
    ::waitpid(other, &status, 0);
    SaveSystem::SetFlushToDisk(true);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(FilesStartingWith("data.dat.tmp").empty());
}

TEST_F(SaveFile, UnreadableSaveIsMovedAsideNotOverwritten) {
    fs::create_directory(SavePath());  // data.dat is a folder: it exists but is no file
    DataController& dc = Controller();
    dc.LoadData();
    EXPECT_EQ(LogLinesContaining("not a regular file"), 1);
    EXPECT_EQ(FilesStartingWith("data.dat.damaged-").size(), 1u);
    dc.SaveData();
    EXPECT_TRUE(fs::is_regular_file(SavePath()));
}

// A message of empty strings in one object array, `bytes` long: six bytes an element, the
// most objects that many bytes can hold.
std::vector<uint8_t> ManySmallElements(size_t bytes) {
    std::vector<uint8_t> b = {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    const uint32_t count = static_cast<uint32_t>((bytes - b.size() - 10) / 6);
    auto i32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    b.push_back(0x10);  // ArraySingleObject, id 1
    i32(1);
    i32(count);
    for (uint32_t i = 0; i < count; ++i) {
        b.push_back(0x06);  // BinaryObjectString, an empty one
        i32(i + 2);
        b.push_back(0);
    }
    b.push_back(0x0b);
    return b;
}

TEST_F(SaveFile, OnlyARegularFileOfASavesSizeIsRead) {
    const fs::path path = SavePath();
    std::vector<uint8_t> padded = SaveCodec::Encode(test::RandomRecord(3));
    padded.resize(SaveSystem::kMaxFileBytes);  // bytes after the message are never looked at
    std::vector<uint8_t> over = padded;
    over.push_back(0);
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO, which would block the open", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", path); },
         "not a regular file"},
        {"16 MiB of small array elements",
         [&] { WriteFile(path, ManySmallElements(size_t{16} << 20)); },
         "bytes, more than a save file can hold (16384)"},
        {"one byte past the limit", [&] { WriteFile(path, over); },
         "16385 bytes, more than a save file can hold"},
    };
    DataController& dc = Controller();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        Log::Clear();
        auto load = std::async(std::launch::async, [&] { dc.LoadData(); });
        if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let the blocked open through, so the test fails instead of hanging.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            load.wait();
            if (fd >= 0) ::close(fd);
            FAIL() << "reading the save file blocked";
        }
        EXPECT_EQ(static_cast<const GameData&>(dc), test::FirstStartRecord(pinnedNow));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].find(c.reason), std::string::npos) << Log::Lines()[0];
        const auto moved = FilesStartingWith("data.dat.damaged-");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        fs::remove(moved[0]);
    }
    // A save padded up to the limit is still a save.
    WriteFile(path, padded);
    dc.LoadData();
    EXPECT_EQ(static_cast<const GameData&>(dc), test::RandomRecord(3));
}

TEST_F(SaveFile, PathFollowsTheDataFolder) {
    EXPECT_EQ(SaveSystem::DATA_PATH(), dataDir() / "data.dat");
    test::TempDir other;
    DataFolder::SetOverride(other.path());
    EXPECT_EQ(SaveSystem::DATA_PATH(), other.path() / "data.dat");
}

}  // namespace
}  // namespace grim
