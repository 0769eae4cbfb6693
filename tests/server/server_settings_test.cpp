// The server's pieces that need no network: its clock, limits, command line and store address.
#include <gtest/gtest.h>

#include "rate_limiter.hpp"
#include "score_limits.hpp"
#include "server_options.hpp"
#include "store_factory.hpp"
#include "week_clock.hpp"

namespace grim::lb {
namespace {

TEST(WeekClockTest, AWeekRunsFromMondayMidnightUtc) {
    const struct {
        int64_t seconds;
        const char* monday;
    } cases[] = {
        {0, "1969-12-29"},                    // a Thursday
        {-1, "1969-12-29"},                   // a second before 1970, still that week
        {-3 * 86400 - 1, "1969-12-22"},       // the Sunday before
        {1798027200, "2026-12-21"},           // Wednesday noon
        {1797811200, "2026-12-21"},           // Monday 00:00:00
        {1797811199, "2026-12-14"},           // Sunday 23:59:59
        {1798415999, "2026-12-21"},           // the next Sunday 23:59:59
        {1798416000, "2026-12-28"},           // the next Monday
        {951782400, "2000-02-28"},            // 2000-02-29, a leap day (a Tuesday)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekClock::DateText(WeekClock::MondayOf(c.seconds)), c.monday) << c.seconds;
        EXPECT_EQ(WeekClock([&] { return c.seconds; }).CurrentWeek(), WeekClock::MondayOf(c.seconds));
    }
}

TEST(ScoreLimitsTest, DefaultsFollowTheGameAndMoveOnRequest) {
    ScoreLimits limits;
    const struct {
        int board;
        int64_t lowest, highest;
    } defaults[] = {{1, 1, 1000}, {8, 1, 1000}, {9, 8000, 600000}, {16, 8000, 600000}, {17, 1, 1000}, {24, 1, 1000}};
    for (const auto& d : defaults) {
        EXPECT_TRUE(limits.Plausible(d.board, d.lowest)) << d.board;
        EXPECT_TRUE(limits.Plausible(d.board, d.highest)) << d.board;
        EXPECT_FALSE(limits.Plausible(d.board, d.lowest - 1)) << d.board;
        EXPECT_FALSE(limits.Plausible(d.board, d.highest + 1)) << d.board;
    }
    EXPECT_FALSE(limits.Plausible(0, 5));
    EXPECT_FALSE(limits.Plausible(25, 5));

    limits.SetRaceFloor(3, 12000);
    EXPECT_EQ(limits.Floor(11), 12000) << "race board of map 3";
    EXPECT_EQ(limits.Floor(12), 8000);
    limits.SetRaceFloor(0, 9000);
    EXPECT_EQ(limits.Floor(11), 9000);
    EXPECT_EQ(limits.Floor(3), 1) << "wave boards keep their floor";
    limits.SetWaveCeiling(200);
    EXPECT_EQ(limits.Ceiling(20), 200);
    EXPECT_EQ(limits.Ceiling(10), 600000);
}

TEST(RateLimiterTest, ABucketEmptiesRefillsAndTellsHowLongToWait) {
    RateLimiter limiter({2, 3}, 100);  // three at once, two a second
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", 10.0), 0);
    EXPECT_EQ(limiter.Take("a", 10.0), 1);
    EXPECT_EQ(limiter.Take("b", 10.0), 0) << "keys have their own buckets";
    EXPECT_EQ(limiter.Take("a", 10.5), 0) << "half a second brings one back";
    EXPECT_EQ(limiter.Take("a", 10.5), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", 1000.0), 0) << "a long rest refills only up to the burst";
    EXPECT_EQ(limiter.Take("a", 1000.0), 1);

    RateLimiter slow({0.01, 1}, 100);
    EXPECT_EQ(slow.Take("a", 0), 0);
    EXPECT_EQ(slow.Take("a", 0), 100);
    EXPECT_EQ(slow.Take("a", 50), 50);

    RateLimiter off({0, 1}, 100);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(off.Take("a", 0), 0);
}

TEST(RateLimiterTest, MemoryStaysBoundedByDroppingTheLongestIdle) {
    RateLimiter limiter({1, 1}, 3);
    for (const char* key : {"a", "b", "c"}) EXPECT_EQ(limiter.Take(key, 0), 0);
    EXPECT_NE(limiter.Take("a", 0), 0) << "a is now the most recent";
    for (int i = 0; i < 1000; ++i) limiter.Take("flood" + std::to_string(i), 0);
    EXPECT_EQ(limiter.Keys(), 3u);
    EXPECT_EQ(limiter.Take("b", 0), 0) << "a dropped key starts again with a full bucket";
}

TEST(ServerOptionsTest, TheCommandLineSetsEveryKnobAndRefusesNonsense) {
    const char* full[] = {"grimstake-leaderboard", "--listen", "0.0.0.0", "--port", "9090",
                          "--store", "sqlite:/srv/lb.sqlite", "--threads", "12", "--max-body", "2048",
                          "--address-rate", "100", "--address-burst", "1000", "--token-rate", "0",
                          "--token-burst", "7", "--register-rate", "0.5", "--register-burst", "3",
                          "--rate-memory", "5000", "--wave-ceiling", "500", "--race-floor", "9000",
                          "--race-floor", "2=15000", "--race-ceiling", "300000"};
    const auto p = ServerOptions::Parse(static_cast<int>(std::size(full)), full);
    ASSERT_EQ(p.error, "");
    const ServerOptions& o = p.options;
    EXPECT_EQ(o.listen, "0.0.0.0");
    EXPECT_EQ(o.port, 9090);
    EXPECT_EQ(o.store, "sqlite:/srv/lb.sqlite");
    EXPECT_EQ(o.config.threads, 12);
    EXPECT_EQ(o.config.maxBody, 2048u);
    EXPECT_EQ(o.config.perAddress.perSecond, 100);
    EXPECT_EQ(o.config.perAddress.burst, 1000);
    EXPECT_EQ(o.config.perToken.perSecond, 0);
    EXPECT_EQ(o.config.perToken.burst, 7);
    EXPECT_EQ(o.config.registrations.perSecond, 0.5);
    EXPECT_EQ(o.config.registrations.burst, 3);
    EXPECT_EQ(o.config.rateKeys, 5000u);
    EXPECT_EQ(o.config.limits.Ceiling(1), 500);
    EXPECT_EQ(o.config.limits.Floor(9), 9000);
    EXPECT_EQ(o.config.limits.Floor(10), 15000);
    EXPECT_EQ(o.config.limits.Ceiling(16), 300000);
    EXPECT_FALSE(o.help);

    const char* none[] = {"grimstake-leaderboard"};
    const auto d = ServerOptions::Parse(1, none);
    EXPECT_EQ(d.error, "");
    EXPECT_EQ(d.options.store, "sqlite:leaderboard.sqlite");
    EXPECT_EQ(d.options.listen, "127.0.0.1");

    const std::vector<std::vector<const char*>> bad = {
        {"--port", "70000"}, {"--port", "80x"},     {"--threads", "0"},         {"--bogus"},
        {"--store"},         {"--store", ""},       {"--address-rate", "-1"},   {"--token-burst", "many"},
        {"--race-floor", "9=1000"}, {"--race-floor", "0=1000"}, {"--wave-ceiling", "0"},
        {"--race-floor", "700000"},  // above the race ceiling: no time would do
    };
    for (const auto& args : bad) {
        std::vector<const char*> argv = {"grimstake-leaderboard"};
        argv.insert(argv.end(), args.begin(), args.end());
        EXPECT_NE(ServerOptions::Parse(static_cast<int>(argv.size()), argv.data()).error, "") << args[0];
    }
}

TEST(StoreFactoryTest, AddressesPickTheStoreAndHidePasswords) {
    const struct {
        const char* address;
        const char* shown;
    } described[] = {
        {"sqlite:leaderboard.sqlite", "sqlite:leaderboard.sqlite"},
        {"postgresql://lb:s3cret@db.example/scores", "postgresql://lb:***@db.example/scores"},
        {"postgres://lb@db.example/scores", "postgres://lb@db.example/scores"},
        {"postgresql://db.example/scores?user=lb&password=s3cret&sslmode=require",
         "postgresql://db.example/scores?user=lb&password=***&sslmode=require"},
        {"postgresql://lb:pa:ss@host/db?password=x", "postgresql://lb:***@host/db?password=***"},
        {"postgresql:///scores?host=/run/postgresql", "postgresql:///scores?host=/run/postgresql"},
    };
    for (const auto& d : described) EXPECT_EQ(StoreFactory::Describe(d.address), d.shown);

    EXPECT_NE(StoreFactory::Open("sqlite:x.sqlite").store, nullptr) << "opens nothing until used";
    for (const char* refused : {"sqlite:", "mysql://lb@host/db", "leaderboard.sqlite", ""}) {
        const auto opened = StoreFactory::Open(refused);
        EXPECT_EQ(opened.store, nullptr) << refused;
        EXPECT_NE(opened.error, "") << refused;
    }
    EXPECT_EQ(StoreFactory::Open("mysql://lb:s3cret@host/db").error.find("s3cret"), std::string::npos);
}

}  // namespace
}  // namespace grim::lb
