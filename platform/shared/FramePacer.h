#pragma once
// Real-time pacing for a window the player plays: game time moves in the director's fixed steps,
// as many of them per loop as the wall clock has moved on, so a machine that draws slowly plays
// at the right speed with fewer pictures instead of in slow motion. Pure arithmetic on the times
// it is handed (seconds), so tests can drive it.

#include <cstdint>

namespace tg::host {

class FramePacer {
public:
    // After a stall longer than this many steps (a suspended laptop, a dragged window) the game
    // runs this many and forgets the rest of the time instead of racing through it.
    static constexpr int kMaxCatchUpSteps = 15;

    explicit FramePacer(double interval) : interval_(interval) {}

    // The clock starts at now, with the first step due at once.
    void start(double now);
    // The steps to run now (0 when the next is not due yet), at most most; they are no longer owed.
    int takeDueSteps(double now, std::int64_t most = kMaxCatchUpSteps);
    // Seconds until the next step is due (0 when one is).
    double untilNextStep(double now) const;
    // After a pause (the game in the background): the time away is not owed; a step is due now.
    void restart(double now);

    // --- what the run came to
    std::uint64_t steps() const { return steps_; }
    double gameTime() const { return static_cast<double>(steps_) * interval_; }
    // Wall-clock seconds since start, less the time forgotten after stalls and pauses.
    double counted(double now) const { return now - start_ - forgotten_; }
    // The game time and the counted wall clock when the last loop took every step due (a loop
    // held back by most, at the end of a run, is not counted).
    double sampledGameTime() const { return sampledGame_; }
    double sampledWallClock() const { return sampledWall_; }
    // The largest distance between the game time and the counted wall clock just after a loop
    // took every step due (at most one interval).
    double largestGap() const { return largestGap_; }
    int stallsCut() const { return stallsCut_; }

private:
    double interval_;
    double start_ = 0;
    double forgotten_ = 0;
    std::uint64_t steps_ = 0;
    double largestGap_ = 0;
    double sampledGame_ = 0;
    double sampledWall_ = 0;
    int stallsCut_ = 0;
};

} // namespace tg::host
