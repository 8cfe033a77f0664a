#include "platform/shared/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace tg::host {

void FramePacer::start(double now) {
    start_ = now;
    forgotten_ = 0;
    steps_ = 0;
    largestGap_ = 0;
    sampledGame_ = 0;
    sampledWall_ = 0;
    stallsCut_ = 0;
}

// Step k (from 0) is due k intervals after the start, so right after a loop's steps the game
// time is at most one step ahead of the counted wall clock and never behind it.
int FramePacer::takeDueSteps(double now, std::int64_t most) {
    // A nanosecond of slack: a step due exactly now is due.
    const double reached = std::floor(counted(now) / interval_ + 1e-9) + 1;
    auto due = static_cast<std::int64_t>(reached) - static_cast<std::int64_t>(steps_);
    if (due <= 0) return 0;
    if (due > kMaxCatchUpSteps) {
        forgotten_ += static_cast<double>(due - kMaxCatchUpSteps) * interval_;
        due = kMaxCatchUpSteps;
        ++stallsCut_;
    }
    const bool heldBack = due > most;
    due = std::min(due, most);
    if (due <= 0) return 0;
    steps_ += static_cast<std::uint64_t>(due);
    if (!heldBack) {
        sampledGame_ = gameTime();
        sampledWall_ = counted(now);
        largestGap_ = std::max(largestGap_, std::abs(sampledGame_ - sampledWall_));
    }
    return static_cast<int>(due);
}

double FramePacer::untilNextStep(double now) const {
    return std::max(0.0, gameTime() - counted(now));
}

void FramePacer::restart(double now) {
    // Nothing is owed for the time away: the next step is due now.
    forgotten_ = now - start_ - gameTime();
}

} // namespace tg::host
