// The map of houses: the first-visit intro frame by frame (its skip: levels_test), the short entry, dead
// houses until they have appeared, and the stage lock polled from the settings store.
#include "app/SettingsKeys.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "levels/dressup/GamePlayScenceDressUp.h"
#include "levels/stage/GamePlaySceneStage.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/MainMenu.h"
#include "tests/game/GameHarness.h"
#include "tests/game/Lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tg;

namespace {

// frame holds the frames run since the scene was entered. It stays right only while a test moves
// time through stepToFrame(); a direct h.stepFrames() is not counted.
struct SelectionTest : ::testing::Test {
    GamePlaySceneSelection* enter() {
        // Built in one frame, entered in the next, as when a button leads here: the pool is
        // drained in between.
        RefPtr<Scene> scene(GamePlaySceneSelection::createScene());
        // The RefPtr above keeps the scene alive here. Without it the drain would free a scene
        // that nobody else holds yet.
        AutoreleasePool::instance().drain();
        h.run(scene.get());
        frame = 1; // the frame that entered the scene
        return selection();
    }
    // Looked up anew on each call, and null once another scene is running.
    static GamePlaySceneSelection* selection() { return runningLayer<GamePlaySceneSelection>(); }
    // Steps until `total` frames have run since the scene was entered.
    void stepToFrame(int total) {
        // Time cannot go back, so a smaller total fails here before a negative step count is
        // passed on. From frame 30, a total of 60 runs 30 more.
        ASSERT_GE(total, frame);
        h.stepFrames(total - frame);
        frame = total;
    }
    // The path starts at the map node. The centre is worked out at the time of the call, so it
    // follows a house that is still being animated.
    static Vec2 centreIn(const std::string& pathInMap) {
        return worldCentre(SceneLoader::find(selection()->getMap(), pathInMap));
    }
    int sounds(const std::string& text) const { return countContaining(h.soundLog(), text); }
    int selectionSounds() const { return sounds("sounds/selection.mp3"); }
    // A tap on house 0 answers: the click, and the dress-up level opens.
    void expectHouse0Opens() {
        h.tap(centreIn("House0"));
        // Exactly one sound since the start of the test, so this also shows that earlier taps on
        // the dead house did not click.
        EXPECT_EQ(selectionSounds(), 1);
        h.stepFrames(1);
        EXPECT_NE(runningLayer<GamePlayScenceDressUp>(), nullptr);
    }

