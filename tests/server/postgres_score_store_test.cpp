// The PostgreSQL store on a database of its own in the suite's throw-away cluster: the store's
// contract, several stores (as several server processes would) sharing one database, migration
// racing itself, a restart, a lost connection and a database that is not there.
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
constexpr int64_t kNextWeek = kWeek + 7;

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
    Submitted Submit(int64_t player, int board, int64_t score, int64_t week = kWeek) {
        auto s = store_->Submit(player, board, score, week);
        EXPECT_TRUE(s.has_value());
        return s.value_or(Submitted{});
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

TEST_F(PostgresStoreTest, PlayersAreFoundByTheirDigestOnly) {
    const int64_t ann = Add("ann");
    const int64_t bob = Add("bob");
    EXPECT_NE(ann, bob);
    auto found = store_->FindPlayer("digest-bob");
    ASSERT_TRUE(found.has_value());
    ASSERT_TRUE(found->has_value());
    EXPECT_EQ((*found)->id, bob);
    EXPECT_EQ((*found)->name, "bob");
    auto missing = store_->FindPlayer("digest-nobody");
    ASSERT_TRUE(missing.has_value());  // the lookup worked ...
    EXPECT_FALSE(missing->has_value());  // ... and found nobody
    // A digest is one player's: a second registration with it is refused.
    EXPECT_FALSE(store_->AddPlayer("digest-ann", "someone else").has_value());
}

// Waves count up, race times down; each row is one submission in order, with the bests after it.
TEST_F(PostgresStoreTest, OnlyTheBestIsKeptEachWayRound) {
    struct Step {
        int board;
        int64_t score;
        int64_t best;
        bool improved;
    };
    const Step steps[] = {
        {3, 5, 5, true},          {3, 3, 5, false},          {3, 5, 5, false},
        {3, 7, 7, true},          {12, 50000, 50000, true},  {12, 60000, 50000, false},
        {12, 40000, 40000, true}, {12, 40000, 40000, false}, {19, 1, 1, true},
    };
    const int64_t p = Add("ann");
    for (const Step& s : steps) {
        SCOPED_TRACE(Numbered("board ", s.board) + Numbered(" score ", s.score));
        const Submitted r = Submit(p, s.board, s.score);
        EXPECT_EQ(r.best, s.best);
        EXPECT_EQ(r.weekBest, s.best);
        EXPECT_EQ(r.improved, s.improved);
    }
}

TEST_F(PostgresStoreTest, ANewWeekStartsEmptyAndTheAllTimeBoardKeepsItsBest) {
    const int64_t ann = Add("ann");
    const int64_t bob = Add("bob");
    Submit(ann, 1, 10);
    Submitted r = Submit(ann, 1, 4, kNextWeek);
    EXPECT_EQ(r.best, 10);
    EXPECT_EQ(r.weekBest, 4);
    EXPECT_TRUE(r.improved);  // this week's board changed
    Submit(bob, 1, 6, kNextWeek);

    auto all = store_->Top(1, Period::AllTime, kNextWeek, 10);
    auto thisWeek = store_->Top(1, Period::Week, kNextWeek, 10);
    auto lastWeek = store_->Top(1, Period::Week, kWeek, 10);
    ASSERT_TRUE(all && thisWeek && lastWeek);
    EXPECT_EQ(Names(*all), (std::vector<std::string>{"ann:10@1", "bob:6@2"}));
    EXPECT_EQ(Names(*thisWeek), (std::vector<std::string>{"bob:6@1", "ann:4@2"}));
    EXPECT_EQ(Names(*lastWeek), (std::vector<std::string>{"ann:10@1"}));
    EXPECT_EQ(thisWeek->total, 2);
    EXPECT_EQ(lastWeek->total, 1);
}

// Equal scores share a rank and are listed by who reached the score first, even when the
// earlier one reached it by an improvement made later than someone else's first score.
TEST_F(PostgresStoreTest, TopRanksTiesTogetherInTheOrderTheyWereReached) {
    std::map<std::string, int64_t> id;
    for (const char* n : {"ann", "bob", "cid", "dan", "eve"}) id[n] = Add(n);
    Submit(id["ann"], 1, 10);
    Submit(id["bob"], 1, 20);
    Submit(id["cid"], 1, 20);
    Submit(id["dan"], 1, 5);
    Submit(id["eve"], 1, 20);
    Submit(id["ann"], 1, 20);  // a tie reached last
    Submit(id["bob"], 1, 20);  // no better: bob keeps his place

    auto top = store_->Top(1, Period::AllTime, kWeek, 10);
    ASSERT_TRUE(top);
    EXPECT_EQ(Names(*top), (std::vector<std::string>{"bob:20@1", "cid:20@1", "eve:20@1", "ann:20@1", "dan:5@5"}));
    EXPECT_EQ(top->total, 5);
    auto two = store_->Top(1, Period::AllTime, kWeek, 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(Names(*two), (std::vector<std::string>{"bob:20@1", "cid:20@1"}));
    EXPECT_EQ(two->total, 5);

    // Race times: the lowest first.
    Submit(id["ann"], 9, 61000);
    Submit(id["bob"], 9, 59000);
    Submit(id["cid"], 9, 61000);
    auto race = store_->Top(9, Period::AllTime, kWeek, 10);
    ASSERT_TRUE(race);
    EXPECT_EQ(Names(*race), (std::vector<std::string>{"bob:59000@1", "ann:61000@2", "cid:61000@2"}));

    auto empty = store_->Top(2, Period::AllTime, kWeek, 10);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->entries.empty());
    EXPECT_EQ(empty->total, 0);
}

TEST_F(PostgresStoreTest, AroundShowsTheNeighboursAndThePlayer) {
    // p0 ... p9 with waves 100, 99, ..., 91; p4 and p5 tie at 96.
    std::vector<int64_t> p;
    for (int i = 0; i < 10; ++i) {
        p.push_back(Add(Numbered("p", i)));
        Submit(p.back(), 2, i == 5 ? 96 : 100 - i);
    }
    const int64_t nobody = Add("nobody");

    struct Case {
        int who;
        int radius;
        std::vector<std::string> entries;
        std::string me;
    };
    const Case cases[] = {
        {5, 2, {"p3:97@4", "p4:96@5", "p5:96@5", "p6:94@7", "p7:93@8"}, "p5:96@5"},
        {0, 2, {"p0:100@1", "p1:99@2", "p2:98@3"}, "p0:100@1"},
        {9, 1, {"p8:92@9", "p9:91@10"}, "p9:91@10"},
        {4, 0, {"p4:96@5"}, "p4:96@5"},
        {5, 0, {"p5:96@5"}, "p5:96@5"},  // tied with the row above the page
        {5, 30, {"p0:100@1", "p1:99@2", "p2:98@3", "p3:97@4", "p4:96@5", "p5:96@5", "p6:94@7", "p7:93@8",
                 "p8:92@9", "p9:91@10"}, "p5:96@5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Numbered("p", c.who) + Numbered(" radius ", c.radius));
        auto page = store_->Around(p[c.who], 2, Period::AllTime, kWeek, c.radius);
        ASSERT_TRUE(page);
        EXPECT_EQ(Names(*page), c.entries);
        ASSERT_TRUE(page->me.has_value());
        EXPECT_EQ(Names(BoardPage{0, {*page->me}, {}}).front(), c.me);
        EXPECT_EQ(page->total, 10);
    }
    auto none = store_->Around(nobody, 2, Period::AllTime, kWeek, 3);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->entries.empty());
    EXPECT_FALSE(none->me.has_value());
    auto otherWeek = store_->Around(p[0], 2, Period::Week, kNextWeek, 3);
    ASSERT_TRUE(otherWeek);
    EXPECT_FALSE(otherWeek->me.has_value());
}

TEST_F(PostgresStoreTest, MineListsEveryBoardWithRankAndTotal) {
    const int64_t ann = Add("ann");
    const int64_t bob = Add("bob");
    Submit(ann, 1, 10);
    Submit(bob, 1, 12);
    Submit(ann, 9, 50000);
    Submit(bob, 9, 55000);
    Submit(ann, 24, 3, kNextWeek);
    auto all = store_->Mine(ann, Period::AllTime, kNextWeek);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 3u);
    const int64_t want[3][4] = {{1, 2, 10, 2}, {9, 1, 50000, 2}, {24, 1, 3, 1}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*all)[i].board, want[i][0]);
        EXPECT_EQ((*all)[i].rank, want[i][1]);
        EXPECT_EQ((*all)[i].score, want[i][2]);
        EXPECT_EQ((*all)[i].total, want[i][3]);
    }
    auto week = store_->Mine(ann, Period::Week, kNextWeek);
    ASSERT_TRUE(week);
    ASSERT_EQ(week->size(), 1u);
    EXPECT_EQ((*week)[0].board, 24);
    auto nothing = store_->Mine(Add("cid"), Period::AllTime, kWeek);
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->empty());
}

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

TEST_F(PostgresStoreTest, ARestartedServerFindsItsPlayersAndBests) {
    const int64_t ann = Add("ann");
    Submit(ann, 13, 45000);
    store_.reset();  // the process ends

    auto again = NewStore();
    ASSERT_TRUE(again->Migrate());
    auto found = again->FindPlayer("digest-ann");
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->id, ann);
    auto r = again->Submit(ann, 13, 47000, kWeek);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->best, 45000);
    EXPECT_FALSE(r->improved);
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
