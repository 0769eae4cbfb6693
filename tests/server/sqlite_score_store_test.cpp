// What only the SQLite store does: its file, its schema's version, its failures.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "sqlite_score_store.hpp"
#include "store_factories.hpp"

namespace grim::lb::test {
namespace {

// Runs one statement on the file directly, as another program would, and returns the first
// column of its first row.
std::string Direct(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(s, 0);
            if (text) out = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

class SqliteScoreStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<TestDatabase> db_ = NewSqliteDatabase();
    std::string path_ = db_->Address().substr(7);  // after "sqlite:"
};

TEST_F(SqliteScoreStoreTest, ANewFileGetsTheCurrentSchemaInWriteAheadMode) {
    SqliteScoreStore store(path_);
    ASSERT_TRUE(store.Migrate());
    EXPECT_EQ(Direct(path_, "SELECT version FROM schema_version"), std::to_string(SqliteScoreStore::kSchemaVersion));
    EXPECT_EQ(Direct(path_, "SELECT count(*) FROM schema_version"), "1");
    EXPECT_EQ(Direct(path_, "PRAGMA journal_mode"), "wal");
    ASSERT_TRUE(store.Migrate()) << "a second start finds nothing to do";
    EXPECT_EQ(Direct(path_, "SELECT count(*) FROM schema_version"), "1");
}

TEST_F(SqliteScoreStoreTest, AFileFromANewerServerIsLeftAlone) {
    {
        SqliteScoreStore store(path_);
        ASSERT_TRUE(store.Migrate());
        ASSERT_TRUE(store.AddPlayer("d", "Ann"));
    }
    Direct(path_, "UPDATE schema_version SET version = 99");
    SqliteScoreStore store(path_);
    EXPECT_FALSE(store.Migrate());
    EXPECT_EQ(Direct(path_, "SELECT version FROM schema_version"), "99");
    EXPECT_EQ(Direct(path_, "SELECT name FROM players"), "Ann");
}

TEST_F(SqliteScoreStoreTest, AnUnreachableFileFailsEveryCallWithoutCrashing) {
    SqliteScoreStore store(path_ + ".missing/folder/scores.sqlite");
    EXPECT_FALSE(store.Migrate());
    EXPECT_FALSE(store.AddPlayer("d", "Ann").has_value());
    EXPECT_FALSE(store.FindPlayer("d").has_value()) << "a failure, not \"nobody\"";
    EXPECT_FALSE(store.Submit(1, 3, 5, 0).has_value());
    EXPECT_FALSE(store.Top(3, Period::AllTime, 0, 10).has_value());
    EXPECT_FALSE(store.Around(1, 3, Period::AllTime, 0, 5).has_value());
    EXPECT_FALSE(store.Mine(1, Period::AllTime, 0).has_value());
}

TEST_F(SqliteScoreStoreTest, AFailedSubmissionLeavesNothingHalfDone) {
    SqliteScoreStore store(path_);
    ASSERT_TRUE(store.Migrate());
    // No player 42: the score rows would point at nobody, so the transaction is undone.
    EXPECT_FALSE(store.Submit(42, 3, 5, 20808).has_value());
    EXPECT_EQ(Direct(path_, "SELECT count(*) FROM scores"), "0");
    EXPECT_EQ(Direct(path_, "SELECT count(*) FROM totals"), "0");
}

}  // namespace
}  // namespace grim::lb::test