    GameHarness h;
    int frame = 0;
};

// Which of a timeline's animations it is playing (or has played to the end).
std::string animationOf(const Timeline* timeline, const std::vector<std::string>& names) {
    // An animation is recognised by its first and last frame. One that has stopped at its end is
    // still reported, a name the timeline lacks is skipped, and the result is empty when none
    // matches.
    for (const std::string& name : names) {
        const AnimationInfo* info = timeline->getAnimationInfo(name);
        if (info && info->startIndex == timeline->getStartFrame() &&
            info->endIndex == timeline->getEndFrame())
            return name;
    }
    return "";
}

const std::vector<std::string> kCharacterAnimations = {"GirlCome",   "PopUpCome0", "PopUpCome1", "PopUpCome2",
                                                       "PopUpCome3", "PopUpOut0",  "PopUpOut1",  "PopUpOut2",
                                                       "PopUpOut3",  "GirlOut"};
const std::vector<std::string> kGirlAnimations = {"HayAni0", "PopUpAni0", "PopUpAni1", "PopUpAni2"};
const std::vector<std::string> kMapAnimations = {"itemCome", "CommonAni"};

// Each row of the table is checked one frame before it is due and again on that frame, which pins
// it to the exact frame.
TEST_F(SelectionTest, FirstVisitIntroRunsEachStepOnItsFrame) {
    GamePlaySceneSelection* s = enter();
    EXPECT_TRUE(h.settings().getBool(keys::selectionCheck, false)) << "written before the intro runs";

    enum Which { Character, Girl1, Girl2, Map };
    struct Step {
        // Seconds since the row before, not since the entry; the loop adds them up.
        double wait;
        Which which;
        const char* animation;
        const char* sound; // nullptr: none
    } steps[] = {
        {1.0, Character, "GirlCome", nullptr},
        {1.0, Girl1, "HayAni0", nullptr},
        {1.5, Character, "PopUpCome0", nullptr},
        {0.6666, Girl1, "PopUpAni1", "sounds/sele1.mp3"},
        {2.0, Character, "PopUpOut0", nullptr},
        {1.5, Character, "PopUpCome1", nullptr},
        {0.6666, Girl2, "PopUpAni1", "sounds/sele2.mp3"},
        {2.0, Character, "PopUpOut1", nullptr},
        {1.5, Character, "PopUpCome2", nullptr},
        {0.6666, Girl1, "PopUpAni1", "sounds/sele3.mp3"},
        {5.0, Character, "PopUpOut2", nullptr},
        {1.5, Character, "PopUpCome3", nullptr},
        {0.6666, Girl2, "PopUpAni1", "sounds/sele4.mp3"},
        {4.0, Character, "PopUpOut3", nullptr},
        {1.5, Character, "GirlOut", nullptr},
        {1.0, Map, "itemCome", nullptr},
        {1.66, Map, "CommonAni", nullptr},
    };
    // Reads the animation of the one timeline a row is about, so that a single loop can check the
    // girls, the popups and the map.
    auto state = [&](Which which) {
        switch (which) {
        case Character:
            return animationOf(s->getCharacterTimeline(), kCharacterAnimations);
        case Girl1:
            return animationOf(s->getGirlActionTimeline(0), kGirlAnimations);
        case Girl2:
            return animationOf(s->getGirlActionTimeline(1), kGirlAnimations);
        default:
            return animationOf(s->getMapTimeline(), kMapAnimations);
        }
    };

    double at = 0;
    int number = 0;
    for (const Step& step : steps) {
        ++number;
        at += step.wait;
        // The sum is converted, not each wait, so rounding does not pile up over the rows. The
        // first speech is due at 1.0 + 1.0 + 1.5 + 0.6666 = 4.1666 s.
        const int due = Harness::framesFor(at);
        stepToFrame(due - 1);
        // Row 10 expects girl 1 to play "PopUpAni1" as row 4 did, so this also requires that she
        // has left it in between.
        EXPECT_NE(state(step.which), step.animation) << "step " << number << " one frame early";
        if (step.sound) {
            EXPECT_EQ(sounds(step.sound), 0) << "step " << number;
        }
        // Holds up to one frame before the last row, so the check after the loop shows that the
        // houses come alive with that row.
        EXPECT_FALSE(s->areHousesEnabled()) << "step " << number;
        stepToFrame(due);
        EXPECT_EQ(state(step.which), step.animation) << "step " << number << " at frame " << due;
        if (step.sound) {
            EXPECT_EQ(sounds(step.sound), 1) << "step " << number;
        }
    }
    EXPECT_EQ(animationOf(s->getGirlActionTimeline(1), kGirlAnimations), "PopUpAni2");
    EXPECT_TRUE(s->areHousesEnabled());
    // Guards the table itself. HousesAreDeadUntilTheyHaveAppeared uses the same total as its time.
    EXPECT_NEAR(at, 27.8264, 1e-9);
}

TEST_F(SelectionTest, LaterVisitsShowTheHousesAfterTheShortEntry) {
    // Stored before the scene is built, as the scene chooses between the intro and the short entry
    // by it.
    h.settings().setBool(keys::selectionCheck, true);
    GamePlaySceneSelection* s = enter();
    stepToFrame(Harness::framesFor(2.0) - 1);
    EXPECT_EQ(animationOf(s->getMapTimeline(), kMapAnimations), "");
    stepToFrame(Harness::framesFor(2.0));
    EXPECT_EQ(animationOf(s->getMapTimeline(), kMapAnimations), "itemCome");
    // 2.0 s until the houses come and 1.66 s for them to appear, the same 1.66 s as in the last
    // row of the intro.
    stepToFrame(Harness::framesFor(3.66) - 1);
    EXPECT_FALSE(s->areHousesEnabled());
    stepToFrame(Harness::framesFor(3.66));
    EXPECT_TRUE(s->areHousesEnabled());
    EXPECT_EQ(animationOf(s->getMapTimeline(), kMapAnimations), "CommonAni");
    EXPECT_EQ(animationOf(s->getCharacterTimeline(), kCharacterAnimations), "") << "no girls on later visits";
    // Later than the 27.8264 s of the full intro, so any of its lines would have been heard by
    // now.
    stepToFrame(Harness::framesFor(30));
    for (const char* line : {"sounds/sele1.mp3", "sounds/sele2.mp3", "sounds/sele3.mp3", "sounds/sele4.mp3"})
        EXPECT_EQ(sounds(line), 0) << line;
}

TEST_F(SelectionTest, HousesAreDeadUntilTheyHaveAppeared) {
    GamePlaySceneSelection* s = enter();
    // One frame before the intro's last step the houses are drawn at full size, but dead. The
    // girls have left by then, so the tap skips nothing and the houses answer in the next frame.
    stepToFrame(Harness::framesFor(27.8264) - 1);
    // Fatal, since the tap below proves something only if the house is already there to be hit.
    ASSERT_FLOAT_EQ(SceneLoader::find(s->getMap(), "House0")->getScaleX(), 1.0f);
    h.tap(centreIn("House0"));
    EXPECT_EQ(selectionSounds(), 0);
    stepToFrame(frame + 1);
    // The early tap must not have been kept and carried out when the houses came alive.
    EXPECT_FALSE(Director::instance().isInTransition());
    expectHouse0Opens();
}

TEST_F(SelectionTest, HousesAreDeadWhileASkippedIntroBringsThemIn) {
    enter();
    // At 5.0 s the first girl is speaking: her line began at 4.1666 s and her popup leaves at
    // 6.1666 s.
    stepToFrame(Harness::framesFor(5.0));
    // The girls' layer covers the map, so a tap on a house skips the intro.
    h.tap(centreIn("House0"));
    EXPECT_EQ(sounds("stopAllEffects"), 2) << "the entry's and the skip's";
    // The skip starts the short entry afresh, so its 3.66 s count from the tap and not from the
    // scene's entry.
    const int tapped = frame;
    stepToFrame(tapped + Harness::framesFor(3.66) - 1);
    h.tap(centreIn("House0"));
    EXPECT_EQ(selectionSounds(), 0) << "still dead while the skipped entry runs";
    stepToFrame(tapped + Harness::framesFor(3.66));
    expectHouse0Opens();
}

TEST_F(SelectionTest, HomeLeavesForTheMainMenuDuringTheIntro) {
    enter();
    stepToFrame(Harness::framesFor(3.0));
    h.tap(worldCentre(selection()->getHomeButton()));
    // Home answers while the houses are still dead, so it does not depend on the intro.
    EXPECT_FALSE(selection()->areHousesEnabled());
    EXPECT_EQ(selectionSounds(), 1);
    h.stepFrames(1);
    EXPECT_NE(runningLayer<MainMenu>(), nullptr);
}

// Not on the fixture, because every phase needs a harness and a scene of its own, made and
// destroyed within the loop.
TEST(SelectionStageLock, AsksForTheVideoUntilItUnlocksWithinOnePoll) {
    // Whenever the Java side's answer lands between two polls, the lock goes within 0.2 s.
    for (int phase = 0; phase < Harness::framesFor(0.2); ++phase) {
        SCOPED_TRACE("answer " + std::to_string(phase) + " frames into a poll period");
        GameHarness h;
        auto asked = [] { return countEqual(Harness::bridgeMessageNames(), "callUnityAd10"); };
        h.settings().setBool(keys::selectionCheck, true);
        h.run(GamePlaySceneSelection::createScene());
        auto* s = runningLayer<GamePlaySceneSelection>();
        ASSERT_NE(s, nullptr);
        Node* lock = s->getStageLock();
        // Longer than the 3.66 s of the short entry, so the houses answer.
        h.stepSeconds(4.0);
        ASSERT_TRUE(s->areHousesEnabled());
        EXPECT_TRUE(lock->isVisible());

        const Vec2 stage = worldCentre(SceneLoader::find(s->getMap(), "House5"));
        h.tap(stage);
        h.tap(stage);
        EXPECT_EQ(asked(), 2) << "every tap asks while locked";
        h.stepFrames(1);
        // The lock must keep the tap from opening the level, not just send the request as well.
        EXPECT_FALSE(Director::instance().isInTransition());

        // Shifts the answer within the poll period. At 30 frames a second 0.2 s is 6 frames, so
        // phases 0 to 5 cover each position.
        h.stepFrames(phase);
        h.settings().setBool(keys::video10Viewed, true);
        // One full period, so a poll falls into it whatever the phase.
        h.stepSeconds(0.2);
        EXPECT_FALSE(lock->isVisible());
        EXPECT_FALSE(s->isScheduled("collectDataKey")) << "the polling stops";

        // The same tap now opens the level, and the count of requests stays at 2.
        h.tap(stage);
        EXPECT_EQ(asked(), 2);
        h.stepFrames(1);
        EXPECT_NE(runningLayer<GamePlaySceneStage>(), nullptr);
    }
}

TEST_F(SelectionTest, AWatchedVideoHidesTheLockWhenTheSceneIsBuilt) {
    h.settings().setBool(keys::video10Viewed, true);
    Scene* scene = GamePlaySceneSelection::createScene();
    // The scene is not run, so the layer is taken from the scene's children and not through
    // selection(). No frame passes either, so no poll could have hidden the lock.
    auto* s = dynamic_cast<GamePlaySceneSelection*>(scene->getChildren().at(0));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->getStageLock()->isVisible()) << "before the scene is even entered";
    EXPECT_TRUE(s->isVideoViewed(10));
}

} // namespace
