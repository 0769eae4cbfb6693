#include "progress/save_dump.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "progress/save_codec.hpp"
#include "progress_fixture.hpp"
#include "save_variants.hpp"

namespace grim {
namespace {

using test::ProgressTest;

class DumpSave : public ProgressTest {
protected:
    int Run(const std::filesystem::path& file) {
        out.str("");
        err.str("");
        return SaveDump::Run(file.string(), out, err);
    }
    int ErrLines() const {
        const std::string e = err.str();
        return static_cast<int>(std::count(e.begin(), e.end(), '\n'));
    }
    std::ostringstream out, err;
};

TEST_F(DumpSave, PrintsEveryMemberAsJson) {
    const std::string fixture = std::string(GRIM_FIXTURE_DIR) + "/save-real-serialiser";
    ASSERT_EQ(Run(fixture + ".dat"), 0);
    EXPECT_TRUE(err.str().empty());
    std::ifstream expected(fixture + ".json");
    ASSERT_TRUE(expected);
    const auto printed = nlohmann::ordered_json::parse(out.str());
    EXPECT_EQ(nlohmann::json::parse(out.str()), nlohmann::json::parse(expected));
    // In the file's member order, 2-D arrays as rows, date-times as ticks and kind.
    EXPECT_EQ(printed.begin().key(), "coins");
    EXPECT_EQ((--printed.end()).key(), "towerAlert");
    EXPECT_EQ(printed["cammosB"].size(), 10u);
    EXPECT_EQ(printed["cammosB"][0].size(), 30u);
    EXPECT_EQ(printed["shareDate"],
              (nlohmann::ordered_json{{"ticks", 3154792060256832832}, {"kind", 0}}));
}

TEST_F(DumpSave, UnreadableFilesGiveOneLineAndExitCodeOne) {
    WriteFile(dataDir() / "junk.dat", {0, 1, 2, 3});
    test::SaveVariant other;
    other.className = "Settings";
    WriteFile(dataDir() / "other.dat", test::BuildSave(GameData{}, other));
    auto truncated = SaveCodec::Encode(GameData{});
    truncated.resize(truncated.size() / 2);
    WriteFile(dataDir() / "half.dat", truncated);
    ASSERT_EQ(::mkfifo((dataDir() / "fifo.dat").c_str(), 0600), 0);  // would block a plain open
    std::vector<uint8_t> big = SaveCodec::Encode(GameData{});
    big.resize(SaveSystem::kMaxFileBytes + 1);
    WriteFile(dataDir() / "big.dat", big);
    for (const char* name :
         {"missing.dat", "junk.dat", "other.dat", "half.dat", "fifo.dat", "big.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run(dataDir() / name), 1);
        EXPECT_TRUE(out.str().empty());
        EXPECT_EQ(ErrLines(), 1) << err.str();
        EXPECT_NE(err.str().find(name), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "junk.dat"));  // only looked at

    // What the file names reaches the terminal escaped.
    other.className = std::string("Set\x1b[2Jtings") + '\0';
    WriteFile(dataDir() / "odd.dat", test::BuildSave(GameData{}, other));
    EXPECT_EQ(Run(dataDir() / "odd.dat"), 1);
    EXPECT_NE(err.str().find("it holds a Set\\x1b[2Jtings\\x00, not a GameData\n"), std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace grim
