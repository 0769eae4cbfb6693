// The store contract, run against every kind of store in TestStoreKinds().
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <thread>

#include "store_factories.hpp"

namespace grim::lb::test {
namespace {

constexpr int kWaveBoard = 3;    // normal mode, map 3: higher is better
constexpr int kRaceBoard = 13;   // race mode, map 5: lower is better
constexpr int64_t kWeek = 20808;  // Monday 2026-12-21, in days since 1970-01-01

// "P<n>", the numbered players' names.
std::string P(int n) {
    std::string name = "P";
    name += std::to_string(n);
    return name;
}

class ScoreStoreTest : public StoreKindTest {
protected:
    Player Add(const std::string& name) {
        const auto p = store_->AddPlayer("digest of " + name, name);
        EXPECT_TRUE(p.has_value());
        return p.value_or(Player{});
    }

    Submitted Submit(const Player& p, int board, int64_t score, int64_t week = kWeek) {
        const auto s = store_->Submit(p.id, board, score, week);
        EXPECT_TRUE(s.has_value());
        return s.value_or(Submitted{});
    }

    BoardPage Top(int board, Period period = Period::AllTime, int limit = 10, int64_t week = kWeek) {
        const auto page = store_->Top(board, period, week, limit);
        EXPECT_TRUE(page.has_value());
        return page.value_or(BoardPage{});
    }

    BoardPage Around(const Player& p, int board, int radius, Period period = Period::AllTime) {
        const auto page = store_->Around(p.id, board, period, kWeek, radius);
        EXPECT_TRUE(page.has_value());
        return page.value_or(BoardPage{});
    }

