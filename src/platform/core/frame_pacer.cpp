#include "platform/core/frame_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace grim {

FramePacer::FramePacer(double hz) {
    if (!(hz > 0) || !std::isfinite(hz)) hz = kDefaultHz;
    periodUs_ = std::max<int64_t>(1, std::llround(1e6 / hz));
}

int64_t FramePacer::WaitUs(int64_t nowUs) {
    // The first frame sets the beat.
    deadlineUs_ = deadlineUs_ < 0 ? nowUs : deadlineUs_ + periodUs_;
    if (nowUs - deadlineUs_ > periodUs_) deadlineUs_ = nowUs;  // behind: no catching up
    return deadlineUs_ > nowUs ? deadlineUs_ - nowUs : 0;
}

}  // namespace grim
