#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "score_store.hpp"

namespace grim::lb::test {

// A database made for one test: empty when made, gone when dropped.
class TestDatabase {
public:
    virtual ~TestDatabase() = default;
    // The address the server's --store takes for this database.
    virtual std::string Address() const = 0;
    // A new store on this database, made by the server's own factory. Several may be open at
    // once (a server restarted on the same data, two server processes sharing it).
    std::unique_ptr<ScoreStore> Open() const;
};

// One kind of store the server suites run against.
struct TestStoreKind {
    std::string name;  // shown in the test names: "Sqlite"
    // A fresh database; null when this kind cannot run here (its tests are then skipped).
    std::function<std::unique_ptr<TestDatabase>()> make;
};

// A fresh SQLite database ("sqlite:" and the file's path), for the SQLite store's own tests.
std::unique_ptr<TestDatabase> NewSqliteDatabase();

// How gtest shows a kind in a failure: by its name.
inline void PrintTo(const TestStoreKind& kind, std::ostream* out) { *out << kind.name; }

// Every kind of store: the store suites and the HTTP suites run once per entry.
std::vector<TestStoreKind> TestStoreKinds();

// A suite run once per kind of store: each test gets a fresh, migrated database.
class StoreKindTest : public ::testing::TestWithParam<TestStoreKind> {
protected:
    void SetUp() override {
        db_ = GetParam().make();
        if (!db_) GTEST_SKIP() << GetParam().name << " is not available here";
        store_ = db_->Open();
        ASSERT_NE(store_, nullptr);
        ASSERT_TRUE(store_->Migrate());
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ScoreStore> store_;
};

// For INSTANTIATE_TEST_SUITE_P's test names.
struct TestStoreKindName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

}  // namespace grim::lb::test
