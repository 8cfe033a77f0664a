#pragma once
// A host's frame loop in game time: each loop runs the director steps that are due, draws only the
// last of them (the newest state is the one shown), and then waits on its clock for the next step.
// The clock is handed in, so a test can make it jump.

#include "platform/shared/FramePacer.h"

#include <cstdint>
#include <functional>

namespace tg::host {

class Clock;

class PacedLoop {
public:
    enum class Pacing {
        // A window the player plays: as many steps as the clock has moved on (FramePacer), so a
        // machine that draws slowly plays at the right speed with fewer pictures.
        RealTime,
        // Scripts and the autoplay in a window: one step a loop, at deadlines one interval apart
        // (more than a frame late restarts them), so they play the same on every machine.
        OneStepAFrame,
        // Headless: one step a loop, as fast as the loop goes.
        Unpaced,
    };
    // What a host does around each step; either may be empty.
    struct StepHooks {
        std::function<void()> before;
        std::function<void()> after;
    };

    // interval: seconds of game time a step (the director's).
    PacedLoop(Clock& clock, Pacing pacing, double interval);

    // The clock starts now, with the first step due at once.
    void start();
    // Runs the steps due now, at most most: in real time as many as the clock asks (after a stall
    // at most FramePacer::kMaxCatchUpSteps, the rest forgotten), else one. Answers the steps run.
    int runDueSteps(std::int64_t most = FramePacer::kMaxCatchUpSteps, const StepHooks& hooks = {});
    // Runs count director steps with only the last drawn; a step that ends the game is the last.
    // Answers the steps run.
    int runSteps(std::int64_t count, const StepHooks& hooks = {});
    // Sleeps on the clock until the next step is due (unpaced: returns at once).
    void waitForNextStep();
    // After a pause (the game in the background): the time away is not owed; a step is due now.
    void resume();

    Pacing pacing() const { return pacing_; }
    std::uint64_t stepsRun() const { return stepsRun_; }
    // Real time: what the pacing came to.
    const FramePacer& pacer() const { return pacer_; }

private:
    // The clock as the loop counts it: a clock set back (by hand, or a faked one) counts as no
    // time passed, never as a long wait for time that has already been played.
    double now();
    // Sleeps at most one interval: whatever the clock says, the loop looks at its events (the
    // window's close button, a signal) at least once a step.
    void sleep(double seconds);

    Clock& clock_;
    Pacing pacing_;
    double interval_;
    FramePacer pacer_;
    double nextStepAt_ = 0; // one step a frame: the next deadline (seconds on the clock)
    std::uint64_t stepsRun_ = 0;
    double lastReading_ = 0; // the clock's last reading
    double setBack_ = 0;     // how far the clock has gone back in all, added to its readings
    bool read_ = false;
};

} // namespace tg::host
