#include "store_factories.hpp"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "server/postgres_test_database.hpp"
#include "store_factory.hpp"

namespace grim::lb::test {
namespace {

// A SQLite file in a folder of its own (the file brings its -wal and -shm companions).
class SqliteTestDatabase : public TestDatabase {
public:
    SqliteTestDatabase() {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("grim_lb_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~SqliteTestDatabase() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string Address() const override { return "sqlite:" + (folder_ / "scores.sqlite").string(); }

private:
    std::filesystem::path folder_;
};

// A database of its own in the PostgreSQL cluster ctest starts for this suite, reached by the
// URL the server's --store takes.
class PostgresDatabase : public TestDatabase {
public:
    std::string Address() const override { return db_.url(); }

private:
    grim::test::PostgresTestDatabase db_;
};

// Null without the cluster (the binary run by hand): those cases then skip.
std::unique_ptr<TestDatabase> NewPostgresDatabase() {
    if (!grim::test::PostgresTestDatabase::Available()) return nullptr;
    return std::make_unique<PostgresDatabase>();
}

}  // namespace

std::unique_ptr<ScoreStore> TestDatabase::Open() const { return StoreFactory::Open(Address()).store; }

std::unique_ptr<TestDatabase> NewSqliteDatabase() { return std::make_unique<SqliteTestDatabase>(); }

std::vector<TestStoreKind> TestStoreKinds() {
    return {
        {"Sqlite", NewSqliteDatabase},
        {"Postgres", NewPostgresDatabase},
    };
}

}  // namespace grim::lb::test
