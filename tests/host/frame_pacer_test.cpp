// Real-time pacing: steps as the wall clock asks, a cap after a stall, nothing owed after a pause.
#include "platform/shared/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tg::host {
namespace {

constexpr double kStep = 1.0 / 30;

// Loops of the given lengths (seconds each, the drawing included): the steps each one runs.
std::vector<int> stepsFor(FramePacer& pacer, const std::vector<double>& loops) {
    double now = 100;
    pacer.start(now);
    std::vector<int> out;
    for (double length : loops) {
        out.push_back(pacer.takeDueSteps(now));
        now += length;
    }
    return out;
}

TEST(FramePacer, RunsAsManyStepsAsTheWallClockAsks) {
    const struct {
        const char* what;
        std::vector<double> loops;
        std::vector<int> steps;
    } cases[] = {
        {"a machine that keeps up", {kStep, kStep, kStep, kStep}, {1, 1, 1, 1}},
        {"60 ms a frame", {0.06, 0.06, 0.06, 0.06, 0.06}, {1, 1, 2, 2, 2}},
        {"a loop quicker than a step", {0.01, 0.01, 0.01, 0.01, 0.01}, {1, 0, 0, 0, 1}},
        {"one slow frame, then back to speed", {kStep, 0.2, kStep, kStep}, {1, 1, 6, 1}},
        {"a long stall is cut", {kStep, 5.0, kStep}, {1, 1, FramePacer::kMaxCatchUpSteps}},
    };
    for (const auto& c : cases) {
        FramePacer pacer(kStep);
        EXPECT_EQ(stepsFor(pacer, c.loops), c.steps) << c.what;
        EXPECT_LE(pacer.largestGap(), kStep + 1e-9) << c.what;
    }
}

// Twenty seconds at 60 ms a frame: the game time follows the wall clock to within one step.
TEST(FramePacer, SlowFramesKeepTheGameAtRealSpeed) {
    FramePacer pacer(kStep);
    double now = 0;
    pacer.start(now);
    int drawn = 0;
    while (now < 20) {
        if (pacer.takeDueSteps(now) > 0) ++drawn;
        now += 0.06;
    }
    EXPECT_NEAR(pacer.gameTime(), 20, kStep);
    EXPECT_LE(pacer.largestGap(), kStep + 1e-9);
    EXPECT_EQ(pacer.stallsCut(), 0);
    EXPECT_NEAR(drawn, 20 / 0.06, 1);
}

TEST(FramePacer, AStallOrAPauseIsNotPlayedThrough) {
    FramePacer pacer(kStep);
    pacer.start(0);
    EXPECT_EQ(pacer.takeDueSteps(0), 1);
    EXPECT_DOUBLE_EQ(pacer.untilNextStep(0.01), kStep - 0.01);
    // A suspended laptop: 10 minutes later only the cap is run, and the next step is a step away.
    EXPECT_EQ(pacer.takeDueSteps(600), FramePacer::kMaxCatchUpSteps);
    EXPECT_EQ(pacer.stallsCut(), 1);
    EXPECT_GT(pacer.untilNextStep(600), 0);
    EXPECT_LE(pacer.untilNextStep(600), kStep + 1e-9);
    // Back from the background: one step now, none owed for the time away.
    pacer.restart(900);
    EXPECT_NEAR(pacer.untilNextStep(900), 0, 1e-9);
    EXPECT_EQ(pacer.takeDueSteps(900), 1);
    EXPECT_EQ(pacer.takeDueSteps(900 + kStep), 1);
    EXPECT_EQ(pacer.stallsCut(), 1);
    // The frame limit holds the last loop of a run back: what it takes is at most what is left,
    // and that loop says nothing of the pacing.
    const double sampled = pacer.sampledWallClock();
    EXPECT_EQ(pacer.takeDueSteps(900 + 5 * kStep, 1), 1);
    EXPECT_EQ(pacer.sampledWallClock(), sampled);
    EXPECT_LE(pacer.largestGap(), kStep + 1e-9);
}

} // namespace
} // namespace tg::host
