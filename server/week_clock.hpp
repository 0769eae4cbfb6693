#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace grim::lb {

// The server's idea of "now" and of the current week. The weekly boards start empty every
// Monday, 00:00 UTC; tests hand in their own clock to cross that moment.
class WeekClock {
public:
    using Source = std::function<int64_t()>;  // seconds since 1970-01-01 00:00 UTC

    WeekClock();  // the system clock
    explicit WeekClock(Source source);

    int64_t NowSeconds() const;
    // The Monday starting the current week, in days since 1970-01-01.
    int64_t CurrentWeek() const;

    // The Monday starting the week that holds this moment, in days since 1970-01-01.
    static int64_t MondayOf(int64_t unixSeconds);
    // A day as "YYYY-MM-DD".
    static std::string DateText(int64_t days);

private:
    Source source_;
};

}  // namespace grim::lb
