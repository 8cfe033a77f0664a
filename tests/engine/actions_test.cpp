// Actions and eases: end values, frame-exact timing of long sequences, eases over whole
// sequences, repeats, and stopping.
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

using namespace tg;

namespace {

// A running scene with one node, stepped by the harness at 1/30 s a frame. The scene holds the
// node, so the bare pointers stay good while it runs.
struct ActionsTest : ::testing::Test {
    Harness h;
    Scene* scene = nullptr;
    Node* node = nullptr;
    void SetUp() override {
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        h.run(scene);
    }
    std::uint64_t frame() const { return Director::instance().getTotalFrames(); }
};

} // namespace

TEST_F(ActionsTest, IntervalActionsReachTheirExactEndValues) {
    node->setPosition(10, 20);
    node->setOpacity(0);
    // The longest action, the move of 0.7 s, sets the length of the whole. The shorter ones finish
    // earlier and have to keep their end values until then.
    node->runAction(Spawn::create({
        MoveTo::create(0.7, {100, 200}),
        ScaleTo::create(0.4, 0.5f, 2.0f),
        RotateBy::create(0.3, 90),
        FadeIn::create(0.5),
        TintTo::create(0.2, 190, 190, 190),
    }));
    h.stepSeconds(0.7);
    // Compared without tolerance: the last step has to set the end value itself, not a sum of
    // small steps that comes close.
    EXPECT_EQ(node->getPosition(), Vec2(100, 200));
    EXPECT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getScaleY(), 2.0f);
    EXPECT_EQ(node->getRotation(), 90.0f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), (Color3B{190, 190, 190}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, MoveByIsHalfwayAtHalfTime) {
    node->runAction(MoveBy::create(1.0, {30, -60}));
    h.stepSeconds(0.5);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-4);
    EXPECT_NEAR(node->getPositionY(), -30, 1e-4);
}

// A long table of uneven waits fires each step, the last one included, in exactly the frame in
// which its summed time is reached.
TEST_F(ActionsTest, LongTableOfWaitsDoesNotDrift) {
    // Many of these are no whole number of frames, so rounding each wait up by itself would add
    // up. The fifth brings the sum to 4.1333 s, or 123.999 frames, and so fires in frame 124.
    const std::vector<double> waits = {0.5,    1.2, 0.3,    2.1,    0.0333, 1.0,    0.7,    0.1, 3.5, 0.2,
                                       1.6667, 0.4, 0.8,    0.9,    0.05,   2.0,    0.3333, 1.1, 0.6, 0.25,
                                       0.75,   1.3, 0.1667, 0.4333, 2.2,    0.5667, 0.9667, 1.4};
    ASSERT_EQ(waits.size(), 28u);
    std::vector<FiniteTimeAction*> steps;
    std::vector<std::uint64_t> firedAt(waits.size(), 0);
    const std::uint64_t start = frame();
    for (std::size_t i = 0; i < waits.size(); ++i) {
        steps.push_back(DelayTime::create(waits[i]));
        // The index is copied because the loop moves on before the call-back runs. The + 1 numbers
        // frames from 1, as the frame in progress is not yet in the total.
        steps.push_back(CallFunc::create([&, i] { firedAt[i] = frame() - start + 1; }));
    }
    node->runAction(Sequence::create(steps));
    // The extra second leaves room for the last step to come late, so that a drift shows as a
    // wrong frame number.
    h.stepSeconds(std::accumulate(waits.begin(), waits.end(), 0.0) + 1);

    double sum = 0;
    for (std::size_t i = 0; i < waits.size(); ++i) {
        sum += waits[i];
        // The first frame whose time (frames × 1/30 s) reaches the summed wait.
        const auto expected = static_cast<std::uint64_t>(std::ceil(sum * 30 - 1e-6));
        // The small amount taken off before rounding up keeps a sum that lands a hair above a
        // whole frame from counting as the next one. Nothing can fire before frame 1.
        EXPECT_EQ(firedAt[i], std::max<std::uint64_t>(expected, 1)) << "step " << i << " at " << sum << " s";
    }
}

