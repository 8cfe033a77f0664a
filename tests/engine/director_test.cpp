// The director: the fade between scenes, the stopped loop, the view's stretch, and schedules.
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tg;

namespace {

// Remembers the veil of each frame (the alpha of an untextured full-screen quad).
struct VeilRecorder : Renderer {
    // One entry per frame drawn; it stays 0 when the frame has no untextured quad.
    std::vector<int> veils;
    int quads = 0;
    void beginFrame() override {
        // The entry is pushed here because drawQuad writes to the last one; drawing before the
        // first beginFrame would reach into an empty vector.
        veils.push_back(0);
        quads = 0;
    }
    void drawQuad(const Texture* texture, const Quad& q) override {
        ++quads;
        // One corner is enough, as the veil has the same alpha all over. With several untextured
        // quads in a frame the last one counts.
        if (!texture) veils.back() = q.v[0].color.a;
    }
    void endFrame() override {}
};

// Counts the touches that reach a node, claiming and swallowing each. The listener keeps a pointer
// to the counter, which must therefore outlive any touch sent to it.
struct TouchCounter {
    int began = 0;
    EventListenerTouchOneByOne* attach(Node* node) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [this](Touch*, Event*) {
            ++began;
            return true;
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
};

} // namespace

TEST(DirectorFade, HalfToBlackHalfBackThenTheOldSceneIsReleased) {
    Harness h;
    VeilRecorder recorder;
    Director& d = Director::instance();
    d.setRenderer(&recorder);
    Scene* first = Scene::create();
    // The test's own reference keeps the scene alive after the Director lets go, so its count can
    // still be read: 2 during the fade, 1 after it. The release further down balances this one.
    first->retain();
    h.run(first);
    Scene* second = Scene::create();
    d.replaceScene(second);
    // Drops the frames drawn before the fade, so that index 0 is the fade's first frame.
    recorder.veils.clear();
    int frames = 0;
    while (d.isInTransition()) {
        EXPECT_EQ(first->referenceCount(), 2) << "the old scene lives while it fades";
        h.stepFrames(1);
        ++frames;
    }
    // The recorder is destroyed before the harness, so the Director must forget it first. Doing
    // this ahead of the ASSERT below matters, because a failed ASSERT returns at once.
    d.setRenderer(nullptr);
    EXPECT_EQ(frames, 15); // 0.5 s at 30 frames a second
    EXPECT_EQ(d.getRunningScene(), second);
    EXPECT_EQ(first->referenceCount(), 1) << "released when the fade ends";
    EXPECT_FALSE(first->isRunning());
    first->release();
    // Darkening to black at the middle, lifting after; the last frame is clear.
    ASSERT_EQ(recorder.veils.size(), 15u);
    for (int i = 1; i < 7; ++i)
        EXPECT_GT(recorder.veils[i], recorder.veils[i - 1]) << i;
    // Fifteen frames have their middle at 7.5, so no frame is fully black. The eighth is half a
    // frame past it, and a linear fade gives 255 * 14 / 15 = 238 there.
    EXPECT_GE(recorder.veils[7], 238);
    for (int i = 8; i < 14; ++i)
        EXPECT_LT(recorder.veils[i], recorder.veils[i - 1]) << i;
    EXPECT_EQ(recorder.veils[14], 0);
}

TEST(DirectorFade, NoTouchReachesEitherSceneMeanwhile) {
    Harness h;
    Director& d = Director::instance();
    Scene* first = Scene::create();
    TouchCounter oldCount, newCount;
    oldCount.attach(first);
    h.run(first);
    Scene* second = Scene::create();
    newCount.attach(second);
    d.replaceScene(second);
    // The replacement already blocks touches when it is requested, not just from the first frame
    // of the fade.
    h.tap({100, 100}); // before the fade has even started
    h.stepFrames(1);
    while (d.isInTransition()) {
        h.tap({100, 100});
        h.stepFrames(1);
    }
    EXPECT_EQ(oldCount.began, 0);
    EXPECT_EQ(newCount.began, 0);
    h.tap({100, 100});
    // This last tap shows that the new scene's listener does work, so the zeros above come from
    // the fade and not from a dead listener.
    EXPECT_EQ(newCount.began, 1);
}

TEST(DirectorFade, ALaterReplaceWaitsForTheFadeInProgress) {
    Harness h;
    Director& d = Director::instance();
    h.run(Scene::create());
    Scene* second = Scene::create();
    d.replaceScene(second);
    // Three frames into the first fade the third scene is requested; twelve more complete the
    // fifteen, and the second scene must be fully in place by then.
    h.stepFrames(3);
    Scene* third = Scene::create();
    d.replaceScene(third);
    h.stepFrames(12); // the first fade ends in its 15th frame
    EXPECT_EQ(d.getRunningScene(), second);
    EXPECT_EQ(d.getOutgoingScene(), nullptr);
    // One frame more than the fifteen of a fade, as the waiting replacement has yet to start.
    h.stepFrames(16);
    EXPECT_EQ(d.getRunningScene(), third);
    EXPECT_FALSE(d.isInTransition());
}

TEST(DirectorLoop, AStoppedLoopRunsNothingAndDrawsNothing) {
    Harness h;
    Director& d = Director::instance();
    VeilRecorder recorder;
    d.setRenderer(&recorder);
    Scene* scene = Scene::create();
    Node* n = Node::create();
    scene->addChild(n);
    h.run(scene);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    n->runAction(MoveBy::create(1, {30, 0}));
    // Taken after the scene has been started, so only frames drawn while the loop is stopped could
    // change it.
    const std::size_t drawn = recorder.veils.size();
    d.stopAnimation();
    h.stepSeconds(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(recorder.veils.size(), drawn);
    d.startAnimation();
    h.stepSeconds(1);
    // One second at 30 frames gives 30 ticks. The stopped second is not made up afterwards, or
    // there would be 60.
    EXPECT_EQ(ticks, 30);
    EXPECT_FLOAT_EQ(n->getPositionX(), 30);
    d.setRenderer(nullptr);
}

TEST(DirectorLoop, EndStopsTheLoop) {
    Harness h;
    Director& d = Director::instance();
    h.run(Scene::create());
    // Read before end(), which must take effect without counting another frame.
    const auto frames = d.getTotalFrames();
    d.end();
    h.stepFrames(3);
    EXPECT_TRUE(d.hasEnded());
    EXPECT_EQ(d.getTotalFrames(), frames);
}

TEST(View, StretchToFillScalesXAndYIndependently) {
    Harness h;
    View* view = View::create("thisGame");
    view->setFrameSize(1280, 1024);
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
    // 1280 / 960 is about 1.33 and 1024 / 640 is 1.6. The axes differ, so nothing is cropped and
    // the visible area is the whole design from (0, 0).
    EXPECT_FLOAT_EQ(view->getScaleX(), 1280.0f / 960);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.6f);
    EXPECT_EQ(view->getVisibleSize(), Size(960, 640));
    EXPECT_EQ(view->getVisibleOrigin(), Vec2(0, 0));
    // Window pixels (top-left origin) to design units (lower-left origin).
    const Vec2 p = view->convertFrameToDesign(640, 256);
    // x is 640 / 1.333 = 480. y is 256 / 1.6 = 160 from the top, which is 640 - 160 = 480 from the
    // bottom.
    EXPECT_FLOAT_EQ(p.x, 480);
    EXPECT_FLOAT_EQ(p.y, 480);
    EXPECT_EQ(view->getName(), "thisGame");
}

TEST(Schedules, IntervalRepeatDelayAndKeys) {
    Harness h;
    Scene* scene = Scene::create();
    Node* n = Node::create();
    scene->addChild(n);
    h.run(scene);
    std::vector<std::uint64_t> polls, once, limited;
    // Callbacks run before their frame is added to the total, so the recorders add 1 to number the
    // first frame 1.
    auto now = [] { return Director::instance().getTotalFrames(); };
    const auto start = now();
    // At 30 frames a second, 0.2 s is six frames; the first call comes after a full interval, not
    // at once.
    n->schedule([&](float) { polls.push_back(now() - start + 1); }, 0.2f, "collectDataKey");
    n->scheduleOnce([&](float) { once.push_back(now() - start + 1); }, 0.5f, "once");
    // Interval 0.1 s, two repeats, delay 0.3 s: the first call falls in frame 9, and the repeats
    // follow three frames apart in 12 and 15. Two repeats thus mean three calls.
    n->schedule([&](float) { limited.push_back(now() - start + 1); }, 0.1f, 2, 0.3f, "limited");
    EXPECT_TRUE(n->isScheduled("collectDataKey"));
    h.stepSeconds(1.0);
    EXPECT_EQ(polls, (std::vector<std::uint64_t>{6, 12, 18, 24, 30}));
    EXPECT_EQ(once, (std::vector<std::uint64_t>{15}));
    EXPECT_EQ(limited, (std::vector<std::uint64_t>{9, 12, 15}));
    // A finished one-shot gives up its key by itself.
    EXPECT_FALSE(n->isScheduled("once"));

    n->unschedule("collectDataKey");
    h.stepSeconds(1.0);
    EXPECT_EQ(polls.size(), 5u);
}

TEST(Schedules, PauseWithTheirNodeAndMayUnscheduleThemselves) {
    Harness h;
    Scene* scene = Scene::create();
    Node* n = Node::create();
    scene->addChild(n);
    h.run(scene);
    int calls = 0;
    n->schedule(
        [&](float) {
            // The entry is removed while its own callback is running. The third call is the last,
            // though seven of the ten frames are still to come.
            if (++calls == 3) n->unschedule("self");
        },
        "self");
    h.stepFrames(10);
    EXPECT_EQ(calls, 3);

    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    n->pause();
    h.stepSeconds(1);
    EXPECT_EQ(ticks, 0);
    n->resume();
    h.stepSeconds(1);
    // Every third frame for one second. Time spent paused is not saved up, which would have
    // brought further calls.
    EXPECT_EQ(ticks, 10);
}
