/*
 * Turns the clock's seconds into whole days since 1970 and steps back to that week's Monday, using
 * integer arithmetic in UTC; the time source is a stored function, so the same path serves real
 * and test clocks.
 */
#include "week_clock.hpp"

#include <chrono>
#include <cstdio>
#include <utility>

namespace grim::lb {

WeekClock::WeekClock()
    : source_([] {
          return std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
              .count();
      }) {}

WeekClock::WeekClock(Source source) : source_(std::move(source)) {}

int64_t WeekClock::NowSeconds() const { return source_(); }

int64_t WeekClock::CurrentWeek() const { return MondayOf(NowSeconds()); }

int64_t WeekClock::MondayOf(int64_t unixSeconds) {
    // Floor division, so moments before 1970 fall on the right day too.
    int64_t days = unixSeconds / 86400;
    // Division truncates toward zero: for -1 second, days goes from 0 to -1, and the result is -3,
    // Monday 1969-12-29.
    if (unixSeconds % 86400 < 0) --days;
    // 1970-01-01 was a Thursday: three days after a Monday.
    int64_t sinceMonday = (days + 3) % 7;
    if (sinceMonday < 0) sinceMonday += 7;
    return days - sinceMonday;
}

std::string WeekClock::DateText(int64_t days) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

}  // namespace grim::lb
