// The bot's own data folder: made afresh under the temporary folder, private, removed at the
// end; when none can be made the data folder stays the player's and the caller is told.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "autoplay/autoplay_battle.hpp"
#include "platform/system/system.hpp"
#include "support/headless.hpp"

namespace grim::test {
namespace {

namespace fs = std::filesystem;

// TMPDIR pointed elsewhere for one test.
class TempDirVariable {
public:
    explicit TempDirVariable(const fs::path& dir) {
        if (const char* was = std::getenv("TMPDIR")) before_ = was;
        ::setenv("TMPDIR", dir.c_str(), 1);
    }
    ~TempDirVariable() {
        if (before_)
            ::setenv("TMPDIR", before_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> before_;
};

class BotFolder : public Headless {};

TEST_F(BotFolder, IsAFreshPrivateFolderOfItsOwnRemovedAtTheEnd) {
    TempDir base;
    TempDirVariable tmp(base.path());
    fs::path first, second;
    {
        AutoplayFolder a;
        AutoplayFolder b;
        ASSERT_TRUE(a.error().empty()) << a.error();
        ASSERT_TRUE(b.error().empty()) << b.error();
        first = a.path();
        second = b.path();
        EXPECT_NE(first, second);
        EXPECT_EQ(first.parent_path(), base.path());
        EXPECT_EQ(DataFolder::Path(), second);
        struct stat st {};
        ASSERT_EQ(::stat(first.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_TRUE(fs::is_empty(first));
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
}

TEST_F(BotFolder, WithoutATemporaryFolderTheDataFolderIsLeftAlone) {
    const fs::path before = DataFolder::Path();
    TempDirVariable tmp(dataDir() / "no such folder");
    AutoplayFolder folder;
    EXPECT_NE(folder.error().find("no folder for the bot's record"), std::string::npos)
        << folder.error();
    EXPECT_TRUE(folder.path().empty());
    EXPECT_EQ(DataFolder::Path(), before);
}

}  // namespace
}  // namespace grim::test
