// What only the PostgreSQL store does, on a database of its own in the suite's throw-away
// cluster: several stores (as several server processes would) sharing one database, migration
// racing itself, a lost connection and a database that is not there. The store contract and
// the HTTP suites run on it through the store kinds of store_factories.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <pqxx/pqxx>
#include <random>
#include <thread>
#include <vector>

#include "postgres_score_store.hpp"
#include "server/postgres_test_database.hpp"

namespace grim::lb {
namespace {

using test::PostgresTestDatabase;

constexpr int64_t kWeek = 20438;  // Monday 2025-12-15, in days since 1970-01-01

std::string Numbered(const char* prefix, int64_t n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

class PostgresStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PostgresTestDatabase::Available()) GTEST_SKIP() << "no PostgreSQL test cluster (ctest starts one)";
        db_ = std::make_unique<PostgresTestDatabase>();
        store_ = NewStore();
        ASSERT_TRUE(store_->Migrate());
    }
    std::unique_ptr<PostgresScoreStore> NewStore(int connections = 4) const {
        return std::make_unique<PostgresScoreStore>(db_->conninfo(), connections);
    }
    int64_t Add(const std::string& name, ScoreStore* store = nullptr) {
        auto p = (store ? store : store_.get())->AddPlayer("digest-" + name, name);
        EXPECT_TRUE(p.has_value());
        return p ? p->id : 0;
    }
    // "name:score@rank" for each entry, best first.
    static std::vector<std::string> Names(const BoardPage& page) {
        std::vector<std::string> out;
        for (const Entry& e : page.entries)
            out.push_back(e.player + ":" + std::to_string(e.score) + "@" + std::to_string(e.rank));
        return out;
    }

    std::unique_ptr<PostgresTestDatabase> db_;
    std::unique_ptr<PostgresScoreStore> store_;
};

// Two stores with pools of their own, as two server processes: players submit at random from
// both at once, and each keeps exactly the best it ever submitted, all time and for the week.
TEST_F(PostgresStoreTest, TwoStoresSharingTheDatabaseKeepEveryPlayersBest) {
    // The URL form of the address, and fewer connections than threads: calls wait their turn.
    auto second = std::make_unique<PostgresScoreStore>(db_->url(), 2);
    constexpr int kPlayers = 12, kThreads = 8, kEach = 150;
    const int boards[] = {4, 11};  // one counting up, one down
    std::vector<int64_t> ids;
    for (int i = 0; i < kPlayers; ++i) ids.push_back(Add(Numbered("p", i)));

    // Every thread's submissions, to work out the bests afterwards.
    std::vector<std::vector<std::tuple<int, int, int64_t>>> sent(kThreads);
    std::vector<int> failures(kThreads, 0), worse(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ScoreStore& store = t % 2 ? *second : *store_;
            std::mt19937 rng(1234 + t);
            for (int i = 0; i < kEach; ++i) {
                const int who = static_cast<int>(rng() % kPlayers);  // few players: many collide
                const int board = boards[rng() % 2];
                const int64_t score = Boards::IsRace(board) ? 40000 + rng() % 20000 : 1 + rng() % 200;
                auto r = store.Submit(ids[who], board, score, kWeek);
                if (!r) {
                    ++failures[t];
                    continue;
                }
                sent[t].emplace_back(who, board, score);
                // What comes back is never worse than what was sent.
                const bool ok = Boards::LowerIsBetter(board) ? r->best <= score && r->weekBest <= score
                                                             : r->best >= score && r->weekBest >= score;
                if (!ok) ++worse[t];
            }
        });
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(failures[t], 0);
        EXPECT_EQ(worse[t], 0);
    }

    std::map<std::pair<int, int>, int64_t> best;
    for (const auto& list : sent)
        for (const auto& [who, board, score] : list) {
            auto [it, fresh] = best.try_emplace({who, board}, score);
            if (!fresh) it->second = Boards::LowerIsBetter(board) ? std::min(it->second, score)
                                                                  : std::max(it->second, score);
        }
    // Each board counts every player once, however many of their first scores raced.
    for (int board : boards) {
        int64_t players = 0;
        for (int who = 0; who < kPlayers; ++who) players += static_cast<int64_t>(best.count({who, board}));
        for (Period period : {Period::AllTime, Period::Week}) {
            auto top = second->Top(board, period, kWeek, 100);
            ASSERT_TRUE(top);
            EXPECT_EQ(top->total, players);
            EXPECT_EQ(static_cast<int64_t>(top->entries.size()), players);
        }
    }
    for (int who = 0; who < kPlayers; ++who) {
        for (Period period : {Period::AllTime, Period::Week}) {
            auto mine = (who % 2 ? *second : *store_).Mine(ids[who], period, kWeek);
            ASSERT_TRUE(mine);
            for (const MyBoard& b : *mine) {
                SCOPED_TRACE(Numbered("player ", who) + Numbered(" board ", b.board));
                EXPECT_EQ(b.score, best.at({who, b.board}));
            }
            size_t boardsSent = 0;
            for (int board : boards) boardsSent += best.count({who, board});
            EXPECT_EQ(mine->size(), boardsSent);
        }
    }
}