TEST_F(ActionsTest, EaseAppliesToAWholeSequenceAsOneInterval) {
    // Two moves of 1 s under one cubic in-out: the curve spans both moves.
    node->runAction(
        EaseCubicInOut(Sequence::create({MoveBy::create(1.0, {100, 0}), MoveBy::create(1.0, {100, 0})})));
    h.stepSeconds(0.5);
    // t = 0.25 of the whole: eased 4 t^3 = 0.0625 of 2 s = 0.125 s into the first move.
    EXPECT_NEAR(node->getPositionX(), 12.5, 0.01);
    h.stepSeconds(0.5);
    EXPECT_NEAR(node->getPositionX(), 100, 0.01); // t = 0.5: exactly between the moves
    h.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 200);
}

TEST(EaseCurves, StandardShapes) {
    struct Case {
        EaseType type;
        double t, expected;
    };
    // Worked by the usual formulas: cubic at 0.75 is 1 - 4 × 0.25^3 = 0.9375, exponential at 0.25
    // is half of 2^-5 = 0.015625, and bounce at 0.25 is (1 - 0.765625) / 2 = 0.1171875.
    const Case cases[] = {
        {EaseType::CubicInOut, 0.25, 0.0625},
        {EaseType::CubicInOut, 0.75, 0.9375},
        {EaseType::ExponentialInOut, 0.25, 0.015625},
        {EaseType::ExponentialInOut, 0.5, 0.5},
        {EaseType::BounceInOut, 0.25, 0.1171875},
        {EaseType::BounceInOut, 0.5, 0.5},
        {EaseType::BackInOut, 0.5, 0.5},
        {EaseType::Linear, 0.3, 0.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.type, c.t), c.expected, 1e-6) << static_cast<int>(c.type);
    // Back in-out overshoots below 0 early and above 1 late.
    EXPECT_LT(ease(EaseType::BackInOut, 0.1), 0);
    EXPECT_GT(ease(EaseType::BackInOut, 0.9), 1);
    // Goes through the eases by number up to ElasticInOut, so one added after it would not be
    // reached. The plain exponential formula gives about 0.0005 at t = 0, so the tight tolerance
    // asks for exact ends.
    for (int i = 0; i <= static_cast<int>(EaseType::ElasticInOut); ++i) {
        EXPECT_NEAR(ease(static_cast<EaseType>(i), 0), 0, 1e-9) << i;
        EXPECT_NEAR(ease(static_cast<EaseType>(i), 1), 1, 1e-9) << i;
    }
}

TEST_F(ActionsTest, RepeatForeverCarriesLeftOverTimeAndReturnsHome) {
    // A shake: out and back under one exponential ease, forever. After every whole cycle the
    // node is home again.
    node->setPosition(50, 50);
    node->runAction(RepeatForever::create(EaseExponentialInOut(
        Sequence::create({MoveBy::create(0.2, {7, -3}), MoveBy::create(0.2, {-7, 3})}))));
    for (int cycle = 1; cycle <= 5; ++cycle) {
        h.stepFrames(12); // 0.4 s
        EXPECT_NEAR(node->getPositionX(), 50, 1e-3) << "cycle " << cycle;
        EXPECT_NEAR(node->getPositionY(), 50, 1e-3) << "cycle " << cycle;
    }
    // Half a cycle more: the ease is 0.5 at its middle, so exactly the first move is done and x is
    // 50 + 7.
    h.stepFrames(6);
    EXPECT_NEAR(node->getPositionX(), 57, 1e-3);
}

