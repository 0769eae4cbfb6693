// Room system: resources, the local clock, the data folder, opening links, and the log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace grim {

// The local clock in 100 ns ticks since 0001-01-01 00:00 local time.
class LocalClock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 1970-01-01 00:00 in ticks.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static int64_t NowTicks();
    // The same clock in universal time, for what turns over at one hour everywhere (the
    // leaderboards' weeks). A pinned clock reads as universal time too.
    static int64_t UtcNowTicks();
    // Tests and tools pin the clock; nullopt returns to the real one.
    static void SetOverride(std::optional<int64_t> ticks);
    static void Advance(int64_t ticks);  // moves a pinned clock
    // Whole days from `from` to `to` (truncated toward zero, like a day count of a span).
    static int64_t WholeDaysBetween(int64_t from, int64_t to);
    // Ticks of a civil date and time (proleptic Gregorian).
    static int64_t FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0);

private:
    static std::optional<int64_t> override_;
};

// The per-user data folder: --data-dir, else $GRIMSTAKE_DATA_DIR, else
// $XDG_DATA_HOME/grimstake, else ~/.local/share/grimstake. Created when missing.
class DataFolder {
public:
    static const std::filesystem::path& Path();
    static void SetOverride(const std::filesystem::path& dir);  // --data-dir
    static void Reset();                                        // forget the cached choice
    // Whether the folder exists and a file can be created in it; logs one line when not.
    static bool Writable();

private:
    static std::optional<std::filesystem::path> override_;
    static std::optional<std::filesystem::path> cached_;
};

// Opens an address in the system browser: fork and exec of xdg-open with the address as
// its single argument, never through a shell. Only http(s) and mailto addresses are opened.
class Browser {
public:
    static bool OpenUrl(const std::string& url);
    // Tests record instead of starting a process.
    static void SetRecording(bool on);
    static const std::string& LastOpened();
};

}  // namespace grim