TEST_F(PostgresStoreTest, MigrateRacingItselfAndAgainLeavesOneSchemaAndTheData) {
    // A second, empty database that several "processes" migrate at once.
    PostgresTestDatabase fresh;
    std::vector<std::unique_ptr<PostgresScoreStore>> stores;
    for (int i = 0; i < 6; ++i) stores.push_back(std::make_unique<PostgresScoreStore>(fresh.conninfo(), 1));
    std::vector<int> ok(stores.size(), 0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < stores.size(); ++i) threads.emplace_back([&, i] { ok[i] = stores[i]->Migrate(); });
    for (auto& th : threads) th.join();
    for (size_t i = 0; i < stores.size(); ++i) EXPECT_TRUE(ok[i]) << "store " << i;

    const int64_t ann = Add("ann", stores[0].get());
    ASSERT_TRUE(stores[1]->Submit(ann, 5, 9, kWeek));
    EXPECT_TRUE(stores[2]->Migrate());  // a later start of another process
    auto top = stores[3]->Top(5, Period::AllTime, kWeek, 10);
    ASSERT_TRUE(top);
    EXPECT_EQ(Names(*top), (std::vector<std::string>{"ann:9@1"}));

    pqxx::connection c(fresh.conninfo());
    pqxx::nontransaction tx(c);
    const pqxx::result v = tx.exec("SELECT version FROM schema_version");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0][0].as<int>(), PostgresScoreStore::kSchemaVersion);
}

TEST_F(PostgresStoreTest, ASchemaNewerThanTheServerIsLeftAlone) {
    {
        pqxx::connection c(db_->conninfo());
        pqxx::nontransaction tx(c);
        tx.exec("UPDATE schema_version SET version = 99");
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(NewStore()->Migrate());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("newer"), std::string::npos);
}

TEST_F(PostgresStoreTest, ALostConnectionIsOpenedAgain) {
    const int64_t ann = Add("ann");
    // Fill the pool with several open connections, then cut them all.
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([&] { store_->Top(1, Period::AllTime, kWeek, 10); });
    for (auto& th : threads) th.join();
    db_->CutConnections();

    testing::internal::CaptureStderr();
    auto r = store_->Submit(ann, 1, 8, kWeek);
    auto top = store_->Top(1, Period::AllTime, kWeek, 10);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->best, 8);
    ASSERT_TRUE(top);
    EXPECT_EQ(Names(*top), (std::vector<std::string>{"ann:8@1"}));
    EXPECT_EQ(log, "");
}

// A database that is not there: every call fails with one log line, which names the database
// but never its password, whichever way the address is written.
TEST_F(PostgresStoreTest, AnUnreachableDatabaseFailsWithOneLineAndNoPassword) {
    const std::string addresses[] = {
        "host=127.0.0.1 port=1 user=grim password=hunter2-secret dbname=boards connect_timeout=5",
        "postgresql://grim:hunter2-secret@127.0.0.1:1/boards?connect_timeout=5",
        "host=127.0.0.1 password=hunter2-secret dbname",  // does not parse
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        PostgresScoreStore store(address, 2);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.Migrate());
        EXPECT_FALSE(store.Submit(1, 1, 5, kWeek).has_value());
        EXPECT_FALSE(store.FindPlayer("x").has_value());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
        EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
        EXPECT_EQ(store.Target().find("hunter2"), std::string::npos);
    }
    EXPECT_EQ(PostgresScoreStore(addresses[0]).Target(), "PostgreSQL 127.0.0.1:1/boards as grim");
}

}  // namespace
}  // namespace grim::lb