    // "name:rank:score" per entry, for compact comparisons.
    static std::vector<std::string> Listing(const BoardPage& page) {
        std::vector<std::string> out;
        for (const Entry& e : page.entries) out.push_back(Row(e.player, e.rank, e.score));
        return out;
    }
    static std::string Row(const std::string& name, int64_t rank, int64_t score) {
        std::string row = name;
        row += ':';
        row += std::to_string(rank);
        row += ':';
        row += std::to_string(score);
        return row;
    }
};

TEST_P(ScoreStoreTest, PlayersAreFoundByTheirDigestOnly) {
    const Player ann = Add("Ann");
    const auto found = store_->FindPlayer("digest of Ann");
    ASSERT_TRUE(found.has_value());
    ASSERT_TRUE(found->has_value());
    EXPECT_EQ((*found)->id, ann.id);
    EXPECT_EQ((*found)->name, "Ann");

    const auto missing = store_->FindPlayer("digest of nobody");
    ASSERT_TRUE(missing.has_value()) << "an unknown digest is an answer, not a failure";
    EXPECT_FALSE(missing->has_value());

    EXPECT_FALSE(store_->AddPlayer("digest of Ann", "Ann again").has_value()) << "a digest names one player";
    EXPECT_NE(Add("Bob").id, ann.id);
}

// Each step submits one score and expects the kept bests after it.
struct BestStep {
    int64_t score;
    int64_t best;
    bool improved;
};

TEST_P(ScoreStoreTest, OnlyTheBestIsKeptWhicheverWayTheBoardCounts) {
    const struct {
        int board;
        std::vector<BestStep> steps;
    } cases[] = {
        {kWaveBoard, {{5, 5, true}, {3, 5, false}, {5, 5, false}, {9, 9, true}, {1, 9, false}}},
        {kRaceBoard, {{40000, 40000, true}, {52000, 40000, false}, {40000, 40000, false}, {31500, 31500, true}}},
    };
    for (const auto& c : cases) {
        const Player p = Add("player of board " + std::to_string(c.board));
        for (const BestStep& step : c.steps) {
            const Submitted s = Submit(p, c.board, step.score);
            EXPECT_EQ(s.best, step.best) << "board " << c.board << ", after " << step.score;
            EXPECT_EQ(s.weekBest, step.best) << "board " << c.board << ", after " << step.score;
            EXPECT_EQ(s.improved, step.improved) << "board " << c.board << ", after " << step.score;
        }
        const BoardPage top = Top(c.board);
        EXPECT_EQ(top.total, 1);
        ASSERT_EQ(top.entries.size(), 1u);
        EXPECT_EQ(top.entries[0].score, c.steps.back().best);
    }
}

TEST_P(ScoreStoreTest, AWeekBoardStartsEmptyAndKeepsItsOwnBest) {
    const Player ann = Add("Ann");
    const Player bob = Add("Bob");
    Submit(ann, kWaveBoard, 20, kWeek);
    Submit(bob, kWaveBoard, 12, kWeek);

    const int64_t next = kWeek + 7;
    EXPECT_EQ(Top(kWaveBoard, Period::Week, 10, next).total, 0) << "the new week starts empty";
    EXPECT_TRUE(Top(kWaveBoard, Period::Week, 10, next).entries.empty());

    const Submitted s = Submit(ann, kWaveBoard, 8, next);
    EXPECT_EQ(s.best, 20) << "the all-time best stays";
    EXPECT_EQ(s.weekBest, 8) << "a lower score is this week's best";
    EXPECT_TRUE(s.improved);

    EXPECT_EQ(Listing(Top(kWaveBoard, Period::Week, 10, next)), (std::vector<std::string>{"Ann:1:8"}));
    EXPECT_EQ(Listing(Top(kWaveBoard, Period::Week, 10, kWeek)), (std::vector<std::string>{"Ann:1:20", "Bob:2:12"}))
        << "last week's board is still there";
    EXPECT_EQ(Listing(Top(kWaveBoard, Period::AllTime, 10, next)), (std::vector<std::string>{"Ann:1:20", "Bob:2:12"}));
}

TEST_P(ScoreStoreTest, EqualScoresShareARankAndGoByWhoReachedThemFirst) {
    // On each board: Cat reaches the shared score before Bob, Ann is best, Dan last.
    const struct {
        int board;
        int64_t best, shared, last;
    } cases[] = {{kWaveBoard, 30, 20, 10}, {kRaceBoard, 25000, 30000, 45000}};
    const Player ann = Add("Ann"), bob = Add("Bob"), cat = Add("Cat"), dan = Add("Dan");
    for (const auto& c : cases) {
        Submit(dan, c.board, c.last);
        Submit(cat, c.board, c.shared);
        Submit(bob, c.board, c.last);
        Submit(bob, c.board, c.shared);
        Submit(ann, c.board, c.best);
        Submit(cat, c.board, c.shared);  // the same score again keeps Cat's place
        EXPECT_EQ(Listing(Top(c.board)), (std::vector<std::string>{Row("Ann", 1, c.best), Row("Cat", 2, c.shared),
                                                                   Row("Bob", 2, c.shared), Row("Dan", 4, c.last)}))
            << "board " << c.board;
        EXPECT_EQ(Listing(Top(c.board, Period::AllTime, 2)),
                  (std::vector<std::string>{Row("Ann", 1, c.best), Row("Cat", 2, c.shared)}));
        const BoardPage around = Around(bob, c.board, 0);
        ASSERT_TRUE(around.me.has_value());
        EXPECT_EQ(around.me->rank, 2);
        EXPECT_EQ(Listing(around), (std::vector<std::string>{Row("Bob", 2, c.shared)})) << "radius 0 is the player alone";
        const BoardPage below = Around(dan, c.board, 1);
        EXPECT_EQ(Listing(below), (std::vector<std::string>{Row("Bob", 2, c.shared), Row("Dan", 4, c.last)}))
            << "an entry below the top keeps the rank it shares with those above it";
    }
}

TEST_P(ScoreStoreTest, AroundMeStopsAtBothEndsOfTheBoard) {
    std::vector<Player> players;
    for (int i = 0; i < 9; ++i) {
        players.push_back(Add(P(i + 1)));
        Submit(players.back(), kWaveBoard, 100 - i);  // P1 best ... P9 last
    }
    const Player idle = Add("Idle");
    const struct {
        int who;  // index into players
        int radius;
        std::vector<std::string> names;
    } cases[] = {
        {0, 2, {"P1", "P2", "P3"}},
        {1, 2, {"P1", "P2", "P3", "P4"}},
        {4, 2, {"P3", "P4", "P5", "P6", "P7"}},
        {8, 2, {"P7", "P8", "P9"}},
        {4, 25, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}},
        {8, 0, {"P9"}},
    };
    for (const auto& c : cases) {
        const BoardPage page = Around(players[c.who], kWaveBoard, c.radius);
        std::vector<std::string> names;
        for (const Entry& e : page.entries) {
            names.push_back(e.player);
            EXPECT_EQ(e.rank, 101 - e.score) << e.player;
        }
        EXPECT_EQ(names, c.names) << "around P" << c.who + 1 << ", radius " << c.radius;
        ASSERT_TRUE(page.me.has_value());
        EXPECT_EQ(page.me->player, P(c.who + 1));
        EXPECT_EQ(page.me->rank, c.who + 1);
        EXPECT_EQ(page.total, 9);
    }
    const BoardPage none = Around(idle, kWaveBoard, 5);
    EXPECT_FALSE(none.me.has_value()) << "no score, no entry";
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(none.total, 9);
}

TEST_P(ScoreStoreTest, MineListsEveryBoardWithRankAndTotal) {
    const Player ann = Add("Ann"), bob = Add("Bob"), idle = Add("Idle");
    Submit(ann, 1, 7);
    Submit(bob, 1, 9);
    Submit(ann, kRaceBoard, 50000);
    Submit(bob, kRaceBoard, 60000);
    Submit(ann, 24, 3, kWeek - 7);  // last week only: not on this week's boards

    const auto all = store_->Mine(ann.id, Period::AllTime, kWeek);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 3u);
    const struct {
        int board;
        int64_t rank, score, total;
    } want[] = {{1, 2, 7, 2}, {kRaceBoard, 1, 50000, 2}, {24, 1, 3, 1}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*all)[i].board, want[i].board);
        EXPECT_EQ((*all)[i].rank, want[i].rank) << "board " << want[i].board;
        EXPECT_EQ((*all)[i].score, want[i].score) << "board " << want[i].board;
        EXPECT_EQ((*all)[i].total, want[i].total) << "board " << want[i].board;
    }
    const auto week = store_->Mine(ann.id, Period::Week, kWeek);
    ASSERT_TRUE(week.has_value());
    EXPECT_EQ(week->size(), 2u) << "board 24 was last week";

    const auto nothing = store_->Mine(idle.id, Period::AllTime, kWeek);
    ASSERT_TRUE(nothing.has_value());
    EXPECT_TRUE(nothing->empty());
}

