/*
 * Turns the system clock into ticks, settles on a folder for the game's data and hands addresses
 * to the desktop's opener. The clock and the folder each consult a static override first, so a
 * pinned time or a chosen folder wins over what the operating system reports. The folder is worked
 * out once and cached until SetOverride or Reset clears it. None of this static state is changed
 * under a lock.
 */
#include "platform/system/system.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include "platform/system/log.hpp"

namespace grim {

std::optional<int64_t> LocalClock::override_;
std::optional<std::filesystem::path> DataFolder::override_;
std::optional<std::filesystem::path> DataFolder::cached_;

int64_t LocalClock::NowTicks() {
    if (override_) return *override_;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    time_t secs = ts.tv_sec;
    localtime_r(&secs, &local);
    // tm_gmtoff is the zone's offset in seconds east of UTC at this very moment, daylight saving
    // included. At UTC+2 it adds 7200, so the ticks count local wall time and can jump when the
    // offset changes.
    const int64_t localSecs = static_cast<int64_t>(ts.tv_sec) + local.tm_gmtoff;
    return kUnixEpochTicks + localSecs * kTicksPerSecond + ts.tv_nsec / 100;
}

int64_t LocalClock::UtcNowTicks() {
    if (override_) return *override_;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return kUnixEpochTicks + static_cast<int64_t>(ts.tv_sec) * kTicksPerSecond + ts.tv_nsec / 100;
}

void LocalClock::SetOverride(std::optional<int64_t> ticks) { override_ = ticks; }

// Without a pinned time this does nothing; the real clock cannot be moved.
void LocalClock::Advance(int64_t ticks) {
    if (override_) *override_ += ticks;
}

// Counts spans of 24 hours, not midnights passed: 36 hours give 1, and 12 hours in either
// direction give 0.
int64_t LocalClock::WholeDaysBetween(int64_t from, int64_t to) { return (to - from) / kTicksPerDay; }

int64_t LocalClock::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // Days since 0001-01-01 in the proleptic Gregorian calendar.
    int64_t y = year - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so a negative year is shifted first to round down to its
    // 400-year era. That keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Years are counted from March, which puts the leap day at the very end: March is 0, January
    // 10, February 11. This is why January and February were moved to the year before.
    const int64_t mp = (month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and
    // doe 135080, which makes 719468 here and 719162 after the shift: exactly kUnixEpochTicks in
    // days.
    const int64_t daysFrom0000_03_01 = era * 146097 + doe;
    // 0001-01-01 is 306 days after 0000-03-01.
    const int64_t days = daysFrom0000_03_01 - 306;
    return days * kTicksPerDay +
           (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

const std::filesystem::path& DataFolder::Path() {
    if (!cached_) {
        std::filesystem::path dir;
        if (override_) {
            dir = *override_;
        } else if (const char* env = std::getenv("GRIMSTAKE_DATA_DIR"); env && *env) {
            dir = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            dir = std::filesystem::path(xdg) / "grimstake";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            dir = std::filesystem::path(home) / ".local" / "share" / "grimstake";
        } else {
            dir = std::filesystem::current_path() / "grimstake-data";
        }
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // A failure is only logged. The path is cached all the same, so creation is not tried
        // again on later calls; Writable() is the way to find out whether the folder can be used.
        if (ec) Log::Write("Data folder " + dir.string() + " cannot be created: " + ec.message());
        cached_ = dir;
    }
    return *cached_;
}

void DataFolder::SetOverride(const std::filesystem::path& dir) {
    override_ = dir;
    // Without this, a Path() call made earlier would keep its old answer and the override would
    // have no effect.
    cached_.reset();
}

void DataFolder::Reset() {
    override_.reset();
    cached_.reset();
}

bool DataFolder::Writable() {
    const auto probe = Path() / ".write-probe";
    {
        // The inner block closes the probe file before it is removed.
        std::ofstream out(probe);
        if (!out) {
            Log::Write("Data folder " + Path().string() + " is not writable");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

namespace {
bool& Recording() {
    static bool on = false;
    return on;
}
std::string& LastUrl() {
    static std::string url;
    return url;
}
bool SafeAddress(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ||
                        url.rfind("mailto:", 0) == 0;
    if (!scheme) return false;
    // Read as unsigned, bytes of 0x80 and above count as large values; as negative chars they
    // would fall below 0x20 and non-ASCII text would be refused.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}
}  // namespace

bool Browser::OpenUrl(const std::string& url) {
    if (!SafeAddress(url)) {
        Log::Write("Refused to open address: " + url);
        return false;
    }
    // Stored ahead of the recording check, so LastOpened() gives the last accepted address in both
    // modes. A refused one leaves it unchanged.
    LastUrl() = url;
    if (Recording()) return true;
    const pid_t pid = fork();
    if (pid < 0) {
        Log::Write(std::string("Cannot open the browser: ") + std::strerror(errno));
        return false;
    }
    if (pid == 0) {
        // Detach from our terminal output and start the opener; the address is one argument.
        const int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        // A second fork so that the opener is not left as our zombie child.
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            // execlp returns only on failure. _exit ends the child without running the game's exit
            // handlers or flushing its copied output buffers a second time.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // The first child exits at once, so this wait is brief and reaps it. True therefore does not
    // mean that a browser appeared.
    waitpid(pid, &status, 0);
    return true;
}

void Browser::SetRecording(bool on) { Recording() = on; }

const std::string& Browser::LastOpened() { return LastUrl(); }

}  // namespace grim