TEST_F(ActionsTest, RepeatRunsItsActionNTimes) {
    int calls = 0;
    // Four rounds of 0.1 s are over after 0.4 s; the rest of the second shows that no fifth call
    // follows.
    node->runAction(
        Repeat::create(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++calls; })}), 4));
    h.stepSeconds(1.0);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, BounceCycleWithEqualScalesSettlesThere) {
    // One cycle lasts 4 × 0.3 = 1.2 s. From the second on, each ScaleTo starts at the scale it is
    // going to, so even a bounce that runs the sequence back and forth must not change it.
    node->runAction(RepeatForever::create(
        EaseBounceInOut(Sequence::create({DelayTime::create(0.3), ScaleTo::create(0.3, 1.2f),
                                          DelayTime::create(0.3), ScaleTo::create(0.3, 1.2f)}))));
    h.stepSeconds(1.2);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f);
    h.stepSeconds(0.7);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f);
}

TEST_F(ActionsTest, StoppingActions) {
    Action* a = node->runAction(MoveBy::create(1.0, {100, 0}));
    Action* b = node->runAction(ScaleTo::create(1.0, 2.0f));
    b->setTag(7);
    h.stepSeconds(0.5);
    node->stopAction(a);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7), b);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Stopping leaves the node where it was, halfway, without a jump to the end or back to the
    // start.
    const Vec2 where = node->getPosition();
    h.stepSeconds(0.5);
    EXPECT_EQ(node->getPosition(), where);

    node->runAction(MoveBy::create(1.0, {100, 0}));
    node->runAction(RotateBy::create(1.0, 10));
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallBackMayStopEveryActionOfItsNode) {
    int after = 0;
    // The call-back removes the very sequence that is running it, and the endless turn as well.
    // The next call-back would be due in the same frame, so the sequence has to notice at once
    // that it was stopped.
    node->runAction(
        Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { node->stopAllActions(); }),
                          CallFunc::create([&] { ++after; })}));
    node->runAction(RepeatForever::create(RotateBy::create(0.5, 30)));
    h.stepSeconds(0.5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallFuncHoldsItsHolderUntilItIsGone) {
    Node* held = Node::create();
    held->retain();
    h.stepFrames(1); // the pool lets go of its reference
    // create and retain make two references, and the pool's goes after the frame, leaving one. The
    // call-back adds its own until the finished sequence is let go, which brings the count back to
    // one.
    node->runAction(Sequence::create({DelayTime::create(0.2), CallFunc::create(held, [] {})}));
    EXPECT_EQ(held->referenceCount(), 2); // ours and the call-back's
    h.stepSeconds(0.5);
    EXPECT_EQ(held->referenceCount(), 1);
    held->release();
}

TEST_F(ActionsTest, ActionsStopWhenTheirNodeLeavesTheScene) {
    Node* child = Node::create();
    scene->addChild(child);
    child->runAction(RepeatForever::create(RotateBy::create(1.0, 360)));
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    // Our own reference keeps the child alive past its removal, so that its actions can still be
    // counted.
    child->retain();
    child->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    child->release();
}

TEST_F(ActionsTest, PausedNodeHoldsItsActions) {
    node->runAction(MoveBy::create(1.0, {30, 0}));
    node->pause();
    // Had the move gone on during the pause, it would be finished here. After resuming it still
    // needs its full second.
    h.stepSeconds(1.0);
    EXPECT_EQ(node->getPositionX(), 0);
    node->resume();
    h.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionsTest, InstantActions) {
    Node* child = Node::create();
    scene->addChild(child);
    // Each wait is three frames, so Show is due in frame 3 and RemoveSelf in frame 6; the checks
    // come one frame later, after 4 and 7. The child may be gone after that, so only the scene is
    // asked.
    child->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1), Show::create(),
                                       DelayTime::create(0.1), RemoveSelf::create()}));
    h.stepFrames(1);
    EXPECT_FALSE(child->isVisible());
    h.stepFrames(3);
    EXPECT_TRUE(child->isVisible());
    h.stepFrames(3);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}