TEST_P(ScoreStoreTest, ConcurrentSubmissionsKeepEveryPlayersBest) {
    constexpr int kPlayers = 12, kThreads = 8, kEach = 150;
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.push_back(Add(P(i)));

    // What each thread submits, decided before the threads run, so the expected bests are known.
    std::vector<std::vector<std::tuple<int, int, int64_t>>> plans(kThreads);  // player, board, score
    std::map<std::pair<int, int>, int64_t> best;
    std::mt19937 rng(29);
    for (auto& plan : plans) {
        for (int k = 0; k < kEach; ++k) {
            const int who = static_cast<int>(rng() % kPlayers);
            const int board = rng() % 2 ? kWaveBoard : kRaceBoard;
            const int64_t score = board == kWaveBoard ? 1 + rng() % 500 : 9000 + rng() % 200000;
            plan.emplace_back(who, board, score);
            auto [it, fresh] = best.emplace(std::pair{who, board}, score);
            if (!fresh) it->second = board == kWaveBoard ? std::max(it->second, score) : std::min(it->second, score);
        }
    }
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (const auto& plan : plans) {
        threads.emplace_back([&, plan] {
            for (const auto& [who, board, score] : plan) {
                if (!store_->Submit(players[who].id, board, score, kWeek)) ++failures;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);

    for (int board : {kWaveBoard, kRaceBoard}) {
        const BoardPage top = Top(board, Period::AllTime, 100);
        int64_t count = 0;
        for (const auto& [key, score] : best) count += key.second == board;
        EXPECT_EQ(top.total, count) << "board " << board;
        ASSERT_EQ(static_cast<int64_t>(top.entries.size()), count);
        for (const Entry& e : top.entries) {
            const int who = std::stoi(e.player.substr(1));
            EXPECT_EQ(e.score, best.at({who, board})) << e.player << " on board " << board;
        }
    }
}

TEST_P(ScoreStoreTest, AnotherStoreOnTheSameDatabaseSeesEverything) {
    const Player ann = Add("Ann");
    Submit(ann, kRaceBoard, 33333);
    store_.reset();  // the first server stops

    auto again = db_->Open();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->Migrate()) << "migrating a current database changes nothing";
    const auto found = again->FindPlayer("digest of Ann");
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->id, ann.id);
    const auto top = again->Top(kRaceBoard, Period::AllTime, kWeek, 10);
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(Listing(*top), (std::vector<std::string>{"Ann:1:33333"}));
    const auto s = again->Submit(ann.id, kRaceBoard, 40000, kWeek);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->best, 33333);
    EXPECT_FALSE(s->improved);
}

INSTANTIATE_TEST_SUITE_P(Stores, ScoreStoreTest, ::testing::ValuesIn(TestStoreKinds()), TestStoreKindName());

}  // namespace
}  // namespace grim::lb::test
