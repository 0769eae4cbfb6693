// The process's peak resident memory, as the benchmarks report it. A header because every
// bench/*.cpp is a program of its own.
#pragma once

#include <sys/resource.h>

namespace grim::bench {

// Peak resident memory of the process so far.
inline double PeakMemoryMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

}  // namespace grim::bench
