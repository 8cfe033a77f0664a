#include "platform/shared/PacedLoop.h"

#include "engine/scene/Director.h"
#include "platform/shared/Clock.h"

#include <algorithm>

namespace tg::host {

PacedLoop::PacedLoop(Clock& clock, Pacing pacing, double interval)
    : clock_(clock), pacing_(pacing), interval_(interval), pacer_(interval) {}

double PacedLoop::now() {
    const double reading = clock_.now();
    if (read_ && reading < lastReading_) setBack_ += lastReading_ - reading;
    lastReading_ = reading;
    read_ = true;
    return reading + setBack_;
}

void PacedLoop::sleep(double seconds) {
    clock_.sleep(std::min(seconds, interval_));
}

void PacedLoop::start() {
    const double now = this->now();
    pacer_.start(now);
    nextStepAt_ = now;
}

int PacedLoop::runDueSteps(std::int64_t most, const StepHooks& hooks) {
    if (most <= 0) return 0;
    return runSteps(pacing_ == Pacing::RealTime ? pacer_.takeDueSteps(now(), most) : 1, hooks);
}

int PacedLoop::runSteps(std::int64_t count, const StepHooks& hooks) {
    Director& director = Director::instance();
    int run = 0;
    for (std::int64_t i = 0; i < count && (i == 0 || !director.hasEnded()); ++i) {
        if (hooks.before) hooks.before();
        // Only the newest state is shown: the steps before it catch the game up unseen.
        director.mainLoop(i + 1 == count);
        if (hooks.after) hooks.after();
        ++run;
    }
    stepsRun_ += static_cast<std::uint64_t>(run);
    return run;
}

void PacedLoop::waitForNextStep() {
    switch (pacing_) {
    case Pacing::RealTime:
        // The steps themselves are counted at the next loop.
        sleep(pacer_.untilNextStep(now()));
        return;
    case Pacing::OneStepAFrame: {
        // Deadlines, not sleeps of one interval, so the frame's own work does not slow the game.
        nextStepAt_ += interval_;
        const double now = this->now();
        if (now < nextStepAt_) {
            sleep(nextStepAt_ - now);
        } else if (now - nextStepAt_ > interval_) {
            // More than a frame late (a stall, a dragged window): start afresh instead of racing.
            nextStepAt_ = now;
        }
        return;
    }
    case Pacing::Unpaced:
        return;
    }
}

void PacedLoop::resume() {
    const double now = this->now();
    pacer_.restart(now);
    nextStepAt_ = now;
}

} // namespace tg::host
