// The paced loop on a clock the test moves: what is drawn when a loop takes several steps, and
// how much game time a stall costs.
#include "platform/shared/PacedLoop.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/shared/Clock.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace tg::host {
namespace {

constexpr double kStep = 1.0 / 30;

// Stands still until the test moves it; a sleep moves it on by what was asked.
class FakeClock : public Clock {
public:
    double now() override { return time; }
    void sleep(double seconds) override {
        if (seconds > 0) time += seconds;
    }
    double time = 100;
};

// Counts the steps it has lived through and the game time they brought, and draws one quad as
// far right as its count: a frame's picture says which step it shows.
class StepCounter : public Node {
public:
    static StepCounter* create() { return makeAutoreleased<StepCounter>(); }
    bool init() override {
        if (!Node::init()) return false;
        schedule(
            [this](float dt) {
                ++steps;
                seconds += dt;
            },
            "count");
        return true;
    }
    void draw(Renderer& renderer, const AffineTransform&, std::uint8_t, Color3B) override {
        Quad quad{};
        for (QuadVertex& v : quad.v)
            v.position = {static_cast<float>(steps), 0};
        renderer.drawQuad(nullptr, quad);
    }
    int steps = 0;
    double seconds = 0;
};

// One entry a drawn frame: the step count its picture shows.
class DrawnFrames : public Renderer {
public:
    void beginFrame() override { shown.push_back(-1); }
    void drawQuad(const Texture*, const Quad& quad) override {
        shown.back() = static_cast<int>(quad.v[0].position.x);
    }
    void endFrame() override {}
    std::vector<int> shown;
};

class PacedLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* scene = Scene::create();
        counter_ = StepCounter::create();
        scene->addChild(counter_);
        harness_.run(scene); // entered, and one step counted
        Director::instance().setRenderer(&frames_);
    }
    void TearDown() override { Director::instance().setRenderer(nullptr); }

    Harness harness_;
    StepCounter* counter_ = nullptr;
    DrawnFrames frames_;
    FakeClock clock_;
};

TEST_F(PacedLoopTest, ALoopOfSeveralStepsShowsTheLast) {
    PacedLoop loop(clock_, PacedLoop::Pacing::RealTime, kStep);
    loop.start();
    ASSERT_EQ(loop.runDueSteps(), 1);
    ASSERT_EQ(frames_.shown, std::vector<int>{counter_->steps});
    // A slow frame: the clock jumps four steps and a half at once.
    clock_.time += 4.5 * kStep;
    frames_.shown.clear();
    EXPECT_EQ(loop.runDueSteps(), 4);
    EXPECT_EQ(frames_.shown, std::vector<int>{counter_->steps}) << "one picture, of the newest step";
    EXPECT_EQ(loop.stepsRun(), 5u);
}

TEST_F(PacedLoopTest, ALongStallCostsAtMostHalfASecondOfGameTime) {
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "back from the background" : "a stalled process");
        PacedLoop loop(clock_, PacedLoop::Pacing::RealTime, kStep);
        loop.start();
        loop.runDueSteps();
        loop.waitForNextStep();
        // The machine asleep for ten minutes, or the window away as long.
        clock_.time += 600;
        if (inBackground) loop.resume();
        const double before = counter_->seconds;
        loop.runDueSteps();
        EXPECT_LE(counter_->seconds - before, 0.5 + 1e-6);
        // Then real time again: the next step a step away, one step a step.
        for (int i = 0; i < 3; ++i) {
            const double at = clock_.time;
            loop.waitForNextStep();
            EXPECT_LE(clock_.time - at, kStep + 1e-9);
            EXPECT_EQ(loop.runDueSteps(), 1);
        }
    }
}

// Scripts and headless runs take one step a loop whatever the clock does. In a window each loop
// waits for its deadline; a loop that comes more than a step late starts the deadlines afresh
// instead of racing through the ones it missed.
TEST_F(PacedLoopTest, OneStepAFramePlaysOnAfterAStall) {
    const struct {
        PacedLoop::Pacing pacing;
        std::vector<double> waits; // after a loop in time, a loop 5 s late, a loop in time
    } cases[] = {
        {PacedLoop::Pacing::OneStepAFrame, {kStep, 0, kStep}},
        {PacedLoop::Pacing::Unpaced, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        PacedLoop loop(clock_, c.pacing, kStep);
        loop.start();
        frames_.shown.clear();
        std::vector<double> waits;
        for (const double stall : {0.0, 5.0, 0.0}) {
            EXPECT_EQ(loop.runDueSteps(), 1);
            clock_.time += stall;
            const double at = clock_.time;
            loop.waitForNextStep();
            waits.push_back(clock_.time - at);
        }
        ASSERT_EQ(waits.size(), c.waits.size());
        for (std::size_t i = 0; i < waits.size(); ++i)
            EXPECT_NEAR(waits[i], c.waits[i], 1e-9) << "loop " << i;
        EXPECT_EQ(frames_.shown.size(), 3u);
    }
}

// A clock set back a minute (by hand, or a faked one) is no time passed: the loop neither freezes
// for the minute it has already played nor ever sleeps longer than a step.
TEST_F(PacedLoopTest, AClockThatGoesBackCountsAsNoTimePassed) {
    for (const auto pacing : {PacedLoop::Pacing::RealTime, PacedLoop::Pacing::OneStepAFrame}) {
        SCOPED_TRACE(pacing == PacedLoop::Pacing::RealTime ? "real time" : "one step a frame");
        PacedLoop loop(clock_, pacing, kStep);
        loop.start();
        for (int i = 0; i < 10; ++i) {
            loop.runDueSteps();
            loop.waitForNextStep();
        }
        clock_.time -= 60;
        for (int i = 0; i < 5; ++i) {
            const double at = clock_.time;
            loop.waitForNextStep();
            EXPECT_LE(clock_.time - at, kStep + 1e-9) << "loop " << i;
            EXPECT_EQ(loop.runDueSteps(), 1) << "loop " << i;
        }
    }
}

} // namespace
} // namespace tg::host
