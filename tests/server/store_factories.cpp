#include "store_factories.hpp"

#include <unistd.h>

#include <atomic>
#include <filesystem>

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

}  // namespace

std::unique_ptr<ScoreStore> TestDatabase::Open() const { return StoreFactory::Open(Address()).store; }

std::unique_ptr<TestDatabase> NewSqliteDatabase() { return std::make_unique<SqliteTestDatabase>(); }

std::vector<TestStoreKind> TestStoreKinds() {
    return {
        {"Sqlite", NewSqliteDatabase},
    };
}

}  // namespace grim::lb::test
