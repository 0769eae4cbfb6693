#pragma once

#include <cstdint>

namespace grim {

// Keeps a windowed frame loop at a frame rate when nothing else does (no vsync: the software
// renderer, the dummy video driver), instead of drawing as fast as the CPU allows. It keeps a
// deadline one period after the previous one; a frame that ends before its deadline waits
// for it. A loop that fell behind by more than a period starts afresh from now, so a stall
// is not followed by a burst of frames to catch up.
class FramePacer {
public:
    static constexpr double kDefaultHz = 60;

    // `hz` at or below 0 (a display that does not say its rate): kDefaultHz.
    explicit FramePacer(double hz);

    int64_t periodUs() const { return periodUs_; }
    // Microseconds to wait when a frame ends at `nowUs` (a monotonic clock).
    int64_t WaitUs(int64_t nowUs);

private:
    int64_t periodUs_;
    int64_t deadlineUs_ = -1;
};

}  // namespace grim
